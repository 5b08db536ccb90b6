// Turns its object at a constant rate about its own axes (spinning icons and wheels).
#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"

class RotateOverTimeScript : public engine::Component {
  public:
    // Degrees per second about x, y and z.
    glm::vec3 degreesPerSecond{0.0f, 0.0f, 360.0f};

    void Update() override;
};
