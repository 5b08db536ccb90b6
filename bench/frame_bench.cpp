// One main-loop frame of the whole game, against the 16.7 ms frame budget of 60 Hz.
//
// FrameAtTheLake: the game opened against the embedded local server, the title page dismissed,
// the state machine idle in GAME_STATE_FISHING_RUN with the HUD up and eight fish spots on the
// water. Each iteration is one GameHost::Step.
// FrameOfTheFight: the same game after a strike's dive, in GAME_STATE_FIGHT_FISH_RUN with the
// underwater view, the fight meter and the hooked fish swimming its legs and turns and drawing
// its line; the fight is made endless (and its marker still) so every frame is one of the fight.
// FrameOfACast: a new player's game played by the scripted player, who reads the tutorial, casts,
// sets the hook, fights and closes the result pages again and again (with casts that never run
// out); only the frames of a cast in flight are timed (the main thread's CPU) and counted, from
// the throw until the lure is down. Each iteration is one such frame.
// FrameOfTheLanding: the frame in which that fight, let end, lands its fish: the catch is
// counted and paid, the results popup opens and the profile is saved (handed to the settings
// store's writer, which commits it off the frame). Each iteration is a fresh game brought to
// the landing; only the landing frame is timed (the main thread's CPU) and counted. It may
// allocate what it stores.
// "still_fighting" is 1 when the last frame was still in the fight, "fish_moved" when the fish
// was somewhere else after the measured frames than before them. Counters: "frame_budget_share"
// is the frame's part of one budget (anchor: 1, the whole 16.7 ms); "allocations_per_frame" counts
// calls of operator new per frame on the frame's thread (anchor: 0 at the lake, in a cast and in
// the fight; the landing may allocate what it stores, and its CPU stays under 1 ms, a share of
// 0.06).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <new>
#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "bench/bench_folder.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "core/scene_lookup.h"
#include "fishing/fish_spot_script.h"
#include "ui/popup_title_page.h"

namespace {
std::atomic<long long> allocationCount{0};
// Only the frame's own thread counts: the embedded local server answers on threads of its own, and
// the settings store's writer commits on another.
thread_local bool countsAllocations = false;
}  // namespace

// The replaced global allocator counts; it hands out and takes back malloc's memory, which GCC
// cannot see through when it checks that new and delete match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (countsAllocations) allocationCount.fetch_add(1, std::memory_order_relaxed);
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

// The game opened and idle at a full lake, as a returning player sees it; false (with the
// benchmark skipped) when it never got there.
bool OpenAtTheLake(app::GameHost& host, benchmark::State& state) {
    countsAllocations = true;
    std::string error;
    if (!host.Start(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int frame = 0; frame < kMostFrames && !host.ConnectedAndLoggedIn(); ++frame) {
        host.Step();
    }
    auto manager = host.manager();
    if (!host.ConnectedAndLoggedIn() || !manager) {
        state.SkipWithError("the game did not open");
        return false;
    }
    if (auto title = FindSceneObject(host.world(), SceneName::TitlePagePopup)) {
        if (auto page = title->GetComponent<PopupTitlePage>()) page->ButtonPressedOk();
    }
    // A returning player (every tutorial step done) at a full lake: the spawn loop tops it
    // up to the base count, one spot a pass.
    GameManagerScript::profile->tutorialDone.fill(true);
    GameManagerScript::profile->welcomeTutorialShown = true;
    // A returning player has a name and has seen the talents: those pages would hold the state
    // machine still.
    GameManagerScript::profile->enterNicknameShown = true;
    GameManagerScript::profile->talentTutorialShown = true;
    manager->baseFishCount = kFishOnTheWater;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        host.Step();
        if (GameManagerScript::gameState == GAME_STATE_FISHING_RUN &&
            static_cast<int>(manager->liveFish.size()) >= kFishOnTheWater) {
            return true;
        }
    }
    state.SkipWithError("the game did not reach the lake");
    return false;
}

// Steps until the state machine is in `wanted`; the server takes every upload at once.
bool StepUntil(app::GameHost& host, GAME_STATE wanted) {
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (GameManagerScript::gameState == wanted) return true;
        GameManagerScript::session->statsUploadResult = 1;
        host.Step();
    }
    return GameManagerScript::gameState == wanted;
}

// From the lake into a fight that never ends: the strike's dive has put the view under the
// water, and the fight's marker stands still while the fish swims its legs.
bool EnterEndlessFight(app::GameHost& host) {
    auto manager = host.manager();
    manager->targetFish = manager->liveFish.front();
    manager->castHadTarget = true;
    GameManagerScript::gameState = GAME_STATE_STRIKE_INIT;
    if (!StepUntil(host, GAME_STATE_SET_HOOK_INIT)) return false;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_INIT;
    if (!StepUntil(host, GAME_STATE_FIGHT_FISH_RUN) || !manager->underwaterFish) return false;
    constexpr float kEndless = 1e9f;
    manager->fightDuration = manager->fightMeter.fightDuration = kEndless;
    manager->fightMeter.letGoSpeed = manager->fightMeter.reelSpeed = 0.0f;
    return true;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void ReportFrames(benchmark::State& state, Clock::time_point start, long long allocationsBefore) {
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = std::chrono::duration<double>(Clock::now() - start).count() / frames;
    state.counters["frame_budget_share"] = perFrame / kFrameBudgetSeconds;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocationCount.load() - allocationsBefore) / frames;
}

