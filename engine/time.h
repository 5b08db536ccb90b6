// The world's clock (scaled and unscaled time, frame count) and the sources that drive it.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Where frame deltas come from.
class ClockSource {
  public:
    virtual ~ClockSource() = default;
    // Seconds since the previous call (unscaled); the first call answers the first frame's delta.
    virtual double NextFrameDelta() = 0;
    // Seconds since start-up, read now. A clock without real time answers the frames' sum.
    virtual double RealtimeSinceStartup(double unscaledFrameTime) const {
        return unscaledFrameTime;
    }
};

// Fixed steps, for tests and headless runs: every frame lasts `step` seconds.
class FixedStepClock : public ClockSource {
  public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextFrameDelta() override { return step_; }
    void SetStep(double step) { step_ = step; }
    double step() const { return step_; }

  private:
    double step_;
};

// The machine's monotonic clock, for the desktop.
class SystemClock : public ClockSource {
  public:
    SystemClock();
    double NextFrameDelta() override;
    double RealtimeSinceStartup(double unscaledFrameTime) const override;

  private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

// Read-only for the game except timeScale. Times are kept in double so that many small steps add
// up exactly enough (60 steps of 1/60 make 1 s); the float getters are what game code uses.
class Time {
  public:
    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales count as 0 (time stands still).
    void SetTimeScale(float scale);
    // Frames begun so far: 0 before the first World::Step, 1 during the first.
    int frameCount() const { return static_cast<int>(frameCount_); }
    std::uint64_t frameNumber() const { return frameCount_; }
    float realtimeSinceStartup() const;
    double realtimeAsDouble() const;

    // A frame's delta beyond this (a long stall, a breakpoint) counts as this much scaled time.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  private:
    friend class World;
    void BeginFrame(double unscaledDelta, bool capScaled);

    const ClockSource* clock_ = nullptr;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
