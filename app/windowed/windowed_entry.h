// The windowed run itself, built into the desktop module (and linked directly by its tests).
#pragma once

#include "app/windowed_run.h"

namespace app {

class GameHost;

// What RunWindowed does once the desktop module is loaded: the same answers.
int RunWindowedInProcess(GameHost& host, const WindowedRun& run);

}  // namespace app

// The module's one entry point, found by name when a windowed run loads the module.
extern "C" int brindlecove_run_windowed(app::GameHost& host, const app::WindowedRun& run);
