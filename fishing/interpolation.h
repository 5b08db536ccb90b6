// Curves and callback types shared by the interpolation sequences and the UI effects.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

// The curve of a stepped UI effect.
enum class INTERPOLATION_TYPE : std::int32_t {
    LINEAR = 0,
    SMOOTH_STEP = 1,
    SPHERICAL_LINEAR = 2,
    MAX_NUM_INTERPOLATION_TYPES = 3,
};

// Asked of an object after each turn of a rotation sequence: true ends the turn early.
using TransformCheck = std::function<bool(engine::Transform&)>;
// Called by a UI effect with its own transform when its program is done.
using EffectDoneHandler = std::function<void(engine::Transform&)>;

// How far a timed motion has come: (now - start) / duration, not clamped. A duration that is not
// positive, or a result that is not a number, counts as over (1), so nothing divides by zero and
// no NaN reaches a transform.
float TimedFraction(float now, float startTime, float duration);

// Turns the direction of `a` toward that of `b` along the shortest arc at a constant rate while
// the length goes linearly from |a| to |b|; `t` is clamped to [0, 1]. Parallel vectors, and a zero
// vector at either end, blend in a straight line.
glm::vec3 SlerpVector(glm::vec3 a, glm::vec3 b, float t);

// The value of a scale or move step at `t` from `start` to `end` (as (x, y, 0)). The arc of
// SPHERICAL_LINEAR swings around `arcCentre`; the scale effect shifts that arc back by the centre
// (`addCentre`), the move effect does not.
glm::vec2 StepCurveValue(INTERPOLATION_TYPE type, glm::vec2 start, glm::vec2 end,
                         glm::vec2 arcCentre, float t, bool addCentre);

// The arc centre of a program's first step (the later steps have none).
glm::vec2 FirstArcCentre(glm::vec2 start, glm::vec2 end);

// A wobble's phase moved on by `speed` radians per second over `dt`, wrapped back once it passes
// a turn.
float AdvanceWobblePhase(float phase, float speed, float dt);
