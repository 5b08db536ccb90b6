/*
 * Tests coroutines run by components, and the delayed calls offered beside them. A test makes a
 * world with a component, hands it a sequence through StartSequence, steps the world by fixed
 * amounts and compares frame numbers or log entries. The frame count is 0 before the first step,
 * so whatever runs at once is marked 0. Tokens held as locals in the coroutines show whether their
 * frames were released, whether they ended by themselves, were stopped, or lost their owner.
 */
#include "engine/sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/world.h"
#include "tests/engine/probe.h"

namespace {

using engine::Component;
using engine::Sequence;
using engine::SequenceHandle;
using engine::World;
using enginetest::Log;

constexpr double kStep = 1.0 / 60.0;

// Counts live copies of itself: a frame that was destroyed leaves none behind.
struct Token {
    explicit Token(int* live) : live_(live) { ++*live_; }
    // Copies count too, since each copy also runs the destructor that counts down.
    Token(const Token& o) : live_(o.live_) { ++*live_; }
    ~Token() { --*live_; }
    int* live_;
};

// Runs whatever sequence a test hands it; records frames in which steps happen.
class Runner : public Component {
  public:
    int Frame() const { return world().time().frameCount(); }

    Sequence WaitSecondsThenMark(float seconds, int* resumedFrame) {
        co_await engine::WaitSeconds(seconds);
        *resumedFrame = Frame();
    }
    Sequence WaitRealtimeThenMark(float seconds, int* resumedFrame) {
        co_await engine::WaitSecondsRealtime(seconds);
        *resumedFrame = Frame();
    }
    Sequence Ticker(Log* log, int* live) {
        // Lives in the coroutine's frame, so the count falls when the body ends or when the
        // waiting frame is destroyed.
        Token token(live);
        // Has no end of its own: it runs until it is stopped or its owner goes.
        for (int i = 0;; ++i) {
            log->push_back("tick " + std::to_string(Frame()));
            co_await engine::NextFrame();
        }
    }
    Sequence Inner(Log* log, int* live) {
        Token token(live);
        log->push_back("inner start " + std::to_string(Frame()));
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        log->push_back("inner end " + std::to_string(Frame()));
    }
    Sequence Outer(Log* log, int* live) {
        Token token(live);
        log->push_back("outer start " + std::to_string(Frame()));
        // The inner sequence runs in place up to its first wait, and the outer stays suspended
        // until it has finished.
        co_await Inner(log, live);
        log->push_back("outer resumed " + std::to_string(Frame()));
        co_await Inner(log, live);
        log->push_back("outer end " + std::to_string(Frame()));
    }
    Sequence Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("inner failed");
    }
    Sequence CatchesInner(Log* log) {
        try {
            // An exception that leaves the inner body is thrown again at this await, so an
            // ordinary catch around it works.
            co_await Throws();
        } catch (const std::runtime_error& e) {
            log->push_back(std::string("caught ") + e.what());
        }
    }
    Sequence NeverWaits(Log* log) {
        log->push_back("ran");
        co_return;
    }
};

// Each member is built from the one before it, so their order is fixed.
struct Fixture {
    World world;
    engine::Handle<engine::SceneObject> object = world.CreateObject("Runner");
    engine::Handle<Runner> runner = object->AddComponent<Runner>();
};

TEST(Sequence, RunsAtOnceUntilItsFirstWait) {
    Fixture f;
    Log log;
    int live = 0;
    // Calling Ticker only creates the sequence; its body runs inside StartSequence, which returns
    // at the first wait. That is why "tick 0" is there before any step.
    SequenceHandle h = f.runner->StartSequence(f.runner->Ticker(&log, &live));
    EXPECT_EQ(log, (Log{"tick 0"}));
    EXPECT_TRUE(h.running());
    f.world.Step(kStep);
    f.world.Step(kStep);
    EXPECT_EQ(log, (Log{"tick 0", "tick 1", "tick 2"}));

    Log other;
    SequenceHandle done = f.runner->StartSequence(f.runner->NeverWaits(&other));
    EXPECT_EQ(other, (Log{"ran"}));
    // It ended without a wait, so its handle was already finished when it came back.
    EXPECT_FALSE(done.running());
}

