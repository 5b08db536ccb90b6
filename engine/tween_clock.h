// Playback time of a tween or an animation: how far the world's clock moved since it last looked.
#pragma once

#include "engine/time.h"

namespace engine {

// Frame times are sums of many steps; a hair of rounding must not cost a whole frame, so a
// playback reaches a time when it is within this much of it.
inline constexpr double kPlaybackEpsilon = 1e-6;

// Reads the world's time (scaled, or unscaled so that it runs on while the game is paused) in
// double precision, so that sixty steps of 1/60 make exactly enough for a one-second tween.
class PlaybackClock {
  public:
    bool unscaled() const { return unscaled_; }
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    // From now on; time that passed before does not count.
    void Restart(const Time& time) { last_ = Now(time); }
    // Seconds since the previous look (never negative).
    double Advance(const Time& time) {
        const double now = Now(time);
        const double delta = now > last_ ? now - last_ : 0.0;
        last_ = now;
        return delta;
    }

  private:
    double Now(const Time& time) const {
        return unscaled_ ? time.unscaledTimeAsDouble() : time.timeAsDouble();
    }

    bool unscaled_ = false;
    double last_ = 0.0;
};

}  // namespace engine
