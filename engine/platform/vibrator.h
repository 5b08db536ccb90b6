// The device's vibrator: a single buzz, or a pattern of alternating off and on times.
#pragma once

#include <vector>

#include "engine/platform/platform_service.h"

namespace engine {

// A pattern starts with an off time, then alternates on, off, ... in milliseconds. `repeatIndex`
// is where a repeating pattern starts again; -1 plays it once.
struct VibrationPattern {
    std::vector<int> millis;
    int repeatIndex = -1;
};

class Vibrator : public PlatformService {
  public:
    // Zero or negative milliseconds do nothing; so does a pattern without an on time.
    virtual void Vibrate(int milliseconds) = 0;
    virtual void Vibrate(const VibrationPattern& pattern) = 0;
};

// The pattern a device can safely take: negative times become zero, a repeat index outside the
// pattern plays it once (the phone's vibrator would throw on it). Empty when nothing would buzz.
VibrationPattern SanitiseVibrationPattern(const VibrationPattern& pattern);
// The same into `out`, whose storage is reused; false (and `out` empty) when nothing would buzz.
bool SanitiseVibrationPatternInto(const VibrationPattern& pattern, VibrationPattern& out);

}  // namespace engine
