#include "fishing/camera_script.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "core/game_manager_script.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "fishing/blur_effect.h"

namespace {

constexpr float kWaveAmplitudeMin = 0.3f;
constexpr float kWaveAmplitudeMax = 0.5f;

// One turn of the phase. The phases feed the sine as radians, so they wrap at a full turn in
// radians: the camera goes on smoothly where wrapping at 360 would make it jump.
constexpr float kFullTurn = glm::two_pi<float>();

float Wrap(float phase) {
    return phase > kFullTurn ? phase - kFullTurn : phase;
}

}  // namespace

float UniformBetween(engine::Random& random, float lower, float upper) {
    return lower + (upper - lower) * random.Value();
}

BlurEffect* CameraScript::Blur() {
    // Taken when first needed, so the scene may add the effect before or after this component.
    if (!blur_) blur_ = GetComponent<BlurEffect>();
    return blur_.get();
}

void CameraScript::Awake() {
    blurAnimating = false;
    wavePhase = glm::vec3(0.0f);
}

void CameraScript::StartUnderwaterWaveMove() {
    engine::Random& random = world().random();
    for (int axis = 0; axis < 3; ++axis) {
        waveAmplitude[axis] = UniformBetween(random, kWaveAmplitudeMin, kWaveAmplitudeMax);
    }
    wavePhase = glm::vec3(0.0f);
    // Every axis starts from half the x bound: slow axes may draw above their own bound.
    const float lowest = waveSpeedMax.x * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        waveSpeed[axis] = UniformBetween(random, lowest, waveSpeedMax[axis]);
    }
    waveCentre = transform().position();
    waveOn = true;
}

void CameraScript::InitCameraBlur(float duration) {
    blurDuration = duration;
    blurAnimating = true;
    blurStartTime = world().time().time();
    if (BlurEffect* blur = Blur()) blur->SetEnabled(true);
}

void CameraScript::AnimateBlur() {
    if (!blurAnimating) return;
    const float elapsed = world().time().time() - blurStartTime;
    // A blur of no length is over as soon as it starts.
    float t = blurDuration > 0.0f ? elapsed / blurDuration : 2.0f;
    BlurEffect* blur = Blur();
    if (t > 1.0f) {
        blurAnimating = false;
        if (blur) blur->SetEnabled(false);
        t = 1.0f;
    }
    if (blur)
        blur->blurSize = blurSizeFrom + std::clamp(t, 0.0f, 1.0f) * (blurSizeTo - blurSizeFrom);
}

void CameraScript::Drift() {
    if (!waveOn) return;
    const float dt = world().time().deltaTime();
    glm::vec3 offset(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        wavePhase[axis] = Wrap(wavePhase[axis] + waveSpeed[axis] * dt);
        offset[axis] = std::sin(wavePhase[axis]) * waveAmplitude[axis];
    }
    transform().SetPosition(waveCentre + offset);
}

void CameraScript::Update() {
    AnimateBlur();
    // Up to the start of the fight the camera keeps the fish's target in view.
    if (GameManagerScript::gameState <= GAME_STATE_FIGHT_FISH_INIT && lookTarget) {
        transform().LookAt(lookTarget->position(), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    Drift();
}