void BM_FrameAtTheLake(benchmark::State& state) {
    const BenchFolder folder("frame");
    app::GameHost host({folder.path(), {}});
    if (!OpenAtTheLake(host, state)) return;
    state.counters["fish"] = static_cast<double>(host.manager()->liveFish.size());

    const long long allocationsBefore = allocationCount.load();
    const auto start = Clock::now();
    for (auto _ : state) host.Step();
    ReportFrames(state, start, allocationsBefore);
}
BENCHMARK(BM_FrameAtTheLake)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheFight(benchmark::State& state) {
    const BenchFolder folder("frame");
    app::GameHost host({folder.path(), {}});
    if (!OpenAtTheLake(host, state)) return;
    if (!EnterEndlessFight(host)) {
        state.SkipWithError("the game did not reach the fight");
        return;
    }
    engine::Transform& fish = host.manager()->underwaterFish->transform();
    const glm::vec3 fishBefore = fish.position();
    const long long allocationsBefore = allocationCount.load();
    const auto start = Clock::now();
    for (auto _ : state) host.Step();
    ReportFrames(state, start, allocationsBefore);
    state.counters["fish_moved"] = glm::distance(fish.position(), fishBefore) > 0.0f ? 1.0 : 0.0;
    state.counters["still_fighting"] =
        GameManagerScript::gameState == GAME_STATE_FIGHT_FISH_RUN ? 1.0 : 0.0;
}
BENCHMARK(BM_FrameOfTheFight)->Unit(benchmark::kMicrosecond);

// Game time the scripted player may take to its next cast (the first comes after the tutorial).
constexpr int kMostFramesToACast = 60 * 600;

bool InACast() {
    return GameManagerScript::gameState == GAME_STATE_CAST_INIT ||
           GameManagerScript::gameState == GAME_STATE_CAST_RUN;
}

void BM_FrameOfACast(benchmark::State& state) {
    countsAllocations = true;
    const BenchFolder folder("cast");
    app::GameHost host({folder.path(), {}});
    std::string error;
    if (!host.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::Autoplay player(host);
    double seconds = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        // The scripted player's own touches and the frames between casts are not counted.
        for (int frame = 0; frame < kMostFramesToACast && !InACast(); ++frame) {
            if (GameManagerScript::profile) GameManagerScript::profile->infiniteHearts = true;
            player.BeforeFrame();
            host.Step();
        }
        if (!InACast()) {
            state.SkipWithError("the scripted player did not cast");
            return;
        }
        player.BeforeFrame();
        const long long allocationsBefore = allocationCount.load();
        const double startCpu = ThreadCpuSeconds();
        host.Step();
        const double spent = ThreadCpuSeconds() - startCpu;
        allocations += allocationCount.load() - allocationsBefore;
        seconds += spent;
        state.SetIterationTime(spent);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_budget_share"] = seconds / frames / kFrameBudgetSeconds;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_FrameOfACast)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheLanding(benchmark::State& state) {
    double seconds = 0.0;
    long long allocations = 0;
    for (auto _ : state) {
        const BenchFolder folder("landing");
        app::GameHost host({folder.path(), {}});
        if (!OpenAtTheLake(host, state)) return;
        if (!EnterEndlessFight(host)) {
            state.SkipWithError("the game did not reach the fight");
            return;
        }
        // The fight is won at its next step; the landing runs in the frame after.
        auto manager = host.manager();
        manager->fightDuration = manager->fightMeter.fightDuration = 0.0f;
        if (!StepUntil(host, GAME_STATE_FIGHT_FISH_CLEANUP)) {
            state.SkipWithError("the fight did not end");
            return;
        }
        // The main thread's own CPU: not the writer's, nor the local server's threads, nor the
        // wait for the replies of the posts the frame sent.
        const long long allocationsBefore = allocationCount.load();
        const double startCpu = ThreadCpuSeconds();
        host.Step();
        const double frame = ThreadCpuSeconds() - startCpu;
        allocations += allocationCount.load() - allocationsBefore;
        seconds += frame;
        state.SetIterationTime(frame);
        if (GameManagerScript::gameState == GAME_STATE_FIGHT_FISH_CLEANUP) {
            state.SkipWithError("the fish was not landed");
            return;
        }
        host.Quit();  // waits for the writer, outside the timed frame
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["frame_budget_share"] = seconds / frames / kFrameBudgetSeconds;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_FrameOfTheLanding)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
