// Start-up and the idle frame of the whole game, each against the 16.7 ms frame budget of 60 Hz.
//
// StartupToLoggedIn: the game as a player starts it, its frames kept to the wall clock, against
// the embedded local server, a new player each time. The wall time from GameHost::Start to
// STATE_CONNECTED_AND_LOGGED_IN, less the two waits the game makes on purpose (the boot logo's
// time and the splash minimum), is what the player waits for the server and for the frames in
// which the start-up steps advance; the "frame_budgets" counter gives it in frame budgets.
// ProcessStartToLoggedIn: the same from the process's own start: the game's executable run
// headless (frames at 60 Hz of wall time, as a player's run), timed from the fork to its trace
// line for STATE_CONNECTED_AND_LOGGED_IN, less the designed waits; what it adds to the figure
// above is loading the program and its libraries.
// IdleFrameAtTheLake: one main-loop frame (GameHost::Step) once the game has opened and the title
// page has gone, with nothing else going on; "frame_budget_share" is its part of one budget.
// Anchors: the designed waits are 3.0 s; the aim is to be logged in within 50 ms (3 frame
// budgets) of them. A request costs one frame (it goes out at the end of the frame that asked and
// its reply is taken right after the next frame's poll), and the headless executable loads no
// front end, so what is left is the frames of the three requests, the local server's own work
// and, for the process, its start.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/frame_pacer.h"
#include "app/game_host.h"
#include "bench/bench_folder.h"
#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "scenes/scene_values.h"
#include "ui/popup_title_page.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// No start-up takes this many frames; past it the benchmark gives up instead of hanging.
constexpr int kMostFrames = 60 * 60;

// Frames until the game has opened; `pacer` keeps them to the wall clock when given.
bool StepUntilLoggedIn(app::GameHost& host, app::FramePacer* pacer) {
    for (int frame = 0; frame < kMostFrames && !host.BadConnection(); ++frame) {
        if (host.ConnectedAndLoggedIn()) return true;
        host.Step();
        if (pacer != nullptr) pacer->Wait();
    }
    return host.ConnectedAndLoggedIn();
}

// Runs `open(start, error)` once per iteration: it starts a game, sets `start` when the clock
// starts, and answers when the game was logged in (empty, with `error`, when it never was). That
// time less the designed waits is the iteration's time.
template <class Open>
void TimeStartups(benchmark::State& state, Open&& open) {
    const double designedWaits =
        scene_values::kBootLogoSeconds + scene_values::kSplashMinimumSeconds;
    double totalBeyond = 0.0;
    for (auto _ : state) {
        std::string error;
        Clock::time_point start;
        const std::optional<Clock::time_point> loggedIn = open(start, error);
        if (!loggedIn) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double beyond =
            std::chrono::duration<double>(*loggedIn - start).count() - designedWaits;
        totalBeyond += beyond;
        state.SetIterationTime(beyond);
    }
    state.counters["frame_budgets"] =
        totalBeyond / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
}

void BM_StartupToLoggedIn(benchmark::State& state) {
    TimeStartups(
        state,
        [](Clock::time_point& start, std::string& error) -> std::optional<Clock::time_point> {
            BenchFolder folder("startup");
            app::GameHost host({folder.path(), {}});
            start = Clock::now();
            if (!host.Start(error)) return std::nullopt;
            app::FramePacer pacer(kFrameBudgetSeconds);
            if (!StepUntilLoggedIn(host, &pacer)) {
                error = "the game did not open";
                return std::nullopt;
            }
            return Clock::now();
        });
}
BENCHMARK(BM_StartupToLoggedIn)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The trace line of the logged-in state.
constexpr const char* kLoggedInLine = "connection state=STATE_CONNECTED_AND_LOGGED_IN ";

// Starts the game's executable headless on `dataDir` with its stdout on a pipe; -1 on failure.
pid_t StartGameProcess(const std::filesystem::path& dataDir, int& out) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const std::string dir = dataDir.string();
        execl(BRINDLECOVE_EXECUTABLE, BRINDLECOVE_EXECUTABLE, "--headless", "--trace", "--data-dir",
              dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    out = pipeEnds[0];
    return child;
}

// Reads the child's lines until the logged-in one; false when the output ends first.
bool ReadUntilLoggedIn(int out) {
    FILE* lines = fdopen(out, "r");
    if (lines == nullptr) return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, lines) != nullptr) {
        found = std::string_view(line).starts_with(kLoggedInLine);
    }
    std::fclose(lines);
    return found;
}

void BM_ProcessStartToLoggedIn(benchmark::State& state) {
    TimeStartups(
        state,
        [](Clock::time_point& start, std::string& error) -> std::optional<Clock::time_point> {
            BenchFolder folder("process");
            start = Clock::now();
            int out = -1;
            const pid_t child = StartGameProcess(folder.path(), out);
            if (child < 0) {
                error = "could not start the game";
                return std::nullopt;
            }
            const bool loggedIn = ReadUntilLoggedIn(out);
            const auto end = Clock::now();
            kill(child, SIGTERM);
            int status = 0;
            waitpid(child, &status, 0);
            if (!loggedIn) {
                error = "the game did not open";
                return std::nullopt;
            }
            return end;
        });
}
BENCHMARK(BM_ProcessStartToLoggedIn)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_IdleFrameAtTheLake(benchmark::State& state) {
    BenchFolder folder("idle");
    app::GameHost host({folder.path(), {}});
    std::string error;
    if (!host.Start(error) || !StepUntilLoggedIn(host, nullptr)) {
        state.SkipWithError(error.empty() ? "the game did not open" : error.c_str());
        return;
    }
    // The title page is the first thing the open game shows; play on past it.
    if (auto title = FindSceneObject(host.world(), SceneName::TitlePagePopup)) {
        if (auto page = title->GetComponent<PopupTitlePage>()) page->ButtonPressedOk();
    }
    for (int frame = 0; frame < 120; ++frame) host.Step();

    const auto start = Clock::now();
    for (auto _ : state) host.Step();
    const double perFrame = std::chrono::duration<double>(Clock::now() - start).count() /
                            static_cast<double>(state.iterations());
    state.counters["frame_budget_share"] = perFrame / kFrameBudgetSeconds;
}
BENCHMARK(BM_IdleFrameAtTheLake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
