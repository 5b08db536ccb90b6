/*
 * Holds the pure maths of timed motion: a time becomes a fraction, the fraction picks a point on a
 * curve, and wobbles advance a phase. Nothing is stored between calls, so callers hold the start
 * times and phases. StepCurveValue lifts its 2D points to z = 0 so that it can share SlerpVector.
 */
#include "fishing/interpolation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace {

// A hair short of 2 pi: the wobbles have always wrapped here, and their rhythm is tuned to it.
constexpr float kWobbleTurn = 6.283038f;
constexpr float kTiny = 1e-6f;

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}

// Any unit vector at right angles to `unit`.
glm::vec3 Perpendicular(glm::vec3 unit) {
    // The cross product with a nearly parallel axis would shrink toward zero and spoil the
    // normalising, hence the switch to y.
    const glm::vec3 axis = std::abs(unit.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(unit, axis));
}

}  // namespace

float TimedFraction(float now, float startTime, float duration) {
    if (!(duration > 0.0f)) return 1.0f;
    const float fraction = (now - startTime) / duration;
    return std::isnan(fraction) ? 1.0f : fraction;
}

glm::vec3 SlerpVector(glm::vec3 a, glm::vec3 b, float t) {
    t = std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < kTiny || lengthB < kTiny) return Lerp(a, b, t);
    const glm::vec3 fromDir = a / lengthA;
    const glm::vec3 toDir = b / lengthB;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(fromDir, toDir), -1.0f, 1.0f));
    // The general formula divides by sin(angle), which goes to 0 here.
    if (angle < 1e-4f) return Lerp(a, b, t);
    const float length = lengthA + (lengthB - lengthA) * t;
    glm::vec3 direction;
    if (glm::pi<float>() - angle < 1e-4f) {
        // Opposite directions: every way round is as short; turn through a right angle.
        const glm::vec3 side = Perpendicular(fromDir);
        direction = fromDir * std::cos(angle * t) + side * std::sin(angle * t);
    } else {
        direction = (fromDir * std::sin((1.0f - t) * angle) + toDir * std::sin(t * angle)) /
                    std::sin(angle);
    }
    return direction * length;
}

glm::vec2 StepCurveValue(INTERPOLATION_TYPE type, glm::vec2 start, glm::vec2 end,
                         glm::vec2 arcCentre, float t, bool addCentre) {
    const glm::vec3 s(start, 0.0f);
    const glm::vec3 e(end, 0.0f);
    const glm::vec3 c(arcCentre, 0.0f);
    switch (type) {
        case INTERPOLATION_TYPE::SMOOTH_STEP: {
            float a = std::max(t, 0.0f);
            // At t = 0.25 this gives about 0.156; past 1 the cubic turns back down.
            a = 3.0f * a * a - 2.0f * a * a * a;
            return glm::vec2(s + (e - s) * a);
        }
        case INTERPOLATION_TYPE::SPHERICAL_LINEAR: {
            const glm::vec3 swung = SlerpVector(s - 2.0f * c, e - 2.0f * c, t);
            return glm::vec2(addCentre ? swung + c : swung);
        }
        case INTERPOLATION_TYPE::LINEAR:
        default:
            // Not a straight line in general: (1, 0) to (0, 1) at 0.5 gives about (0.707, 0.707).
            return glm::vec2(SlerpVector(s, e, t));
    }
}

glm::vec2 FirstArcCentre(glm::vec2 start, glm::vec2 end) {
    return (start + end) * 0.5f - (end + glm::vec2(2.0f, 2.0f));
}

float AdvanceWobblePhase(float phase, float speed, float dt) {
    phase += dt * speed;
    // At most one turn comes off per call, so dt * speed must stay below a turn: 6.2 + 0.1 wraps
    // to about 0.017.
    if (phase > kWobbleTurn) phase -= kWobbleTurn;
    return phase;
}
