// What the game manager hands a popup when it opens it, and the callback a popup closes with.
#pragma once

#include <functional>

namespace engine {
class Transform;
}

// Runs when a popup closes (with the popup's transform) or a sequence completes. May be empty.
using PopupClosedHandler = std::function<void(engine::Transform&)>;

// One per opening; the popup keeps it until it closes.
struct PopupLaunchRecord {
    PopupClosedHandler onClose;
    // Meaning chosen by each popup (a tutorial page, a tab, a lake); -1 = none.
    int param = -1;
    // Show the popup's own dimmer, or else the shared backdrop, while it is open.
    bool showDimmer = true;
};
