/*
 * Splits a throw into velocity, yaw 0 facing positive z, then moves the lure.
 */
#include "fishing/lure_flight.h"

#include <cmath>
#include <glm/trigonometric.hpp>

glm::vec3 LaunchVelocity(float speed, float angleDegrees, float yawDegrees) {
    const float angle = glm::radians(angleDegrees);
    const float yaw = glm::radians(yawDegrees);
    const float forward = speed * std::cos(angle);
    return {forward * std::sin(yaw), speed * std::sin(angle), forward * std::cos(yaw)};
}

void LureFlight::Step(float dt) {
    // Changed before the move, so a first 0.1 s step already falls 0.06.
    fallSpeed -= 6.0f * dt;
    position += glm::vec3(velocity.x * dt, (velocity.y + fallSpeed) * dt, velocity.z * dt);
}
