// The game's entry point: the command line, then the game in a window, or headless.
#include <atomic>
#include <csignal>
#include <iostream>
#include <optional>

#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/game_host.h"
#include "app/headless_run.h"
#include "app/windowed_run.h"
#include "core/trace.h"

namespace {

// Shared by the signal handler and RunHeadless, which polls it before each frame, so a stop signal
// lets the current frame finish and main still reaches host.Quit().
std::atomic<bool> gInterrupted{false};

// Does nothing but set the flag, because very little else is allowed inside a signal handler.
extern "C" void OnStopSignal(int) {
    gInterrupted.store(true);
}

int Fail(const std::string& message) {
    std::cerr << "brindlecove: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    const app::GameOptions& options = *parsed.options;

    // The scripted player plays without a window.
    bool windowed = !options.headless && !options.autoplay;
    if (windowed && !app::DisplayAvailable()) {
        // A headless run draws nothing to capture, so a requested screenshot rules out the
        // fallback below.
        if (!options.screenshot.empty()) return Fail("--screenshot needs a display");
        std::cerr << "brindlecove: no display; running headless\n";
        windowed = false;
    }

    std::filesystem::path dataDir = options.dataDir;
    // A folder given in the options wins; the environment is consulted only without one.
    if (dataDir.empty()) {
        const auto folder = app::DefaultDataFolder(app::ProcessEnvironment());
        if (!folder) return Fail("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
        dataDir = *folder;
    }
    std::string error;
    if (!app::EnsureDataFolder(dataDir, error)) return Fail(error);

    // The sink is set before the host exists, so traces from its construction and start-up are
    // captured too.
    if (options.trace) {
        SetTraceSink(&std::cout);
        SetTraceSounds(options.traceSound);
    }

    app::GameHost host({dataDir, options.serverUrl});
    if (options.contestLengthSeconds) host.SetLocalContestLength(*options.contestLengthSeconds);
    if (options.battleLengthSeconds) host.SetLocalBattleLength(*options.battleLengthSeconds);
    if (!host.Start(error)) return Fail(error);
    // A settings notice is reported but does not stop the game.
    if (!host.settingsNotice().empty()) {
        std::cerr << "brindlecove: " << host.settingsNotice() << "\n";
        Trace("settings damaged");
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    app::RunOutcome outcome;
    if (windowed) {
        const int status = app::RunWindowed(host, {options.frames, options.screenshot});
        if (status == 1) return Fail("could not open the game's window");
        if (status == 2) return Fail("could not write the screenshot " + options.screenshot);
        // Status 0 does not tell a closed window from a used-up frame limit, so both are recorded
        // as QuitRequested, which gives exit code 0 if the profile is saved.
        outcome.end = app::RunEnd::QuitRequested;
        outcome.frames = static_cast<std::int64_t>(host.world().time().frameNumber());
        outcome.seconds = host.world().time().timeAsDouble();
    } else {
        // The optional keeps the player alive for the whole run; without autoplay it stays empty
        // and RunHeadless gets a null pointer.
        std::optional<app::Autoplay> player;
        if (options.autoplay) player.emplace(host);
        outcome = app::RunHeadless(host, {options.frames, options.seconds}, &gInterrupted,
                                   player ? &*player : nullptr);
    }
    // The result is held rather than acted on at once, so the summary is printed even when saving
    // failed. The host itself stays alive, since the lines below still read its session, settings
    // and connection failure text.
    const bool saved = host.Quit();

    std::cout << app::SummaryLine(host, outcome) << std::endl;
    SetTraceSink(nullptr);
    if (!saved) {
        std::cerr << "brindlecove: the profile could not be saved in " << dataDir.string() << ": "
                  << host.settings()->LastError() << "\n";
    }
    // A failed save has not returned yet, so one run can report both problems. This branch answers
    // 1 through Fail, which leaves ExitCodeFor below only the ends that give 0; an unsaved profile
    // turns those into 1.
    if (outcome.end == app::RunEnd::BadConnection) {
        const std::string shown = host.ConnectionFailureText();
        return Fail("could not start a session with the game's server at " + host.serverAddress() +
                    (shown.empty() ? std::string() : ": " + shown));
    }
    return saved ? app::ExitCodeFor(outcome) : 1;
}
