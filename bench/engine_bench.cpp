// Frame cost of the engine: a busy world's frame against a 16.7 ms (60 Hz) budget, and the
// cost of resuming one sequence.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/world.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// Steps one frame per iteration; answers the seconds spent in the frames.
double TimeFrames(benchmark::State& state, engine::World& world) {
    double seconds = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        world.Step(kFrameBudgetSeconds);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    return seconds;
}

class Spinner : public engine::Component {
  public:
    void Update() override {
        angle_ += world().time().deltaTime() * 90.0f;
        if (angle_ > 360.0f) angle_ -= 360.0f;
    }

    engine::Sequence EveryFrame() {
        for (;;) {
            ++resumes_;
            co_await engine::NextFrame();
        }
    }
    engine::Sequence Timer() {
        for (;;) {
            ++resumes_;
            co_await engine::WaitSeconds(0.5f);
        }
    }

  private:
    float angle_ = 0.0f;
    long resumes_ = 0;
};

// 1,000 active components with an Update each; 200 sequences waiting, half resumed every frame
// and half on half-second timers.
void BM_BusyFrame(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Handle<Spinner>> spinners;
    for (int i = 0; i < 1000; ++i) {
        spinners.push_back(world.CreateObject("Spinner")->AddComponent<Spinner>());
    }
    for (int i = 0; i < 200; ++i) {
        Spinner& s = *spinners[static_cast<std::size_t>(i)];
        s.StartSequence(i % 2 == 0 ? s.EveryFrame() : s.Timer());
    }
    world.Step(kFrameBudgetSeconds);  // the Starts

    const double seconds = TimeFrames(state, world);
    // 0.01 means the engine takes 1% of a 60 Hz frame.
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(seconds / kFrameBudgetSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusyFrame);

// The resume of one sequence: a frame resuming 1,000 sequences and doing nothing else, per
// sequence.
void BM_SequenceResume(benchmark::State& state) {
    engine::World world;
    auto owner = world.CreateObject("Owner")->AddComponent<Spinner>();
    constexpr int kSequences = 1000;
    for (int i = 0; i < kSequences; ++i) owner->StartSequence(owner->EveryFrame());
    const double seconds = TimeFrames(state, world);
    state.counters["ns_per_resume"] =
        benchmark::Counter(seconds * 1e9 / kSequences, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SequenceResume);

}  // namespace

BENCHMARK_MAIN();
