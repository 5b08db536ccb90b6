// Keeps its object at the world orientation it was created with while its parent turns.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

class LockRotation : public engine::Component {
  public:
    glm::quat lockedRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    // After every object has moved for the frame.
    void LateUpdate() override;
};
