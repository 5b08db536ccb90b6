/*
 * Plays clips on a small world and compares the messages a Recorder logs with the events the clip
 * should fire. The usual path is AddState, Play, then World::Step: events fire during the step and
 * land in the log in the order they were sent. Several tests hook the recorder's onMessage to
 * change the animation from inside an event, while its pass is still under way. The last test
 * looks at curves, which move the object and its child instead of sending messages.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/engine/recorder.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::Handle;
using engine::SceneObject;
using engine::World;
using enginetest::Log;
using enginetest::Recorder;

// Sixty steps make a second, so event times can be counted in frames: 0.5 s is 30 steps.
constexpr double kStep = 1.0 / 60.0;

// A clip of `length` with events at the given times, named after their times' order.
AnimationClip Clip(float length, std::vector<std::pair<float, std::string>> events,
                   bool loop = false) {
    AnimationClip clip;
    clip.length = length;
    clip.loop = loop;
    // The empty third field is the event's argument; a test that needs one sets it on the clip
    // afterwards.
    for (auto& [time, name] : events) clip.events.push_back({time, name, {}});
    return clip;
}

// Members are initialised in the order they are declared: the object needs the world, and the
// recorder takes the log's address. A copy would leave its recorder writing to the first log, so
// tests build one in place.
struct Animated {
    World world;
    Log log;
    Handle<SceneObject> object = world.CreateObject("Popup");
    Handle<Recorder> recorder = object->AddComponent<Recorder>(
        &log, std::vector<std::string>{"Start", "Middle", "End", "Other", "WordIn"});
    Handle<Animation> animation = object->AddComponent<Animation>();
};

TEST(Animation, FiresEventsInTimeOrderAsPlaybackReachesThem) {
    Animated a;
    // Listed out of order on purpose, as playback has to sort them.
    AnimationClip clip = Clip(1.0f, {{1.0f, "End"}, {0.0f, "Start"}, {0.5f, "Middle"}});
    // Index 2 is "Middle" in the order written here. The argument then shows up in the log as
    // "Middle(5)".
    clip.events[2].arg = 5;
    a.animation->AddState("Open", clip);
    ASSERT_TRUE(a.animation->Play("Open"));
    EXPECT_TRUE(a.log.empty()) << "events fire in the frame's update, not inside Play";
    a.world.Step(kStep);
    EXPECT_EQ(a.log, (Log{"Start"}));
    // With the first step this makes 29 of the 30 frames before "Middle" is due.
    a.world.StepFrames(28, kStep);
    EXPECT_EQ(a.log.size(), 1u);
    a.world.Step(kStep);  // 30/60 s
    EXPECT_EQ(a.log, (Log{"Start", "Middle(5)"}));
    a.world.StepFrames(29, kStep);
    EXPECT_TRUE(a.animation->isPlaying());
    a.world.Step(kStep);  // one second exactly
    EXPECT_EQ(a.log, (Log{"Start", "Middle(5)", "End"}));
    EXPECT_FALSE(a.animation->isPlaying());
    EXPECT_EQ(a.animation->normalizedTime(), 1.0f);
    // A finished clip must stay silent, so another second adds nothing.
    a.world.StepFrames(60, kStep);
    EXPECT_EQ(a.log.size(), 3u);
}

TEST(Animation, TheEndEventFiresOnABigStepAndOnAZeroLengthClip) {
    struct Case {
        const char* what;
        AnimationClip clip;
        double step;
    };
    const Case cases[] = {
        {"one frame jumps far past the end",
         Clip(0.5f, {{0.5f, "End"}, {0.1f, "Start"}, {0.3f, "Middle"}}), 10.0},
        {"a clip of length 0", Clip(0.0f, {{0.0f, "Start"}, {0.0f, "Middle"}, {0.0f, "End"}}),
         kStep},
        {"a zero step on a clip of length 0",
         Clip(0.0f, {{0.0f, "Start"}, {0.0f, "Middle"}, {0.0f, "End"}}), 0.0},
        {"event times beyond the clip are brought inside",
         Clip(0.5f, {{-1.0f, "Start"}, {0.2f, "Middle"}, {7.0f, "End"}}), 10.0},
    };
    // A new world for each case keeps the logs apart.
    for (const Case& c : cases) {
        Animated a;
        a.animation->AddState("Hit", c.clip);
        a.animation->Play("Hit");
        a.world.Step(c.step);
        // The first case needs sorting by time within a single step. In the zero-length cases all
        // three events share time 0 and keep the order they were given. In the last, -1 is brought
        // to 0 and 7 to 0.5, so both still fire.
        EXPECT_EQ(a.log, (Log{"Start", "Middle", "End"})) << c.what;
        EXPECT_FALSE(a.animation->isPlaying()) << c.what;
        a.world.StepFrames(5, kStep);
        EXPECT_EQ(a.log.size(), 3u) << c.what << ": each event once";
    }
}

TEST(Animation, PlayingAnotherStateDropsTheOldOnesLaterEvents) {
    Animated a;
    a.animation->AddState("Open", Clip(1.0f, {{0.0f, "Start"}, {1.0f, "End"}}));
    a.animation->AddState("Close", Clip(0.5f, {{0.5f, "Other"}}));
    a.animation->Play("Open");
    // Half a second in, "Start" has fired and "End" at 1 s is still waiting.
    a.world.StepFrames(30, kStep);
    a.animation->Play("Close");
    EXPECT_EQ(a.animation->currentState(), "Close");
    // Two seconds would be plenty for the old "End" to appear if it were still pending.
    a.world.StepFrames(120, kStep);
    EXPECT_EQ(a.log, (Log{"Start", "Other"}));

    // The same from inside an event handler: the rest of that pass does not fire, even when the
    // frame step has already gone past it.
    Animated b;
    b.animation->AddState("Open", Clip(1.0f, {{0.1f, "Start"}, {0.2f, "Middle"}, {0.9f, "End"}}));
    b.animation->AddState("Close", Clip(1.0f, {{0.0f, "Other"}}));
    b.recorder->onMessage = [&b](const std::string& name) {
        if (name == "Start") b.animation->Play("Close");
    };
    b.animation->Play("Open");
    // Five seconds cover all the events of "Open", but the handler of "Start" switches state, so
    // "Middle" and "End" must not follow.
    b.world.Step(5.0);
    EXPECT_EQ(b.log, (Log{"Start"}));
    // "Other" sits at time 0 of the new state and fires on the next step, not in what was left of
    // the long one.
    b.world.Step(kStep);
    EXPECT_EQ(b.log, (Log{"Start", "Other"}));
}

TEST(Animation, AHandlerThatHidesOrStopsItsObjectEndsThePass) {
    struct Case {
        const char* what;
        std::function<void(Animated&)> inHandler;
    };
    const Case cases[] = {
        {"hides the object", [](Animated& a) { a.object->SetActive(false); }},
        {"stops the animation", [](Animated& a) { a.animation->Stop(); }},
        {"disables the animation", [](Animated& a) { a.animation->SetEnabled(false); }},
        {"destroys the object and so",
         [](Animated& a) {
             // Stop is called through the handle after Destroy, so the component has to remain
             // usable until the handler is done.
             a.world.Destroy(a.object);
             a.animation->Stop();
         }},
    };
    for (const Case& c : cases) {
        Animated a;
        a.animation->AddState("Fly", Clip(1.0f, {{0.2f, "Middle"}, {1.0f, "End"}}));
        a.recorder->onMessage = [&](const std::string& name) {
            if (name == "Middle") c.inHandler(a);
        };
        a.animation->Play("Fly");
        // One long step passes both events, so "End" would be logged at once if the pass went on
        // after the handler.
        a.world.Step(5.0);
        EXPECT_EQ(a.log, (Log{"Middle"})) << c.what;
    }
}

TEST(Animation, PlayFromAPointSkipsWhatLiesBefore) {
    Animated a;
    a.animation->AddState("Swing", Clip(1.0f, {{0.0f, "Start"}, {0.5f, "Middle"}, {1.0f, "End"}}));
    EXPECT_FALSE(a.animation->Play("Missing"));
    EXPECT_TRUE(a.animation->currentState().empty());

    // Starting at 0.5 leaves "Start" at 0 behind, and it never fires in this play.
    a.animation->Play("Swing", 0.5f);
    EXPECT_FLOAT_EQ(a.animation->time(), 0.5f);
    a.world.Step(kStep);
    EXPECT_EQ(a.log, (Log{"Middle"})) << "an event right at the starting point still fires";

    a.log.clear();
    a.animation->Play("Swing", 1.0f);  // already at its end: the end is reached
    a.world.Step(kStep);
    EXPECT_EQ(a.log, (Log{"End"}));
    EXPECT_FALSE(a.animation->Play("Missing"));
    EXPECT_EQ(a.animation->currentState(), "Swing") << "an unknown state changes nothing";
}

TEST(Animation, LoopingClipsFireEachPassAndBigStepsAreBounded) {
    Animated a;
    a.animation->AddState("Nibble", Clip(0.5f, {{0.0f, "Start"}, {0.5f, "End"}}, true));
    a.animation->Play("Nibble");
    a.world.StepFrames(60, kStep);
    // One second is two passes. "End" of one pass and "Start" of the next fall in the same step,
    // so the log finishes with the "Start" of a third pass.
    EXPECT_EQ(a.log, (Log{"Start", "End", "Start", "End", "Start"}));
    EXPECT_TRUE(a.animation->isPlaying());

    a.log.clear();
    a.world.Step(1e7);  // twenty million passes in one frame: bounded, and still going
    // "End" fires once a pass, so counting it gives the number of passes the frame ran.
    EXPECT_EQ(enginetest::Only(a.log, "End").size(),
              static_cast<std::size_t>(Animation::kMaxPassesPerFrame));
    EXPECT_TRUE(a.animation->isPlaying());
    // The time has to be back inside the clip even though the step was cut short.
    EXPECT_LT(a.animation->time(), 0.5f);
}

TEST(Animation, TheDefaultStatePlaysEachTimeTheObjectIsShown) {
    World world;
    Log log;
    Handle<SceneObject> banner = world.CreateObject("Banner");
    // Hidden before the components are added, so the default state waits for the first showing.
    banner->SetActive(false);
    banner->AddComponent<Recorder>(&log, std::vector<std::string>{"Start", "End"});
    auto animation = banner->AddComponent<Animation>();
    animation->AddState("Show", Clip(0.5f, {{0.0f, "Start"}, {0.5f, "End"}}));
    animation->SetDefaultState("Show");

    banner->SetActive(true);
    // Ten frames are about 0.17 s: past "Start", well before "End" at 0.5 s.
    world.StepFrames(10, kStep);
    banner->SetActive(false);  // hidden halfway: paused
    // Long enough to reach "End" three times over if time ran on while hidden.
    world.StepFrames(100, kStep);
    EXPECT_EQ(log, (Log{"Start"}));
    banner->SetActive(true);  // shown again: from the start
    // Exactly 0.5 s, which reaches "End" only if playback began again from 0.
    world.StepFrames(30, kStep);
    EXPECT_EQ(log, (Log{"Start", "Start", "End"}));

    // A disabled animation waits; enabling it plays the default state (a fly-away switched on).
    log.clear();
    animation->SetEnabled(false);
    world.StepFrames(100, kStep);
    EXPECT_TRUE(log.empty());
    animation->SetEnabled(true);
    world.StepFrames(30, kStep);
    EXPECT_EQ(log, (Log{"Start", "End"}));
}

TEST(Animation, RewindArmsTheEventsAgainAndPlayRestartsTheState) {
    Animated a;
    a.animation->AddState("Recoil", Clip(0.25f, {{0.25f, "End"}}));
    a.recorder->onMessage = [&a](const std::string& name) {
        if (name == "End") a.animation->Rewind();  // rewound at its own end, as a bobber does
    };
    a.animation->Play("Recoil");
    // Twice the clip's length. A single "End" shows that rewinding resets the time without
    // starting playback again.
    a.world.StepFrames(30, kStep);
    EXPECT_EQ(a.log, (Log{"End"}));
    EXPECT_EQ(a.animation->time(), 0.0f);
    EXPECT_FALSE(a.animation->isPlaying());
    // Without a name, Play starts the current state again, and 15 frames are its full 0.25 s.
    EXPECT_TRUE(a.animation->Play());
    a.world.StepFrames(15, kStep);
    EXPECT_EQ(a.log, (Log{"End", "End"}));

    // Negative speeds become 0, so a clip can't run backwards.
    a.animation->SetSpeed(-3.0f);
    EXPECT_EQ(a.animation->speed(), 0.0f);
    a.animation->SetSpeed(0.5f);
    a.animation->Play();
    // At half speed 15 frames advance 0.125 s of the 0.25 s clip; the next 15 reach "End".
    a.world.StepFrames(15, kStep);
    EXPECT_EQ(a.log.size(), 2u) << "half speed: halfway";
    a.world.StepFrames(15, kStep);
    EXPECT_EQ(a.log.size(), 3u);
}

TEST(Animation, CurvesDriveTheObjectAndItsChildren) {
    Animated a;
    Handle<SceneObject> icon = a.world.CreateObject("Icon", a.object);
    AnimationClip clip;
    clip.length = 1.0f;
    // An empty path drives the animated object itself, and "Icon" finds the child by name.
    clip.curves.push_back({"",
                           engine::AnimatedProperty::LocalScale,
                           {{1.0f, {2, 2, 2, 0}}, {0.0f, {0, 0, 0, 0}}}});  // sorted on adding
    clip.curves.push_back({"Icon",
                           engine::AnimatedProperty::LocalPosition,
                           {{0.5f, {10, 0, 0, 0}}, {1.0f, {10, 20, 0, 0}}}});
    // No child has this name, so the curve must be passed over without disturbing the others.
    clip.curves.push_back({"Missing", engine::AnimatedProperty::LocalScale, {{0, {5, 5, 5, 0}}}});
    a.animation->AddState("Pop", clip);
    a.animation->Play("Pop");
    // Unlike events, the pose at the starting time is applied inside Play, before any step.
    EXPECT_EQ(a.object->transform().localScale(), glm::vec3(0.0f)) << "posed at once";
    a.world.StepFrames(15, kStep);
    // After 0.25 s the scale is a quarter of the way from 0 to 2, so 0.5.
    EXPECT_NEAR(a.object->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(icon->transform().localPosition(), glm::vec3(10, 0, 0))
        << "held before its first key";
    // Sixty frames in all, so both curves stand on their last keys.
    a.world.StepFrames(45, kStep);
    EXPECT_EQ(a.object->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(icon->transform().localPosition(), glm::vec3(10, 20, 0));
}

}  // namespace
