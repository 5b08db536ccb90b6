/*
 * Checks the easing curves and the tweens that use them to animate an object's scale, position,
 * colour or fade. The tests start a tween through a static helper or add the component by hand,
 * advance the world in explicit steps, and compare the property with the value that the elapsed
 * share of the duration gives. Tweens from the static helpers remove themselves when done, while
 * hand-added ones stay and can be played again; several tests rest on that difference. Callbacks
 * are watched through captured counters and through a recorder component that writes named
 * messages to a log.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween_ease.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "tests/engine/recorder.h"

namespace {

using engine::AnimatedProperty;
using engine::Ease;
using engine::Handle;
using engine::SceneObject;
using engine::Tween;
using engine::TweenLoop;
using engine::World;
using enginetest::Log;
using enginetest::Recorder;

// Durations below turn into frame counts with this step: 15 frames are a quarter of a second, 30
// are half, 60 a whole one.
constexpr double kStep = 1.0 / 60.0;

// For a scale tween from 1 to 2 this reads as 1 plus the eased progress, so 1.5 means halfway.
float ScaleX(const Handle<SceneObject>& o) {
    return o->transform().localScale().x;
}

TEST(Ease, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
    const Ease all[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                        Ease::OutSine, Ease::InOutSine, Ease::InBack,     Ease::OutBack};
    for (Ease e : all) {
        const int id = static_cast<int>(e);
        // The ends are compared exactly, since a tween can only land on its end value if the curve
        // returns precisely 1 there. Input outside 0 to 1 is clamped, and NaN counts as the start.
        EXPECT_EQ(engine::EaseValue(e, 0.0f), 0.0f) << id;
        EXPECT_EQ(engine::EaseValue(e, 1.0f), 1.0f) << id;
        EXPECT_EQ(engine::EaseValue(e, -2.0f), 0.0f) << id;
        EXPECT_EQ(engine::EaseValue(e, 5.0f), 1.0f) << id;
        EXPECT_EQ(engine::EaseValue(e, NAN), 0.0f) << id;
    }
    // These curves are symmetric about their middle, so values at t and 1 - t add up to 1; for
    // InOutQuad that is 0.125 at a quarter and 0.875 at three quarters.
    for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::Linear}) {
        EXPECT_NEAR(engine::EaseValue(e, 0.5f), 0.5f, 1e-6f);
        EXPECT_NEAR(engine::EaseValue(e, 0.25f) + engine::EaseValue(e, 0.75f), 1.0f, 1e-6f);
    }
    EXPECT_LT(engine::EaseValue(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(engine::EaseValue(Ease::OutQuad, 0.5f), 0.5f);
    // The Back curves leave the 0 to 1 range on purpose. Only the input is clamped; clamping the
    // result as well would remove the effect.
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8f), 1.0f) << "overshoots before settling";
}

TEST(Tween, LandsExactlyOnTheEndValueInItsLastFrameAndCompletesOnce) {
    struct Case {
        float duration;
        double step;
        Ease ease;
        int lastFrame;  // the frame in which the end value is reached
    };
    // In the 0.5 s case the frames reach 0.3 s and then 0.6 s, so the second one ends it. In the
    // sixty-frame cases, rounding in the summed steps must not push the end into frame 61.
    const Case cases[] = {
        {1.0f, 1.0 / 60.0, Ease::Linear, 60},   // sixty sixtieths make the second exactly
        {1.0f, 1.0 / 60.0, Ease::OutBack, 60},  // an overshooting ease lands all the same
        {0.5f, 0.3, Ease::InOutQuad, 2},        // the second frame steps past the end
        {0.0f, 1.0 / 60.0, Ease::Linear, 1},    // no duration: done in the first frame
        {0.1f, 5.0, Ease::InOutSine, 1},        // a frame far past the end
    };
    for (const Case& c : cases) {
        World world;
        Handle<SceneObject> o = world.CreateObject("Badge");
        o->transform().SetLocalScale({1, 1, 1});
        int completions = 0;
        int completedIn = -1;
        // The world is new for each case, so its frame count equals the number of steps taken and
        // can be compared with lastFrame directly.
        Tween::ScaleTo(*o, {1.75f, 2.5f, 1.0f}, c.duration)->SetEase(c.ease).OnComplete([&] {
            ++completions;
            completedIn = world.time().frameCount();
        });
        // Before the last frame the test only asks that the scale is not the end value, because
        // OutBack goes past that value before it settles and a 'still smaller' check would fail.
        for (int frame = 1; frame < c.lastFrame; ++frame) {
            world.Step(c.step);
            EXPECT_NE(o->transform().localScale(), glm::vec3(1.75f, 2.5f, 1.0f))
                << c.duration << " s, frame " << frame;
        }
        world.Step(c.step);
        EXPECT_EQ(o->transform().localScale(), glm::vec3(1.75f, 2.5f, 1.0f)) << c.duration;
        EXPECT_EQ(completedIn, c.lastFrame) << c.duration;
        // Thirty further frames would expose a second completion or a tween that keeps running.
        world.StepFrames(30, c.step);
        EXPECT_EQ(completions, 1) << c.duration;
        EXPECT_EQ(o->GetComponent<Tween>(), nullptr) << "a code tween is removed when done";
    }
}

TEST(Tween, MovesAlongTheEaseFromTheValueItFindsWhenItStarts) {
    World world;
    Handle<SceneObject> o = world.CreateObject("Panel");
    o->transform().SetLocalPosition({0, 0, 5});
    // The delay covers the first 30 frames. The start value must be read when the delay ends, not
    // when the tween is created, which the move to 40 below tells apart.
    Tween::MoveLocal(*o, {100, 0, 5}, 1.0f)->SetDelay(0.5f).SetEase(Ease::InQuad);
    world.StepFrames(15, kStep);
    EXPECT_EQ(o->transform().localPosition().x, 0.0f) << "nothing moves during the delay";
    o->transform().SetLocalPosition({40, 0, 5});  // moved by something else before the start
    world.StepFrames(15, kStep);                  // the delay is over: the tween starts here
    // This is the frame in which the tween starts, with no progress yet, so the object stays where
    // it was put.
    EXPECT_NEAR(o->transform().localPosition().x, 40.0f, 1e-3f);
    world.StepFrames(30, kStep);  // halfway through the second
    // InQuad at half time is 0.5 squared, or 0.25, of the 60 units between 40 and 100, which gives
    // 55.
    EXPECT_NEAR(o->transform().localPosition().x, 40.0f + 60.0f * 0.25f, 1e-3f);
    world.StepFrames(30, kStep);
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(100, 0, 5));
}

TEST(Tween, ATargetDestroyedMidwayStopsItWithoutCallbacks) {
    World world;
    Handle<SceneObject> fish = world.CreateObject("Fish");
    Handle<SceneObject> manager = world.CreateObject("GameManagerObject");
    Log log;
    manager->AddComponent<Recorder>(&log, std::vector<std::string>{"FishGone"});
    int completions = 0;
    Handle<Tween> t = Tween::ScaleTo(*fish, {0, 0, 0}, 1.0f);
    // Both kinds of completion callback are attached, a function and a named message, so that
    // neither can slip through once the target is gone.
    t->OnComplete([&] { ++completions; }).OnCompleteMessage("FishGone", manager);
    world.StepFrames(10, kStep);
    world.Destroy(fish);
    // Two seconds pass, twice the tween's duration, so a completion that was merely late would
    // show up too.
    world.StepFrames(120, kStep);
    EXPECT_FALSE(t);
    EXPECT_FALSE(fish);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(log.empty());

    // The receiver of the named callback may go first: the tween ends quietly.
    Handle<SceneObject> bobber = world.CreateObject("Bobber");
    Tween::ScaleTo(*bobber, {2, 2, 2}, 0.5f)->OnCompleteMessage("FishGone", manager);
    // The tween still names this object as its receiver. Losing the receiver must cost only the
    // message: the scale still has to arrive at 2.
    world.Destroy(manager);
    world.StepFrames(60, kStep);
    EXPECT_EQ(bobber->transform().localScale(), glm::vec3(2, 2, 2));
    EXPECT_TRUE(log.empty());
}

TEST(Tween, ACompletionCallbackMayDestroyTheTargetOrPlayTheTweenAgain) {
    World world;
    Handle<SceneObject> flash = world.CreateObject("Flash");
    // The callback destroys the object that carries the running tween, so the tween may not rely
    // on itself or its target once its callbacks have returned.
    Tween::FadeTo(*flash, 0.0f, 0.1f)->OnComplete([&] { world.Destroy(flash); });
    flash->AddComponent<engine::Image>();
    world.StepFrames(20, kStep);
    EXPECT_FALSE(flash);

    Handle<SceneObject> pulse = world.CreateObject("Pulse");
    int rounds = 0;
    Handle<Tween> t =
        pulse->AddComponent<Tween>(AnimatedProperty::LocalScale, glm::vec4(2, 2, 2, 0), 0.25f);
    // From fixes the starting scale at 1, so each replay runs from 1 to 2 again and not from the 2
    // where the last one stopped.
    t->From({1, 1, 1, 0}).OnComplete([&] {
        // The first and second completions start another run and the third does not, so the count
        // ends at 3.
        if (++rounds < 3) t->Play();
    });
    t->Play();
    // Time for four rounds of 15 frames is given although only three are played; a fourth would
    // raise the count.
    world.StepFrames(15 * 4, kStep);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(t) << "a tween set up by hand is kept when done";
    EXPECT_TRUE(t->isDone());
}

// A pulse kept on its object and played again from its own completion, the way a looping
// effect reuses one tween; a callback added while the callbacks run first runs at the next end.
TEST(Tween, AKeptTweenPlayedAgainFromItsCompletionRunsEachTimeAndKeepsItsCallbacks) {
    World world;
    auto ring = world.CreateObject("Ring");
    auto pulse = ring->AddComponent<Tween>(AnimatedProperty::LocalScale,
                                           glm::vec4(2.0f, 2.0f, 2.0f, 0.0f), 0.1f);
    Log log;
    int ends = 0;
    pulse->OnComplete([&] {
        ++ends;
        log.push_back("end " + std::to_string(ends));
        // Added while the completion callbacks are being run, this one must wait for the next end.
        // That is why the log shows 'added' after 'end 2' and 'end 3' but not after 'end 1'.
        if (ends == 1) pulse->OnComplete([&] { log.push_back("added"); });
        if (ends < 3) {
            // No From is given, so each run starts at the scale the last one left: 1 to 2, then to
            // 1 after the first end, then back to 2 after the second.
            const float to = ends % 2 == 1 ? 1.0f : 2.0f;
            pulse->To(glm::vec4(to, to, to, 0.0f)).SetDuration(0.1f);
            pulse->Play();
        }
    });
    pulse->Play();
    world.StepFrames(30, kStep);
    EXPECT_EQ(log, (Log{"end 1", "end 2", "added", "end 3", "added"}));
    EXPECT_TRUE(pulse);  // still there: it is no tween that goes when done
    EXPECT_FLOAT_EQ(ScaleX(ring), 2.0f);
    // Playing again reuses the same component; a replay that added a new tween would raise this
    // count.
    EXPECT_EQ(ring->componentCount(), 1u);
}

TEST(Tween, CallsNamedHandlersOnItsObjectOrAnotherWithTheArgument) {
    World world;
    Log log;
    Handle<SceneObject> text = world.CreateObject("StrikeText");
    text->AddComponent<Recorder>(&log,
                                 std::vector<std::string>{"OnStrikeTextShow", "OnStrikeTextDone"});
    Handle<SceneObject> popup = world.CreateObject("Popup");
    popup->AddComponent<Recorder>(&log, std::vector<std::string>{"WordInComplete"});
    // The scale is already 1, so nothing visible changes and only the timing and the messages
    // count. The plain function is added last but runs before the named completion messages, which
    // follow in the order they were added.
    Tween::ScaleTo(*text, {1, 1, 1}, 0.5f)
        ->SetDelay(0.25f)
        .OnStartMessage("OnStrikeTextShow")
        .OnCompleteMessage("OnStrikeTextDone")
        .OnCompleteMessage("WordInComplete", popup, 7)
        .OnComplete([&log] { log.push_back("function first"); });
    // The delay of 0.25 s is 15 frames: after 14 nothing may have been sent, and the next frame
    // brings the start message alone.
    world.StepFrames(14, kStep);
    EXPECT_TRUE(log.empty());
    world.Step(kStep);
    EXPECT_EQ(log, (Log{"OnStrikeTextShow"}));
    world.StepFrames(30, kStep);
    EXPECT_EQ(log,
              (Log{"OnStrikeTextShow", "function first", "OnStrikeTextDone", "WordInComplete(7)"}));
}

TEST(Tween, CancelAllStopsEveryTweenOfAnObjectWhereItIs) {
    World world;
    Handle<SceneObject> o = world.CreateObject("Popup");
    Handle<SceneObject> other = world.CreateObject("Other");
    int completions = 0;
    // Two tweens on one object run side by side because each drives its own property; the third,
    // on another object, must survive the cancelling.
    Tween::MoveLocal(*o, {100, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
    Tween::ScaleTo(*o, {3, 3, 3}, 1.0f)->OnComplete([&] { ++completions; });
    Tween::ScaleTo(*other, {3, 3, 3}, 1.0f)->OnComplete([&] { ++completions; });
    world.StepFrames(30, kStep);
    // The result is the number of tweens stopped. Cancelling leaves the property where it is, here
    // halfway at 50, and calls no completion.
    EXPECT_EQ(Tween::CancelAll(*o), 2);
    const glm::vec3 stoppedAt = o->transform().localPosition();
    world.StepFrames(60, kStep);
    EXPECT_EQ(o->transform().localPosition(), stoppedAt);
    EXPECT_NEAR(stoppedAt.x, 50.0f, 1e-3f);
    EXPECT_EQ(completions, 1) << "only the other object's tween completed";
    // Cancelled tweens no longer count, so a second call finds none.
    EXPECT_EQ(Tween::CancelAll(*o), 0);
}

TEST(Tween, RunsOnUnscaledTimeWhenAsked) {
    World world;
    world.time().SetTimeScale(0.0f);  // the game is paused behind a popup
    Handle<SceneObject> a = world.CreateObject("Scaled");
    Handle<SceneObject> b = world.CreateObject("Unscaled");
    Tween::ScaleTo(*a, {2, 2, 2}, 0.5f);
    // With a time scale of 0 the scaled tween gets no time from a step, while this one goes by the
    // step's real length and finishes in 30 frames.
    Tween::ScaleTo(*b, {2, 2, 2}, 0.5f)->SetUnscaledTime(true);
    world.StepFrames(30, kStep);
    EXPECT_EQ(ScaleX(a), 1.0f);
    EXPECT_EQ(ScaleX(b), 2.0f);
    world.time().SetTimeScale(2.0f);
    // At double speed 15 frames give 0.5 s of scaled time, the whole duration of the tween that
    // had been standing still.
    world.StepFrames(15, kStep);
    EXPECT_EQ(ScaleX(a), 2.0f);
}

TEST(Tween, HidingStopsCodeTweensAndReplaysOrPausesSceneTweens) {
    World world;
    Handle<SceneObject> popup = world.CreateObject("Popup");
    Handle<SceneObject> spin = world.CreateObject("Spin", popup);
    Handle<SceneObject> pulse = world.CreateObject("Pulse", popup);
    Handle<SceneObject> slide = world.CreateObject("Slide", popup);

    int spinDone = 0;
    // Three kinds of tween sit under one popup: this code tween, one that plays when its object is
    // enabled, and one started by hand. Hiding the popup must treat each differently.
    Tween::ScaleTo(*spin, {2, 2, 2}, 1.0f)->OnComplete([&] { ++spinDone; });
    auto shown =
        pulse->AddComponent<Tween>(AnimatedProperty::LocalScale, glm::vec4(2, 2, 2, 0), 1.0f);
    shown->From({1, 1, 1, 0}).SetPlayOnEnable(true);  // set up while showing: plays now
    auto paused =
        slide->AddComponent<Tween>(AnimatedProperty::LocalPosition, glm::vec4(100, 0, 0, 0), 1.0f);
    paused->Play();

    // Each tween is half done when the popup goes away, which makes stopping, restarting and
    // resuming easy to tell apart afterwards.
    world.StepFrames(30, kStep);
    popup->SetActive(false);
    world.StepFrames(600, kStep);  // time spent hidden does not count
    popup->SetActive(true);
    EXPECT_FALSE(spin->GetComponent<Tween>())
        << "a code tween stops with its object, as sequences do";
    EXPECT_EQ(spinDone, 0);
    world.Step(kStep);
    EXPECT_NEAR(ScaleX(pulse), 1.0f + 1.0f / 60.0f, 1e-4f) << "played again from the start";
    // With the step above this makes 30 frames since the popup came back: the replayed pulse is at
    // its middle, while the slide adds this half second to the one it had before.
    world.StepFrames(29, kStep);
    EXPECT_NEAR(ScaleX(pulse), 1.5f, 1e-3f);
    EXPECT_NEAR(slide->transform().localPosition().x, 100.0f, 1e-3f)
        << "paused while hidden: it resumed halfway and has now arrived";
}

TEST(Tween, LoopsEndWhereTheirLastCycleHeadsAndBigStepsDoNotHang) {
    struct Case {
        TweenLoop loop;
        int cycles;
        float expectedEnd;
    };
    // A cycle is one pass in one direction, so two PingPong cycles end at the starting scale of 1
    // and three end at 2. Restart ends at the target whatever the count.
    const Case cases[] = {
        {TweenLoop::Restart, 3, 2.0f},
        {TweenLoop::PingPong, 2, 1.0f},  // there and back
        {TweenLoop::PingPong, 3, 2.0f},
        {TweenLoop::Restart, 0, 2.0f},  // zero cycles play once
    };
    for (const Case& c : cases) {
        World world;
        Handle<SceneObject> o = world.CreateObject("O");
        int completions = 0;
        Tween::ScaleTo(*o, {2, 2, 2}, 0.5f)->SetLoop(c.loop, c.cycles).OnComplete([&] {
            ++completions;
        });
        world.StepFrames(15, kStep);
        EXPECT_NEAR(ScaleX(o), 1.5f, 1e-3f);
        // One step of 10 s covers all the cycles left at once; it must still stop at the last
        // cycle's end and report a single completion.
        world.Step(10.0);
        EXPECT_EQ(ScaleX(o), c.expectedEnd) << c.cycles;
        EXPECT_EQ(completions, 1) << c.cycles;
    }

    World world;
    Handle<SceneObject> o = world.CreateObject("Alert");
    int completions = 0;
    // Without a cycle count the loop is endless.
    Tween::ScaleTo(*o, {2, 2, 2}, 0.5f)->SetLoop(TweenLoop::PingPong).OnComplete([&] {
        ++completions;
    });
    world.StepFrames(45, kStep);  // one and a half cycles: on the way back, halfway
    EXPECT_NEAR(ScaleX(o), 1.5f, 1e-3f);
    // This step spans two billion half-second cycles, so the position has to be worked out from
    // the elapsed time and not by walking through the cycles. Where it lands is left open; only
    // the range is checked.
    world.Step(1e9);
    EXPECT_GE(ScaleX(o), 1.0f);
    EXPECT_LE(ScaleX(o), 2.0f);
    EXPECT_EQ(completions, 0) << "an endless loop never completes";
}

TEST(Tween, DrivesUiPropertiesAndLeavesMissingOnesAlone) {
    World world;
    Handle<SceneObject> o = world.CreateObject("Panel");
    auto image = o->AddComponent<engine::Image>();
    auto rect = o->AddComponent<engine::RectTransform>();
    Tween::FadeTo(*o, 0.25f, 0.5f);
    Tween::MoveAnchored(*o, {30, -60}, 0.5f);
    // The delay of 1 s keeps the colour tween off the image while the first fade is checked. It
    // aims for the alpha that fade ends on, 0.25.
    Tween::ColorTo(*o, {0, 1, 0, 0.25f}, 0.5f)->SetDelay(1.0f);
    world.StepFrames(30, kStep);
    EXPECT_EQ(image->alpha(), 0.25f);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(30, -60));

    auto group = o->AddComponent<engine::CanvasGroup>();  // a group takes the fade from now on
    // With a group on the object the fade goes to the group, so the image's alpha must stay at
    // 0.25 while the group's falls to 0.
    Tween::FadeTo(*o, 0.0f, 0.5f);
    // These 60 frames make 1.5 s in all, just enough for the colour tween's 1 s delay and 0.5 s
    // run.
    world.StepFrames(60, kStep);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->color(), glm::vec4(0, 1, 0, 0.25f));

    Handle<SceneObject> bare = world.CreateObject("Bare");
    int completions = 0;
    Tween::FadeTo(*bare, 0.0f, 0.2f)->OnComplete([&] { ++completions; });
    Tween::MoveAnchored(*bare, {5, 5}, 0.2f);
    world.StepFrames(30, kStep);
    EXPECT_EQ(completions, 1) << "nothing to fade, but the timing still runs";
    // Without a RectTransform the anchored move does nothing; it must not fall back to the local
    // position.
    EXPECT_EQ(bare->transform().localPosition(), glm::vec3(0.0f));
}

TEST(Tween, PausedTimeDoesNotCount) {
    World world;
    Handle<SceneObject> o = world.CreateObject("O");
    Handle<Tween> t = Tween::ScaleTo(*o, {2, 2, 2}, 1.0f);
    world.StepFrames(30, kStep);
    t->Pause();
    EXPECT_TRUE(t->isPaused());
    // The pause lasts two seconds, longer than the whole tween, so time counted by mistake would
    // finish it.
    world.StepFrames(120, kStep);
    EXPECT_NEAR(ScaleX(o), 1.5f, 1e-3f);
    t->Resume();
    // Thirty frames before the pause and 29 after it make 59 of 60; the tween must arrive on the
    // next one, with no frame lost or gained by pausing.
    world.StepFrames(29, kStep);
    EXPECT_LT(ScaleX(o), 2.0f);
    world.Step(kStep);
    EXPECT_EQ(ScaleX(o), 2.0f);
}

}  // namespace
