// Easing curves for tweens: how a fraction of the time maps to a fraction of the way.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,   // pulls back a little before it goes
    OutBack,  // overshoots a little and settles: the pop of a popup
};

// The eased fraction of `t`, which is clamped to [0, 1] first (NaN counts as 0). Every curve
// gives exactly 0 at 0 and exactly 1 at 1, so a tween lands on its end value.
float EaseValue(Ease ease, float t);

}  // namespace engine
