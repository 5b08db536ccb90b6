// Keeps frames to the wall clock: a run that is not racing through its frames waits out each one.
#pragma once

#include <chrono>

namespace app {

class FramePacer {
  public:
    explicit FramePacer(double stepSeconds);
    // Sleeps until the next frame is due. After a stall it counts on from now rather than
    // rushing through frames to catch up.
    void Wait();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration step_;
    Clock::time_point next_;
};

}  // namespace app
