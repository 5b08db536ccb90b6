// The lure's ballistic flight from the rod to the water.
#pragma once

#include <glm/vec3.hpp>

// Launch velocity for a throw of `speed` at `angleDegrees` above the water, turned to the view's
// yaw.
glm::vec3 LaunchVelocity(float speed, float angleDegrees, float yawDegrees);

struct LureFlight {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    // Gravity's extra downward speed so far.
    float fallSpeed = 0.0f;

    // One frame of flight; gravity pulls at 6 units per second each second.
    void Step(float dt);
};

// The cast in the air: when it left the rod, gravity's pull so far, and whether it has splashed.
struct CastProgress {
    float startTime = 0.0f;
    float fallSpeed = 0.0f;
    bool splashed = false;
    // The following camera's damping state, zero at each launch.
    glm::vec3 cameraVelocity{0.0f};
    float pitchVelocity = 0.0f;
};

// How long a cast may fly before it counts as down: a lure thrown from under the water or
// straight up still ends its cast.
inline constexpr float kLongestCastSeconds = 10.0f;
