// The desktop entry point the app calls: open the window, run frames until quit, return.
#pragma once

#include "app/desktop/desktop_options.h"

namespace engine {
class World;
}

namespace desktop {

// 0 when the window ran and closed (and the screenshot, if asked for, was written); 1 when no
// window could be opened; 2 when the screenshot could not be written.
int RunDesktop(engine::World& world, const DesktopOptions& options);

}  // namespace desktop
