// Start-up and the idle frame of the whole game, each against the 16.7 ms frame budget of 60 Hz.
//
// StartupToLoggedIn: the game as a player starts it, its frames kept to the wall clock, against
// the embedded local server, a new player each time. The wall time from GameHost::Start to
// STATE_CONNECTED_AND_LOGGED_IN, less the two waits the game makes on purpose (the boot logo's
// time and the splash minimum), is what the player waits for the server and for the frames in
// which the start-up steps advance; the "frame_budgets" counter gives it in frame budgets.
// IdleFrameAtTheLake: one main-loop frame (GameHost::Step) once the game has opened and the title
// page has gone, with nothing else going on; "frame_budget_share" is its part of one budget.
// On the development machine the start-up takes about 160 ms (10 frame budgets) past the designed
// waits, nearly all of it the frames in which a request goes out and its reply is read, one
// request after the other; an idle frame takes about 3 us, 0.02 % of a budget, while the fishing
// run's states are still to come.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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

void BM_StartupToLoggedIn(benchmark::State& state) {
    const double designedWaits =
        scene_values::kBootLogoSeconds + scene_values::kSplashMinimumSeconds;
    double totalBeyond = 0.0;
    for (auto _ : state) {
        BenchFolder folder("startup");
        app::GameHost host({folder.path(), {}});
        std::string error;
        const auto start = Clock::now();
        if (!host.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        app::FramePacer pacer(kFrameBudgetSeconds);
        if (!StepUntilLoggedIn(host, &pacer)) {
            state.SkipWithError("the game did not open");
            return;
        }
        const double beyond =
            std::chrono::duration<double>(Clock::now() - start).count() - designedWaits;
        totalBeyond += beyond;
        state.SetIterationTime(beyond);
    }
    state.counters["frame_budgets"] =
        totalBeyond / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
}
BENCHMARK(BM_StartupToLoggedIn)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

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