TEST(Sequence, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    struct Case {
        float seconds;
        double step;
        float timeScale;
        int expectedFrame;
    };
    // A negative wait is treated like zero and ends on frame 1. At half speed each sixtieth adds
    // only half as much scaled time, so one second takes 120 frames.
    const Case cases[] = {
        {1.0f, 1.0 / 60.0, 1.0f, 60},  // sixty sixtieths are one second, not a hair less
        {1.0f, 1.0 / 30.0, 1.0f, 30}, {0.5f, 0.3, 1.0f, 2},           // 0.3 < 0.5 <= 0.6
        {0.0f, 1.0 / 60.0, 1.0f, 1},                                  // zero still waits one frame
        {-3.0f, 1.0 / 60.0, 1.0f, 1}, {1.0f, 1.0 / 60.0, 0.5f, 120},  // scaled time
    };
    for (const Case& c : cases) {
        Fixture f;
        f.world.time().SetTimeScale(c.timeScale);
        int resumed = -1;
        f.runner->StartSequence(f.runner->WaitSecondsThenMark(c.seconds, &resumed));
        // The bound turns a wait that never ends into a failed comparison with -1 instead of a
        // hang.
        for (int i = 0; i < 500 && resumed < 0; ++i) f.world.Step(c.step);
        EXPECT_EQ(resumed, c.expectedFrame) << c.seconds << " s at " << c.step;
    }
}

TEST(Sequence, WaitSecondsCountsFromTheFrameItStartedIn) {
    Fixture f;
    int resumed = -1;
    f.world.StepFrames(10, kStep);
    f.runner->StartSequence(f.runner->WaitSecondsThenMark(1.0f, &resumed));
    // Reaches frame 69, one short of the 60 frames counted from frame 10.
    f.world.StepFrames(59, kStep);
    EXPECT_EQ(resumed, -1);
    f.world.Step(kStep);
    EXPECT_EQ(resumed, 70);
}

TEST(Sequence, RealtimeWaitIgnoresTimeScale) {
    Fixture f;
    f.world.time().SetTimeScale(0.0f);
    int scaled = -1;
    int real = -1;
    f.runner->StartSequence(f.runner->WaitSecondsThenMark(1.0f, &scaled));
    f.runner->StartSequence(f.runner->WaitRealtimeThenMark(1.0f, &real));
    f.world.StepFrames(120, kStep);
    // Sixty of the 120 frames are enough for the real-time wait, and the other half gives the
    // scaled one every chance to end.
    EXPECT_EQ(real, 60);
    EXPECT_EQ(scaled, -1) << "scaled time stands still";
}

class UntilRunner : public Runner {
  public:
    Sequence WaitFlag(const bool* flag, int* resumedFrame) {
        // The condition is read through a pointer, so a change made by the test between frames is
        // seen at the next check.
        co_await engine::WaitUntil([flag] { return *flag; });
        *resumedFrame = Frame();
    }
};

TEST(Sequence, WaitUntilGoesOnAtOnceOrChecksFromTheNextFrame) {
    World world;
    auto r = world.CreateObject("R")->AddComponent<UntilRunner>();
    bool yes = true;
    int resumedAtOnce = -1;
    r->StartSequence(r->WaitFlag(&yes, &resumedAtOnce));
    // A condition that already holds does not suspend at all, unlike a zero-second wait, which
    // still costs a frame.
    EXPECT_EQ(resumedAtOnce, 0);

    bool flag = false;
    int resumed = -1;
    r->StartSequence(r->WaitFlag(&flag, &resumed));
    world.StepFrames(3, kStep);
    EXPECT_EQ(resumed, -1);
    flag = true;
    world.Step(kStep);
    // Frames 1 to 3 found the flag false. It was set before frame 4, which is the first to see it.
    EXPECT_EQ(resumed, 4);
}

