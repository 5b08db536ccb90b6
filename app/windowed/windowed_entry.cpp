/*
 * Runs the host's world in the desktop front end and passes its status back unchanged. Audio is
 * attached first, then the options are filled in, and RunDesktop holds control until the run ends.
 * The extern "C" wrapper gives the module an unmangled name to be looked up by.
 */
#include "app/windowed/windowed_entry.h"

#include <cstdint>
#include <limits>

#include "app/desktop/run_desktop.h"
#include "app/desktop/sdl_mixer_audio_backend.h"
#include "app/game_host.h"

namespace app {

int RunWindowedInProcess(GameHost& host, const WindowedRun& run) {
    engine::World& world = host.world();
    // Sound is a nicety: without an audio device the game plays silent.
    desktop::SdlMixerAudioBackend audio;
    if (audio.Open(world.audioSettings().GetConfiguration())) {
        world.audioSettings().SetBackend(&audio);
    }

    desktop::DesktopOptions options;
    options.platform = host.platform();
    if (run.frames) {
        // A 64-bit count too large for int is capped at int's maximum instead of wrapping.
        options.frames =
            static_cast<int>(std::min<std::int64_t>(*run.frames, std::numeric_limits<int>::max()));
    }
    options.screenshotPath = run.screenshotPath;
    options.afterStep = [&host](double deltaSeconds) {
        if (host.platform() != nullptr) host.platform()->platform.Tick(deltaSeconds);
    };
    const int status = desktop::RunDesktop(world, options);
    // The backend is a local object, so the world must drop its pointer before this function
    // returns.
    world.audioSettings().SetBackend(nullptr);
    return status;
}

}  // namespace app

extern "C" int brindlecove_run_windowed(app::GameHost& host, const app::WindowedRun& run) {
    return app::RunWindowedInProcess(host, run);
}
