#include "engine/platform/vibrator.h"

#include <algorithm>

namespace engine {

bool SanitiseVibrationPatternInto(const VibrationPattern& pattern, VibrationPattern& out) {
    if (&out != &pattern) out.millis.assign(pattern.millis.begin(), pattern.millis.end());
    out.repeatIndex = pattern.repeatIndex;
    for (int& ms : out.millis) ms = std::max(ms, 0);
    const int size = static_cast<int>(out.millis.size());
    if (out.repeatIndex < -1 || out.repeatIndex >= size) out.repeatIndex = -1;
    // Only the odd entries are on times; a pattern without any is no vibration at all.
    bool buzzes = false;
    for (int i = 1; i < size; i += 2) buzzes = buzzes || out.millis[i] > 0;
    if (!buzzes) {
        out.millis.clear();
        out.repeatIndex = -1;
    }
    return buzzes;
}

VibrationPattern SanitiseVibrationPattern(const VibrationPattern& pattern) {
    VibrationPattern out;
    SanitiseVibrationPatternInto(pattern, out);
    return out;
}

}  // namespace engine
