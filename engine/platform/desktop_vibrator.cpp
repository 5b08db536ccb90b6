#include "engine/platform/desktop_vibrator.h"

#include <utility>

namespace engine {

void DesktopVibrator::Vibrate(int milliseconds) {
    Vibrate(VibrationPattern{{0, milliseconds}, -1});
}

void DesktopVibrator::Vibrate(const VibrationPattern& pattern) {
    VibrationPattern safe = SanitiseVibrationPattern(pattern);
    if (safe.millis.empty()) return;
    last_ = std::move(safe);
    ++count_;
}

}  // namespace engine
