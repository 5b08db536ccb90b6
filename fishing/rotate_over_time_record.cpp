#include "fishing/rotate_over_time_record.h"

#include <utility>

void RotateOverTimeRecord::Begin(engine::Handle<engine::SceneObject> turnTarget,
                                 Completion callback, float start, float seconds, glm::quat from,
                                 glm::quat to, float now) {
    target = std::move(turnTarget);
    onComplete = std::move(callback);
    startTime = start;
    duration = seconds;
    fromRotation = from;
    toRotation = to;
    active = true;
    Advance(now);
}

void RotateOverTimeRecord::Advance(float now) {
    if (!active) return;
    // A turn without length is over at once rather than dividing by zero.
    const float fraction = duration > 0.0f ? (now - startTime) / duration : 1.0f;
    if (fraction < 1.0f) {
        if (target) target->transform().SetRotation(glm::slerp(fromRotation, toRotation, fraction));
        return;
    }
    active = false;
    if (target) target->transform().SetRotation(toRotation);
    // Taken out first: the callback may begin the next turn on this record.
    Completion done = std::move(onComplete);
    onComplete = nullptr;
    if (done && target) done(*target);
}
