// The underwater camera's behaviour: it looks at its target, drifts like a swell and blurs on cue.
#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Random;
class Transform;
}  // namespace engine

class BlurEffect;

// lower + (upper - lower) * r for r uniform in [0, 1]: unlike Random::Range it draws whatever the
// order of the bounds, landing between them.
float UniformBetween(engine::Random& random, float lower, float upper);

class CameraScript : public engine::Component {
  public:
    void Awake() override;
    void Update() override;

    // The drift around the camera's present position, with fresh amplitudes and speeds.
    void StartUnderwaterWaveMove();
    // The camera stays where the drift left it.
    void StopUnderwaterWaveMove() { waveOn = false; }
    // Blurs from blurSizeFrom to blurSizeTo over `duration` seconds, then switches the blur off.
    void InitCameraBlur(float duration);

    // Scene values.
    glm::vec3 waveSpeedMax{0.0f};
    engine::Handle<engine::Transform> lookTarget;
    float blurSizeTo = 0.0f;

    float blurDuration = 2.0f;
    float blurSizeFrom = 3.0f;
    glm::vec3 waveCentre{0.0f};
    bool waveOn = false;
    glm::vec3 waveAmplitude{0.0f};
    // Radians, kept within one turn.
    glm::vec3 wavePhase{0.0f};
    glm::vec3 waveSpeed{0.0f};
    bool blurAnimating = false;
    float blurStartTime = 0.0f;

  private:
    BlurEffect* Blur();
    void AnimateBlur();
    void Drift();

    engine::Handle<BlurEffect> blur_;
};
