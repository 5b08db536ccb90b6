/*
 * Sleeps towards a running deadline, so time spent computing a frame shortens its wait.
 */
#include "app/frame_pacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(double stepSeconds)
    : step_(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(stepSeconds))),
      next_(Clock::now()) {}

void FramePacer::Wait() {
    // Stepping from the old deadline keeps oversleeping from adding up.
    next_ += step_;
    const auto now = Clock::now();
    if (next_ < now) {
        next_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
}

}  // namespace app