class EndOfFrameRunner : public Component {
  public:
    explicit EndOfFrameRunner(Log* log) : log_(log) {}
    void LateUpdate() override { log_->push_back("LateUpdate"); }
    Sequence Twice() {
        co_await engine::WaitEndOfFrame();
        log_->push_back("end " + std::to_string(world().time().frameCount()));
        // Asked for while the end of a frame is being handled, this wait must hold until the end
        // of the next frame.
        co_await engine::WaitEndOfFrame();
        log_->push_back("end " + std::to_string(world().time().frameCount()));
    }

  private:
    Log* log_;
};

TEST(Sequence, EndOfFrameWaitResumesAfterLateUpdateOncePerFrame) {
    // Declared before the world, and so destroyed after it, since the component keeps a pointer to
    // the log.
    Log log;
    World world;
    auto r = world.CreateObject("R")->AddComponent<EndOfFrameRunner>(&log);
    r->StartSequence(r->Twice());
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(log, (Log{"LateUpdate", "end 1", "LateUpdate", "end 2"}));
}

TEST(Sequence, NestedSequenceResumesTheOuterWhenItFinishes) {
    Fixture f;
    Log log;
    int live = 0;
    SequenceHandle h = f.runner->StartSequence(f.runner->Outer(&log, &live));
    f.world.StepFrames(5, kStep);
    // Each inner run waits two frames: the first spans 0 to 2 and the second 2 to 4. The outer
    // goes on in the very frame the inner ends, so nesting costs no extra frame.
    EXPECT_EQ(log, (Log{"outer start 0", "inner start 0", "inner end 2", "outer resumed 2",
                        "inner start 2", "inner end 4", "outer end 4"}));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(live, 0);
}

TEST(Sequence, FailureInAnInnerSequenceReachesTheOuter) {
    Fixture f;
    Log log;
    f.runner->StartSequence(f.runner->CatchesInner(&log));
    f.world.Step(kStep);
    EXPECT_EQ(log, (Log{"caught inner failed"}));
}

TEST(Sequence, StoppingReleasesEveryFrameAndItsLocals) {
    Fixture f;
    Log log;
    int live = 0;
    SequenceHandle nested = f.runner->StartSequence(f.runner->Outer(&log, &live));
    SequenceHandle ticker = f.runner->StartSequence(f.runner->Ticker(&log, &live));
    EXPECT_EQ(live, 3);  // outer, inner, ticker

    // Stopping the outer also destroys the inner it waits for, so two tokens go and only the
    // ticker's is left.
    f.runner->StopSequence(nested);
    EXPECT_EQ(live, 1);
    EXPECT_FALSE(nested.running());
    EXPECT_TRUE(ticker.running());
    f.runner->StopAllSequences();
    EXPECT_EQ(live, 0);

    log.clear();
    f.world.StepFrames(3, kStep);
    EXPECT_TRUE(log.empty());
    f.runner->StopSequence(nested);  // stopping a finished one does nothing
}

