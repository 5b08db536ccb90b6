// A slow, endless side-to-side wobble for any marker on the water.
#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"

class FishTargetScript : public engine::Component {
  public:
    float wobbleAmplitude = 1.0f;  // degrees
    float wobbleSpeed = 0.01f;     // radians per second
    glm::vec3 baseAngles{0.0f};
    float wobblePhase = 0.0f;

    // A random phase, so that markers side by side do not sway in step.
    static constexpr float kFullTurn = 6.28318f;

    void Start() override;
    void Update() override;
};
