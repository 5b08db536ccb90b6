// The alert that is open now and the answer waiting for it; shared by our alert stand-ins.
#pragma once

#include <optional>

#include "engine/platform/native_alert.h"

namespace engine {

class OpenAlert {
  public:
    // False while one is open.
    bool Open(const ThreeButtonAlert& alert, NativeAlert::Answer answer);
    bool IsOpen() const { return alert_.has_value(); }
    const std::optional<ThreeButtonAlert>& Alert() const { return alert_; }
    // Closes the alert and calls its answer. False (the alert stays open) for an index that is
    // not a button, or when none is open.
    bool Press(int buttonIndex);

  private:
    std::optional<ThreeButtonAlert> alert_;
    NativeAlert::Answer answer_;
};

}  // namespace engine
