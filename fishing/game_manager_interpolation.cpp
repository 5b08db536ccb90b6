// The game manager's interpolation sequences: move, scale or turn one object over time.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/game_manager_script.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "fishing/interpolation.h"

namespace {

// Sets the driven value of `target` at fraction f in [0, 1].
using Apply = std::function<void(engine::Transform& target, float f)>;

// One loop for all four: the end value is set on the last running frame and `func` runs on the
// frame after, so whatever it starts sees the object already in place.
engine::Sequence RunInterpolation(float startTime, float seconds,
                                  engine::Handle<engine::Transform> target, Apply apply,
                                  PopupClosedHandler func, TransformCheck earlyOut) {
    if (!target) co_return;
    const engine::Time* clock = &target->gameObject().world().time();
    float perc = TimedFraction(clock->time(), startTime, seconds);
    while (true) {
        if (perc >= 1.0f) {
            if (func) func(*target);
            co_return;
        }
        perc = TimedFraction(clock->time(), startTime, seconds);
        apply(*target, std::clamp(perc, 0.0f, 1.0f));
        if (earlyOut && earlyOut(*target)) {
            if (func && target) func(*target);
            co_return;
        }
        co_await engine::NextFrame();
        // The object went while we waited: nothing is left to move or to report on.
        if (!target) co_return;
    }
}

// A straight blend from `from` to `to`, written through one of the transform's setters.
Apply Towards(glm::vec3 from, glm::vec3 to, void (engine::Transform::*set)(glm::vec3)) {
    return [=](engine::Transform& t, float f) { (t.*set)(from + (to - from) * f); };
}

}  // namespace

engine::Sequence GameManagerScript::InterpolateLocalPositionOverTime(
    float startTime, float interpSeconds, glm::vec3 startVector, glm::vec3 endVector,
    engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func) {
    return RunInterpolation(startTime, interpSeconds, std::move(interpTransform),
                            Towards(startVector, endVector, &engine::Transform::SetLocalPosition),
                            std::move(func), {});
}

engine::Sequence GameManagerScript::InterpolateWorldPositionOverTime(
    float startTime, float interpSeconds, glm::vec3 startVector, glm::vec3 endVector,
    engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func) {
    return RunInterpolation(startTime, interpSeconds, std::move(interpTransform),
                            Towards(startVector, endVector, &engine::Transform::SetPosition),
                            std::move(func), {});
}

engine::Sequence GameManagerScript::InterpolateScaleOverTime(
    float startTime, float interpSeconds, glm::vec3 startScale, glm::vec3 endScale,
    engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func) {
    return RunInterpolation(startTime, interpSeconds, std::move(interpTransform),
                            Towards(startScale, endScale, &engine::Transform::SetLocalScale),
                            std::move(func), {});
}

engine::Sequence GameManagerScript::InterpolateRotationOverTime(
    float startTime, float interpSeconds, glm::quat startRotation, glm::quat endRotation,
    engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func,
    TransformCheck earlyOutCheck) {
    return RunInterpolation(
        startTime, interpSeconds, std::move(interpTransform),
        [=](engine::Transform& t, float f) {
            t.SetRotation(glm::slerp(startRotation, endRotation, f));
        },
        std::move(func), std::move(earlyOutCheck));
}
