// The desktop has no vibrator: it remembers the latest request so the front end may show it.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/platform/vibrator.h"

namespace engine {

class DesktopVibrator : public Vibrator {
  public:
    // Kept as a pattern after sanitising (a buzz of n ms is {0, n}); requests that would not
    // buzz are not counted.
    void Vibrate(int milliseconds) override;
    void Vibrate(const VibrationPattern& pattern) override;

    const std::optional<VibrationPattern>& Last() const { return last_; }
    std::size_t Count() const { return count_; }

  private:
    std::optional<VibrationPattern> last_;
    VibrationPattern scratch_;  // the next pattern, sanitised before it replaces the last
    std::size_t count_ = 0;
};

}  // namespace engine
