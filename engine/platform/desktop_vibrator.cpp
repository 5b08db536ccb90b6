#include "engine/platform/desktop_vibrator.h"

#include <utility>

namespace engine {

// Both write over the kept pattern in place: a fight buzzes at every turn of the fish.
void DesktopVibrator::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (!last_) last_.emplace();
    last_->millis.assign({0, milliseconds});
    last_->repeatIndex = -1;
    ++count_;
}

void DesktopVibrator::Vibrate(const VibrationPattern& pattern) {
    if (!SanitiseVibrationPatternInto(pattern, scratch_)) return;
    if (!last_) last_.emplace();
    std::swap(*last_, scratch_);
    ++count_;
}

}  // namespace engine
