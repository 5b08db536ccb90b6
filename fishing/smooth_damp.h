// Critically damped smoothing toward a moving goal: the camera that follows the lure.
#pragma once

#include <glm/vec3.hpp>

// Moves `current` toward `target` as a spring with no overshoot that would take about
// `smoothTime` seconds to get there; `velocity` carries the motion from frame to frame (start it
// at zero). A smoothing time of 0 or less counts as a tiny one, so the goal is reached at once
// without dividing by zero; a step of 0 seconds changes nothing.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// The same for an angle in degrees, the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime);

// `angle` folded into (-180, 180].
float SignedAngle(float angle);
