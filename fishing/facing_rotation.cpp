/*
 * Turns two points into a unit direction, and a direction into a rotation. Both use the same
 * shortest length, so the zero vector that FacingDirection gives for coinciding points becomes the
 * identity in FacingRotation.
 */
#include "fishing/facing_rotation.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {
constexpr float kShortestDirection = 0.00001f;
}

glm::vec3 FacingDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length <= kShortestDirection) return glm::vec3(0.0f);
    return d / length;
}

glm::quat FacingRotation(glm::vec3 direction) {
    if (glm::length(direction) <= kShortestDirection) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Looking straight along world up leaves the roll open; any other up settles it.
    if (glm::length(glm::cross(forward, up)) < 1e-6f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    // The left-handed form turns the object's +z axis onto forward.
    return glm::quatLookAtLH(forward, up);
}
