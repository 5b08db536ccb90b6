// A ray in world space: an origin and a unit direction, as cameras make them and ray casts take.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero direction stays zero (and such a ray hits nothing).
    Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection) : origin(rayOrigin) {
        const float length = glm::length(rayDirection);
        direction = length > 0.0f ? rayDirection / length : glm::vec3(0.0f);
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
