/*
 * Opens the front end, runs its frames and turns the outcome into an exit code.
 */
#include "app/desktop/run_desktop.h"

#include <cstdio>

#include "app/desktop/desktop_front_end.h"

namespace desktop {

int RunDesktop(engine::World& world, const DesktopOptions& options) {
    DesktopFrontEnd frontEnd(world, options);
    if (!frontEnd.Open()) {
        std::fprintf(stderr, "brindlecove: no window: %s\n", frontEnd.error().c_str());
        return 1;
    }
    // A frame limit of 0 or less runs until RunFrame returns false.
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        if (!frontEnd.RunFrame()) break;
    }
    // Taken after the last frame, while the front end still exists.
    if (!options.screenshotPath.empty() && !frontEnd.CaptureFrameToPng(options.screenshotPath)) {
        std::fprintf(stderr, "brindlecove: could not write %s\n", options.screenshotPath.c_str());
        return 2;
    }
    return 0;
}

}  // namespace desktop
