// One main-loop frame of the whole game at the lake, against the 16.7 ms frame budget of 60 Hz.
//
// FrameAtTheLake: the game opened against the embedded local server, the title page dismissed,
// the state machine idle in GAME_STATE_FISHING_RUN with the HUD up and eight fish spots on the
// water. Each iteration is one GameHost::Step. Counters: "frame_budget_share" is the frame's part
// of one budget; "allocations_per_frame" counts calls of operator new per frame (the aim in steady
// state is none).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "ui/popup_title_page.h"

namespace {
std::atomic<long long> allocationCount{0};
}  // namespace

// The replaced global allocator counts; it hands out and takes back malloc's memory, which GCC
// cannot see through when it checks that new and delete match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kMostFrames = 60 * 60;
constexpr int kFishOnTheWater = 8;

void BM_FrameAtTheLake(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("brindlecove-bench-frame-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        app::GameHost host({folder, {}});
        std::string error;
        if (!host.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int frame = 0; frame < kMostFrames && !host.ConnectedAndLoggedIn(); ++frame) {
            host.Step();
        }
        auto manager = host.manager();
        if (!host.ConnectedAndLoggedIn() || !manager) {
            state.SkipWithError("the game did not open");
            return;
        }
        if (auto title = FindSceneObject(host.world(), SceneName::TitlePagePopup)) {
            if (auto page = title->GetComponent<PopupTitlePage>()) page->ButtonPressedOk();
        }
        // A returning player (every tutorial step done) at a full lake: the spawn loop tops it
        // up to the base count, one spot a pass.
        GameManagerScript::profile->tutorialDone.fill(true);
        manager->baseFishCount = kFishOnTheWater;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            host.Step();
            if (GameManagerScript::gameState == GAME_STATE_FISHING_RUN &&
                static_cast<int>(manager->liveFish.size()) >= kFishOnTheWater) {
                break;
            }
        }
        if (GameManagerScript::gameState != GAME_STATE_FISHING_RUN) {
            state.SkipWithError("the game did not reach the lake");
            return;
        }
        state.counters["fish"] = static_cast<double>(manager->liveFish.size());

        const long long allocationsBefore = allocationCount.load();
        const auto start = Clock::now();
        for (auto _ : state) host.Step();
        const double frames = static_cast<double>(state.iterations());
        const double perFrame =
            std::chrono::duration<double>(Clock::now() - start).count() / frames;
        state.counters["frame_budget_share"] = perFrame / kFrameBudgetSeconds;
        state.counters["allocations_per_frame"] =
            static_cast<double>(allocationCount.load() - allocationsBefore) / frames;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_FrameAtTheLake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
