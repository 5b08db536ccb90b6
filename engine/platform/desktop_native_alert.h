// The three-button alert on the desktop: held open for the canvas to draw until answered.
#pragma once

#include <optional>

#include "engine/platform/native_alert.h"
#include "engine/platform/open_alert.h"

namespace engine {

class DesktopNativeAlert : public NativeAlert {
  public:
    bool Show(const ThreeButtonAlert& alert, Answer answer) override {
        return open_.Open(alert, std::move(answer));
    }
    bool IsOpen() const override { return open_.IsOpen(); }

    // For the front end: what to draw, and the button the player pressed.
    const std::optional<ThreeButtonAlert>& Current() const { return open_.Alert(); }
    bool Press(int buttonIndex) { return open_.Press(buttonIndex); }

  private:
    OpenAlert open_;
};

}  // namespace engine
