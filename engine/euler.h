// Euler angles in degrees (applied Z, then X, then Y) to and from quaternions.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

// The rotation that turns by z about the forward axis, then x about the right axis, then y about
// the up axis (degrees).
glm::quat QuatFromEulerDegrees(glm::vec3 degrees);

// Angles that give back `rotation` through QuatFromEulerDegrees, each in [0, 360).
glm::vec3 EulerDegreesFromQuat(glm::quat rotation);

}  // namespace engine