// Ends the owner in four ways, each in a fresh world. In all four the ticker has written ticks 0
// and 1 before the ending, so the length of the log tells whether it ran again afterwards.
TEST(Sequence, StopsWithItsOwnerAndDoesNotRestart) {
    enum class Ending { Deactivate, DeactivateParent, DestroyObject, DestroyComponent };
    for (Ending ending : {Ending::Deactivate, Ending::DeactivateParent, Ending::DestroyObject,
                          Ending::DestroyComponent}) {
        World world;
        auto parent = world.CreateObject("Parent");
        auto obj = world.CreateObject("Child", parent);
        auto runner = obj->AddComponent<Runner>();
        Log log;
        int live = 0;
        SequenceHandle h = runner->StartSequence(runner->Ticker(&log, &live));
        world.Step(kStep);
        switch (ending) {
            case Ending::Deactivate:
                obj->SetActive(false);
                break;
            case Ending::DeactivateParent:
                parent->SetActive(false);
                break;
            case Ending::DestroyObject:
                world.Destroy(obj);
                break;
            case Ending::DestroyComponent:
                world.Destroy(runner);
                break;
        }
        world.Step(kStep);
        const bool destroyed =
            ending == Ending::DestroyObject || ending == Ending::DestroyComponent;
        // A destroy is deferred: the sequence still ticks in that frame, then stops.
        EXPECT_EQ(log.size(), destroyed ? 3u : 2u) << static_cast<int>(ending);
        EXPECT_EQ(live, 0);
        EXPECT_FALSE(h.running());

        if (!destroyed) {
            // Both are switched on, so the same lines serve the case that hid the child and the
            // one that hid its parent.
            obj->SetActive(true);
            parent->SetActive(true);
            world.StepFrames(3, kStep);
            EXPECT_EQ(log.size(), 2u) << "reactivation does not restart it";
        }
    }
}

// Deactivates its own object from inside its sequence.
class SelfStopper : public Component {
  public:
    // This and the counter must be set before Run is started, as its first statement already uses
    // the counter.
    Log* log = nullptr;
    int* live = nullptr;
    Sequence Run() {
        Token token(live);
        co_await engine::NextFrame();
        // The coroutine is running at this point, so its frame is not destroyed under it: the next
        // line still runs, and the following wait is where it ends.
        gameObject().SetActive(false);
        log->push_back("goes on to its next wait");
        co_await engine::NextFrame();
        log->push_back("never");
    }
};

TEST(Sequence, DeactivatingItsOwnObjectEndsItAtItsNextWait) {
    World world;
    auto s = world.CreateObject("S")->AddComponent<SelfStopper>();
    Log log;
    int live = 0;
    s->log = &log;
    s->live = &live;
    SequenceHandle h = s->StartSequence(s->Run());
    world.StepFrames(3, kStep);
    EXPECT_EQ(log, (Log{"goes on to its next wait"}));
    // The token is released even though the body never reached its end.
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(h.running());
}

TEST(Sequence, UpdateThatDeactivatesAnObjectStopsItsSequencesBeforeTheyResume) {
    Log log;
    World world;
    auto target = world.CreateObject("Target");
    auto runner = target->AddComponent<Runner>();
    int live = 0;
    runner->StartSequence(runner->Ticker(&log, &live));
    // Created after the target: its Update still runs before the sequence step.
    auto switcher = world.CreateObject("Switcher")->AddComponent<enginetest::Probe>(&log, "s");
    // Runs in the update phase of the same frame in which the ticker would have resumed.
    switcher->onUpdate = [&] { target->SetActive(false); };
    // Drops "tick 0" and the probe's entries up to now, so that any tick found later comes from
    // the step below.
    log.clear();
    world.Step(kStep);
    // The probe still writes its own calls into the shared log, so only the ticks are compared.
    EXPECT_EQ(enginetest::Only(log, "tick"), Log{});
    EXPECT_EQ(live, 0);
}

TEST(Sequence, NothingStartsOnAnInactiveObject) {
    Fixture f;
    f.object->SetActive(false);
    Log log;
    int live = 0;
    SequenceHandle h = f.runner->StartSequence(f.runner->Ticker(&log, &live));
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(log.empty());
    // Shows that the body never began: its first statement would have raised the count, and the
    // empty log alone would not tell whether it had been entered.
    EXPECT_EQ(live, 0);
}

TEST(Sequence, DisabledComponentKeepsItsSequencesRunning) {
    Fixture f;
    Log log;
    int live = 0;
    f.runner->StartSequence(f.runner->Ticker(&log, &live));
    // Disabling the component is weaker than deactivating its object: ticks 1 and 2 still follow
    // tick 0.
    f.runner->SetEnabled(false);
    f.world.StepFrames(2, kStep);
    EXPECT_EQ(log.size(), 3u);
}

