// A turn of one object from one rotation to another over a stretch of game time.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"

// Advanced by its owner once a frame; beginning a new turn replaces the one in progress.
struct RotateOverTimeRecord {
    using Completion = std::function<void(engine::SceneObject&)>;

    bool active = false;
    engine::Handle<engine::SceneObject> target;
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float startTime = 0.0f;
    float duration = 0.0f;
    Completion onComplete;

    void Begin(engine::Handle<engine::SceneObject> turnTarget, Completion callback, float start,
               float seconds, glm::quat from, glm::quat to, float now);
    // On the frame the turn is over the target is set to exactly the end rotation, then the
    // callback runs: a turn never stops a few degrees short because of where a frame fell.
    void Advance(float now);
};
