// Running the game in a window: the desktop front end draws it and feeds it the mouse and keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

class GameHost;

struct WindowedRun {
    // Stop after this many frames; empty runs until the window closes or the game quits.
    std::optional<std::int64_t> frames;
    // Write the last frame drawn here as a PNG.
    std::string screenshotPath;
};

// True when a display is there to open a window on.
bool DisplayAvailable();

// Opens the window, plays until it closes, the game quits or the frames are used up, and
// answers the front end's status: 0 ran and closed, 1 no window, 2 the screenshot failed. The
// desktop front end is a module beside the executable (libbrindlecove-desktop.so), loaded
// here, so that a headless run never loads SDL; a module that cannot be loaded counts as no
// window.
int RunWindowed(GameHost& host, const WindowedRun& run);

}  // namespace app
