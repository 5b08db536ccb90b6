/*
 * Measures real time on a steady clock, which changes to the system's date do not disturb, and
 * advances the scaled and unscaled game times once per BeginFrame.
 */
#include "engine/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}

double SystemClock::NextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return delta;
}

double SystemClock::RealtimeSinceStartup(double) const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Time::SetTimeScale(float scale) {
    // Negative, NaN and infinite scales all become 0, which stops scaled time.
    timeScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

float Time::realtimeSinceStartup() const {
    return static_cast<float>(realtimeAsDouble());
}

double Time::realtimeAsDouble() const {
    // Without a clock, this advances only with each frame.
    return clock_ ? clock_->RealtimeSinceStartup(unscaledTime_) : unscaledTime_;
}

void Time::BeginFrame(double unscaledDelta, bool capScaled) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) unscaledDelta = 0.0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    const double scaledBase =
        capScaled ? std::min(unscaledDelta, kMaximumDeltaTime) : unscaledDelta;
    // The cap applies before the scale, so at scale 2 a capped frame advances by twice
    // kMaximumDeltaTime.
    deltaTime_ = scaledBase * timeScale_;
    time_ += deltaTime_;
}

}  // namespace engine
