// A vibrator for tests: records each call exactly as the game made it.
#pragma once

#include <optional>
#include <vector>

#include "engine/platform/vibrator.h"

namespace engine {

struct VibrationCall {
    int milliseconds = 0;                     // a single buzz, when `pattern` is empty
    std::optional<VibrationPattern> pattern;  // a pattern call
};

class FakeVibrator : public Vibrator {
  public:
    void Vibrate(int milliseconds) override { calls.push_back({milliseconds, std::nullopt}); }
    void Vibrate(const VibrationPattern& pattern) override { calls.push_back({0, pattern}); }

    std::vector<VibrationCall> calls;
};

}  // namespace engine
