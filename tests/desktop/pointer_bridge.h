// A scripted player's finger on the display's real pointer: the touches the player fed for a
// frame become X motions, presses and releases over the game's window.
#pragma once

#include "engine/input.h"
#include "tests/desktop/x_test_mouse.h"

namespace desktop {
class DesktopFrontEnd;
}

namespace desktoptest {

// `intents` is the feed the player writes to and nothing else reads; the window's mouse reaches
// the world through the front end's own feed.
class PointerBridge {
  public:
    PointerBridge(engine::TouchFeed& intents, XTestMouse& mouse, desktop::DesktopFrontEnd& frontEnd)
        : intents_(intents), mouse_(mouse), frontEnd_(frontEnd) {}

    // Sends what the player fed since the last call: one frame's worth of finger 0.
    void Forward();
    // Lets go of the button if the player left it held.
    void Lift();

  private:
    void MoveTo(glm::vec2 screen);

    engine::TouchFeed& intents_;
    XTestMouse& mouse_;
    desktop::DesktopFrontEnd& frontEnd_;
    bool down_ = false;
};

}  // namespace desktoptest
