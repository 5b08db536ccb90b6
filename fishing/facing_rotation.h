// The rotation that points an object's forward axis along a direction, world up kept up.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// A direction too short to point anywhere (length at most 0.00001) faces nowhere: the identity.
glm::vec3 FacingDirection(glm::vec3 from, glm::vec3 to);
// Identity for the zero vector; a direction straight up or down keeps a stable roll.
glm::quat FacingRotation(glm::vec3 direction);
