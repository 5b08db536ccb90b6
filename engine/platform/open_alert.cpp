#include "engine/platform/open_alert.h"

#include <utility>

#include "engine/platform/take_and_call.h"

namespace engine {

bool OpenAlert::Open(const ThreeButtonAlert& alert, NativeAlert::Answer answer) {
    if (IsOpen()) return false;
    alert_ = alert;
    answer_ = std::move(answer);
    return true;
}

bool OpenAlert::Press(int buttonIndex) {
    if (!IsOpen()) return false;
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(alert_->buttons.size())) return false;
    // Closed before the answer runs, so the answer may open the next alert.
    alert_.reset();
    TakeAndCall(answer_, buttonIndex);
    return true;
}

}  // namespace engine