TEST(Sequence, WorldTeardownReleasesWaitingFrames) {
    // The counter and the log stand outside the block, because the tokens still count down while
    // the world is being torn down.
    int live = 0;
    Log log;
    {
        Fixture f;
        f.runner->StartSequence(f.runner->Outer(&log, &live));
        f.runner->StartSequence(f.runner->Ticker(&log, &live));
        EXPECT_EQ(live, 3);
    }
    EXPECT_EQ(live, 0);
}

class Invoker : public Component {
  public:
    Invoker() {
        // Makes "Spawn" callable by name. Each call adds its frame number, so the list shows both
        // how often and when it came.
        RegisterMessage("Spawn", [this] { spawned.push_back(world().time().frameCount()); });
    }
    std::vector<int> spawned;
};

TEST(Invoke, CallsOnceAfterTheDelay) {
    World world;
    auto inv = world.CreateObject("I")->AddComponent<Invoker>();
    int calledAt = -1;
    // A delayed call can be given as a function or by a message name; only the latter can be asked
    // about or cancelled by name.
    inv->Invoke([&] { calledAt = world.time().frameCount(); }, 0.5f);
    inv->Invoke("Spawn", 1.0f);
    EXPECT_TRUE(inv->IsInvoking());
    EXPECT_TRUE(inv->IsInvoking("Spawn"));
    EXPECT_FALSE(inv->IsInvoking("Other"));
    // Goes 30 frames past the later call at frame 60, so a second call would show up in the list.
    world.StepFrames(90, kStep);
    EXPECT_EQ(calledAt, 30);
    EXPECT_EQ(inv->spawned, (std::vector<int>{60}));
    EXPECT_FALSE(inv->IsInvoking());
}

TEST(Invoke, RepeatingKeepsItsRateWithoutDrift) {
    World world;
    auto inv = world.CreateObject("I")->AddComponent<Invoker>();
    inv->InvokeRepeating("Spawn", 0.1f, 0.25f);
    world.StepFrames(63, 0.05);  // t = 3.15
    // Due at 0.1, 0.35, 0.6, ... each lands on the first 0.05 step at or after it.
    const std::vector<int> expected = {2, 7, 12, 17, 22, 27, 32, 37, 42, 47, 52, 57, 62};
    EXPECT_EQ(inv->spawned, expected);
}

TEST(Invoke, CancelStopsInvokesButNotOtherSequences) {
    World world;
    auto inv = world.CreateObject("I")->AddComponent<Invoker>();
    auto runner = inv->gameObject().AddComponent<Runner>();
    Log log;
    int live = 0;
    inv->InvokeRepeating("Spawn", 0.0f, 0.1f);
    int calls = 0;
    inv->Invoke([&] { ++calls; }, 0.2f);
    // The body belongs to the runner, but the sequence is started on the invoker, so it stands
    // beside the delayed calls on the same component and must survive their cancelling.
    SequenceHandle ticker = inv->StartSequence(runner->Ticker(&log, &live));

    inv->CancelInvoke("Spawn");
    // Cancelling by name removes the repeating call and leaves the unnamed one pending.
    EXPECT_TRUE(inv->IsInvoking());
    inv->CancelInvoke();
    EXPECT_FALSE(inv->IsInvoking());
    // Half a second, well past the 0 and 0.2 s at which the cancelled calls were due.
    world.StepFrames(30, kStep);
    EXPECT_TRUE(inv->spawned.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ticker.running());
}

TEST(Invoke, StopsWhenTheObjectIsDeactivated) {
    World world;
    auto inv = world.CreateObject("I")->AddComponent<Invoker>();
    inv->Invoke("Spawn", 0.5f);
    inv->gameObject().SetActive(false);
    // No frame runs between hiding and showing, yet the pending call is dropped for good and not
    // merely paused. The 60 frames below pass its due time of 0.5 s.
    inv->gameObject().SetActive(true);
    world.StepFrames(60, kStep);
    EXPECT_TRUE(inv->spawned.empty());
}

}  // namespace
