// The game's entry point: the command line, then the game, headless until a window exists.
#include <atomic>
#include <csignal>
#include <iostream>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/trace.h"

namespace {

std::atomic<bool> gInterrupted{false};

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

    if (!options.headless) {
        std::cerr << "brindlecove: there is no windowed front end yet; running headless\n";
    }

    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        const auto folder = app::DefaultDataFolder(app::ProcessEnvironment());
        if (!folder) return Fail("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
        dataDir = *folder;
    }
    std::string error;
    if (!app::EnsureDataFolder(dataDir, error)) return Fail(error);

    if (options.trace) SetTraceSink(&std::cout);

    app::GameHost host({dataDir, options.serverUrl});
    if (!host.Start(error)) return Fail(error);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    const app::RunOutcome outcome =
        app::RunHeadless(host, {options.frames, options.seconds}, &gInterrupted);
    const bool saved = host.Quit();

    std::cout << app::SummaryLine(host, outcome) << std::endl;
    SetTraceSink(nullptr);
    if (!saved) {
        std::cerr << "brindlecove: the profile could not be saved in " << dataDir.string() << ": "
                  << host.settings()->LastError() << "\n";
    }
    if (outcome.end == app::RunEnd::BadConnection) {
        const std::string shown = host.ConnectionFailureText();
        return Fail("could not start a session with the game's server at " + host.serverAddress() +
                    (shown.empty() ? std::string() : ": " + shown));
    }
    return saved ? app::ExitCodeFor(outcome) : 1;
}
