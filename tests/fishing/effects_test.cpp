/*
 * Checks timed effects by building a small scene, stepping its clock by fixed amounts and
 * comparing the result with values worked out by hand. Bare interpolation sequences run on the
 * scene's runner component, while the widget effects are set up on inactive elements and begin
 * once these are activated. Most steps are multiples of 0.25 s, which binary floating point holds
 * exactly, so frames land right on step boundaries and many results can be compared for equality.
 * Sounds are read back from the null audio backend by clip name, and completion callbacks are
 * counted by a small recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "engine/particle_system.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "fishing/effect_copies.h"
#include "fishing/interpolation.h"
#include "fishing/lock_rotation.h"
#include "fishing/object_spawner_script.h"
#include "fishing/particle_system_auto_kill.h"
#include "fishing/rotate_over_time_script.h"
#include "fishing/ui_effect_color_over_time.h"
#include "fishing/ui_effect_move_around.h"
#include "fishing/ui_effect_move_over_time.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "fishing/ui_effect_scale_up_down.h"
#include "tests/fishing/effect_scene.h"

namespace {

using engine::Handle;
using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;
using fishing_test::EffectScene;

// Counts a completion callback's calls and the transform it was given.
struct Calls {
    int count = 0;
    Transform* last = nullptr;
    // The returned handler keeps a pointer to this object, so the recorder must stay alive and in
    // place for as long as the handler may be called.
    PopupClosedHandler Handler() {
        return [this](Transform& t) {
            ++count;
            last = &t;
        };
    }
};

// Compares each component on its own, so a failure names the axis that is off. The default
// tolerance absorbs float rounding in the blends and rotations.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One of the three straight interpolations, and what it drives.
struct Straight {
    const char* name;
    // Arguments are the start time, the duration in seconds, the start and end values, the
    // transform to drive and the completion handler. The start time is absolute scene time, so a
    // value in the past begins the motion part way through.
    engine::Sequence (*make)(float, float, glm::vec3, glm::vec3, Handle<Transform>,
                             PopupClosedHandler);
    // Reads back the same property that make drives, so that one test body serves each kind.
    glm::vec3 (*read)(const Transform&);
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers in
// the struct.
const Straight kStraight[] = {
    {"local position", &GameManagerScript::InterpolateLocalPositionOverTime,
     [](const Transform& t) { return t.localPosition(); }},
    {"world position", &GameManagerScript::InterpolateWorldPositionOverTime,
     [](const Transform& t) { return t.position(); }},
    {"scale", &GameManagerScript::InterpolateScaleOverTime,
     [](const Transform& t) { return t.localScale(); }},
};

// The callback belongs to the frame after the one that sets the end value: with a 1 s run stepped
// by 0.25 s, the fourth step reaches the end and the fifth calls back.
TEST(InterpolationSequence, ReachesTheEndOnTheLastFrameAndCallsBackOneFrameLater) {
    for (const Straight& kind : kStraight) {
        SCOPED_TRACE(kind.name);
        EffectScene g;
        Handle<SceneObject> parent = g.world.CreateObject("Parent");
        // The offset parent tells local from world position: a local (1, 2, 3) here is (101, 2, 3)
        // in the world, so driving the wrong one would fail.
        parent->transform().SetLocalPosition(glm::vec3(100, 0, 0));
        Handle<SceneObject> fish = g.world.CreateObject("Fish", parent);
        const glm::vec3 from(1, 2, 3);
        const glm::vec3 to(5, 6, 7);
        Calls calls;
        g.runner->StartSequence(
            kind.make(g.Now(), 1.0f, from, to, fish->transform(), calls.Handler()));
        // No frame has passed yet: starting a sequence runs it up to its first wait, so the start
        // value is already in place.
        ExpectVec(kind.read(fish->transform()), from);
        g.Step(0.25);
        ExpectVec(kind.read(fish->transform()), from + (to - from) * 0.25f);
        g.Step(0.25);
        g.Step(0.25);
        g.Step(0.25);
        ExpectVec(kind.read(fish->transform()), to);
        EXPECT_EQ(calls.count, 0);
        g.Step(0.25);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, &fish->transform());
        ExpectVec(kind.read(fish->transform()), to);
        // A further frame shows that the callback fires once and not on each frame after the end.
        g.Step(0.25);
        EXPECT_EQ(calls.count, 1);
    }
}

// When start plus duration is not later than now, the target is left untouched, without even a
// jump to the end value, and the callback runs inside StartSequence. The last case matters because
// comparisons with NaN are false, so a check written as "now has reached the end" would never hold
// and the sequence would not finish.
TEST(InterpolationSequence, TimeAlreadyUpOrNoDurationSetsNothingAndCallsBackAtOnce) {
    const struct {
        const char* name;
        float startOffset;  // added to now
        float seconds;
    } cases[] = {
        {"started long ago", -2.0f, 1.0f},
        {"ends exactly now", -1.0f, 1.0f},
        {"zero seconds", 0.0f, 0.0f},
        {"negative seconds", 0.0f, -1.0f},
        {"not a number", 0.0f, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        for (const Straight& kind : kStraight) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << kind.name);
            EffectScene g;
            // Moves the clock to 0.5 s. The second case then starts at -0.5 and ends at exactly
            // 0.5, the boundary that must count as already up.
            g.Step(0.5);
            Handle<SceneObject> fish = g.world.CreateObject("Fish");
            const glm::vec3 before = kind.read(fish->transform());
            Calls calls;
            g.runner->StartSequence(kind.make(g.Now() + c.startOffset, c.seconds, glm::vec3(9),
                                              glm::vec3(20), fish->transform(), calls.Handler()));
            EXPECT_EQ(calls.count, 1);
            g.Step(0.25);
            EXPECT_EQ(calls.count, 1);
            ExpectVec(kind.read(fish->transform()), before);
        }
    }
}

// The predicate is asked after the first turn has been applied, and a true answer completes the
// sequence in that same call. The start lies 0.25 s back in a 1 s turn of 80 degrees, so the rod
// stops at 20 degrees rather than going on to the end.
TEST(InterpolationSequence, RotationTurnsOnceAndCallsBackAtOnceWhenTheEarlyOutHolds) {
    EffectScene g;
    g.Step(1.0);
    Handle<SceneObject> rod = g.world.CreateObject("Rod");
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = glm::angleAxis(glm::radians(80.0f), glm::vec3(0, 1, 0));
    Calls calls;
    int checks = 0;
    g.runner->StartSequence(GameManagerScript::InterpolateRotationOverTime(
        g.Now() - 0.25f, 1.0f, from, to, rod->transform(), calls.Handler(),
        [&checks](Transform&) { return ++checks > 0; }));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_NEAR(glm::degrees(glm::angle(rod->transform().rotation())), 20.0f, 1e-2f);
    g.Step(0.25);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(calls.count, 1);
}

// With a predicate that is always false the rotation keeps the timing of the straight
// interpolations: 45 degrees at half time, 90 at the end, and the callback one frame later.
TEST(InterpolationSequence, RotationWithoutEarlyOutTurnsAllTheWay) {
    EffectScene g;
    Handle<SceneObject> rod = g.world.CreateObject("Rod");
    const glm::quat to = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    Calls calls;
    g.runner->StartSequence(GameManagerScript::InterpolateRotationOverTime(
        g.Now(), 0.5f, glm::quat(1, 0, 0, 0), to, rod->transform(), calls.Handler(),
        [](Transform&) { return false; }));
    g.Step(0.25);
    EXPECT_NEAR(glm::degrees(glm::angle(rod->transform().rotation())), 45.0f, 1e-2f);
    g.Step(0.25);
    EXPECT_NEAR(glm::degrees(glm::angle(rod->transform().rotation())), 90.0f, 1e-2f);
    EXPECT_EQ(calls.count, 0);
    g.Step(0.25);
    EXPECT_EQ(calls.count, 1);
}

// A sequence cut short must not report completion. Either its target is destroyed or the component
// it runs on is deactivated; in both cases it stops running and the handler stays uncalled.
TEST(InterpolationSequence, EndsQuietlyWhenTheObjectGoesOrItsRunnerStops) {
    for (bool destroyObject : {true, false}) {
        SCOPED_TRACE(destroyObject ? "object destroyed" : "runner deactivated");
        EffectScene g;
        Handle<SceneObject> fish = g.world.CreateObject("Fish");
        Calls calls;
        engine::SequenceHandle running =
            g.runner->StartSequence(GameManagerScript::InterpolateScaleOverTime(
                g.Now(), 1.0f, glm::vec3(1), glm::vec3(2), fish->transform(), calls.Handler()));
        g.Step(0.25);
        if (destroyObject) {
            g.world.Destroy(fish);
        } else {
            g.runner->gameObject().SetActive(false);
        }
        // Eight frames make 2 s, well past the 1 s the sequence would have needed, so a late
        // callback would show up here.
        g.world.StepFrames(8, 0.25);
        EXPECT_FALSE(running.running());
        EXPECT_EQ(calls.count, 0);
        // The value freezes where the last frame left it: a quarter of the way from 1 to 2 is
        // 1.25.
        if (!destroyObject) ExpectVec(fish->transform().localScale(), glm::vec3(1.25f));
    }
}

// Four colours; a program red -> green -> blue in two half-second steps with a sound at each end.
constexpr glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Call this while the element is still inactive, so that the steps are in place when the effect
// wakes. The image is what the effect colours and what ColorOf reads.
Handle<UIEffectColorOverTime> AddColorProgram(Handle<SceneObject> element) {
    element->AddComponent<engine::Image>();
    auto effect = element->AddComponent<UIEffectColorOverTime>();
    effect->colorSteps = {
        {kRed, kGreen, 0.5f, AUDIO_CLIP_HIT_00, AUDIO_CLIP_HIT_01},
        {kGreen, kBlue, 0.5f, AUDIO_CLIP_HIT_02, AUDIO_CLIP_HIT_03},
    };
    return effect;
}

glm::vec4 ColorOf(const Handle<SceneObject>& element) {
    return element->GetComponent<engine::Image>()->color();
}

// Waking applies the first colour but starts neither the clock nor the sounds; that happens on the
// first frame. Unlike the bare sequences, the effect calls back on the very frame its last step
// ends.
TEST(ColorEffect, RunsItsStepsWithSoundsAndCallsBackAfterTheLast) {
    EffectScene g;
    Handle<SceneObject> element = g.Element("Flash");
    Handle<UIEffectColorOverTime> effect = AddColorProgram(element);
    Calls calls;
    effect->onComplete = calls.Handler();
    element->SetActive(true);
    EXPECT_EQ(ColorOf(element), kRed);
    EXPECT_TRUE(g.Sounds().empty());

    g.Step(0.25);  // first frame: the program starts
    EXPECT_EQ(g.Sounds(), std::vector<std::string>{"Hit00"});
    g.Step(0.25);
    // This frame is 0.25 s into a 0.5 s step, so red and green mix evenly to (0.5, 0.5, 0, 1).
    EXPECT_EQ(ColorOf(element), (kRed + kGreen) * 0.5f);
    g.Step(0.25);
    EXPECT_EQ(ColorOf(element), kGreen);
    // One frame both ends the first step and begins the second, so the end sound and the next
    // start sound arrive together, in that order.
    EXPECT_EQ(g.Sounds(), (std::vector<std::string>{"Hit00", "Hit01", "Hit02"}));
    // A single long frame covers the whole second step and must still land exactly on its end
    // colour.
    g.Step(0.5);
    EXPECT_EQ(ColorOf(element), kBlue);
    EXPECT_EQ(g.Sounds(), (std::vector<std::string>{"Hit00", "Hit01", "Hit02", "Hit03"}));
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.last, &element->transform());
    EXPECT_TRUE(effect->stopped);

    // Once stopped, the effect holds its last colour, does not call back again and leaves its
    // element in the scene.
    g.world.StepFrames(4, 0.25);
    EXPECT_EQ(ColorOf(element), kBlue);
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(element);
}

// With this curve the colour stays at its starting red, yet steps, sounds and the callback keep
// their schedule. Three frames give three sounds (first start, first end, second start) and the
// long frame adds the fourth.
TEST(ColorEffect, OtherCurvesKeepTheColourButNotTheTiming) {
    EffectScene g;
    Handle<SceneObject> element = g.Element("Flash");
    Handle<UIEffectColorOverTime> effect = AddColorProgram(element);
    effect->interpolationType = INTERPOLATION_TYPE::SMOOTH_STEP;
    Calls calls;
    effect->onComplete = calls.Handler();
    element->SetActive(true);
    g.world.StepFrames(3, 0.25);
    EXPECT_EQ(g.Sounds().size(), 3u);
    g.Step(0.5);
    EXPECT_EQ(g.Sounds().size(), 4u);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(ColorOf(element), kRed);
}

// Both flags are set in the looping case, which shows that loop takes precedence over
// destroyWhenDone. Without loop the handler is called once and the element is then removed.
TEST(ColorEffect, AfterTheLastStepItLoopsOrRemovesItsElement) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "loop" : "destroy when done");
        EffectScene g;
        Handle<SceneObject> element = g.Element("Flash");
        Handle<UIEffectColorOverTime> effect = AddColorProgram(element);
        effect->loop = loop;
        effect->destroyWhenDone = true;
        Calls calls;
        element->SetActive(true);
        g.Step(0.25);
        // Restarts a program that is already under way and gives it a handler. The clock counts
        // from this call, so the 2 s that follow hold exactly two rounds of 1 s.
        effect->Reset(calls.Handler());
        g.world.StepFrames(8, 0.25);  // two rounds
        EXPECT_EQ(calls.count, loop ? 2 : 1);
        EXPECT_EQ(static_cast<bool>(element), loop);
    }
}

// The flag is a request that the effect picks up on its next frame and clears itself, so a caller
// sets it and need not reset it.
TEST(ColorEffect, RestartRequestStartsAgainFromTheFirstStep) {
    EffectScene g;
    Handle<SceneObject> element = g.Element("Flash");
    Handle<UIEffectColorOverTime> effect = AddColorProgram(element);
    element->SetActive(true);
    // The first frame starts the program and four more take it through its 1 s, so by the sixth it
    // has come to rest.
    g.world.StepFrames(6, 0.25);
    ASSERT_TRUE(effect->stopped);
    effect->restartRequested = true;
    g.Step(0.25);
    EXPECT_FALSE(effect->restartRequested);
    EXPECT_FALSE(effect->stopped);
    // The last sound before the request was Hit03; finding Hit00 at the end of the list proves
    // that the first step really began again.
    EXPECT_EQ(effect->stepIndex, 0);
    EXPECT_EQ(ColorOf(element), kRed);
    EXPECT_EQ(g.Sounds().back(), "Hit00");
}

// An effect that cannot run marks itself invalid, and neither Reset nor a restart request brings
// it to life. Each target starts with a recognisable value, so a stray write would be noticed.
TEST(SteppedEffects, NoStepsOrNoRectangleMeansAnEffectThatDoesNothing) {
    EffectScene g;
    // Holding the effects by their shared base type lets one loop reset and check the different
    // kinds.
    std::vector<Handle<UIEffectSteps>> effects;
    Handle<SceneObject> colour = g.Element("Colour");
    colour->AddComponent<engine::Image>()->SetColor(kGreen);
    effects.push_back(colour->AddComponent<UIEffectColorOverTime>());
    Handle<SceneObject> scale = g.Element("Scale");
    effects.push_back(scale->AddComponent<UIEffectScaleOverTime>());
    Handle<SceneObject> move = g.Element("Move", glm::vec2(30, 40));
    effects.push_back(move->AddComponent<UIEffectMoveOverTime>());
    // Without a rectangle, even a full program is refused.
    Handle<SceneObject> loose = g.world.CreateObject("Loose");
    // This object does not come from Element, so it has to be made inactive by hand before the
    // effect is added and given its steps.
    loose->SetActive(false);
    auto looseEffect = loose->AddComponent<UIEffectScaleOverTime>();
    looseEffect->scaleSteps = {
        {glm::vec2(1), glm::vec2(2), 1.0f, AUDIO_CLIP_TADA, AUDIO_CLIP_NONE}};
    effects.push_back(looseEffect);

    for (Handle<SceneObject> o : {colour, scale, move, loose}) o->SetActive(true);
    for (const auto& effect : effects) effect->Reset();
    g.world.StepFrames(4, 0.25);
    for (const auto& effect : effects) {
        EXPECT_FALSE(effect->effectValid) << effect->gameObject().name();
        effect->restartRequested = true;
        effect->Reset();
    }
    g.Step(0.25);
    EXPECT_EQ(ColorOf(colour), kGreen);
    // A running scale effect writes 0 to z, so a z still at 1 also shows that nothing was written.
    ExpectVec(scale->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(move->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(30, 40));
    ExpectVec(loose->transform().localScale(), glm::vec3(1));
    EXPECT_TRUE(g.Sounds().empty());
}

// Dividing elapsed time by a zero duration would give NaN, which equals nothing and would fail
// these comparisons. Zero and negative lengths both count as finished at once, but only one step
// ends per frame: green on the first, blue on the second.
TEST(SteppedEffects, ZeroLengthStepsFinishOnTheirFirstFrameWithoutNaN) {
    EffectScene g;
    Handle<SceneObject> colour = g.Element("Colour");
    Handle<UIEffectColorOverTime> colourEffect = AddColorProgram(colour);
    colourEffect->colorSteps[0].scaleTime = 0.0f;
    colourEffect->colorSteps[1].scaleTime = -1.0f;
    Handle<SceneObject> move = g.Element("Move");
    auto moveEffect = move->AddComponent<UIEffectMoveOverTime>();
    moveEffect->interpolationType = INTERPOLATION_TYPE::SMOOTH_STEP;
    moveEffect->moveSteps = {{glm::vec2(0), glm::vec2(10, 20), 0.0f}};
    Calls done;
    moveEffect->onComplete = done.Handler();
    colour->SetActive(true);
    move->SetActive(true);

    g.Step(0.25);
    EXPECT_EQ(ColorOf(colour), kGreen);
    EXPECT_EQ(move->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(done.count, 1);
    g.Step(0.25);
    EXPECT_EQ(ColorOf(colour), kBlue);
    EXPECT_TRUE(colourEffect->stopped);
}

// Relative values are added to the scale the element had: steps from 0 to 0.2 on a scale of 1 give
// 1, then 1.1 at half time, then 1.2. The z component becomes 0 because the steps are
// two-dimensional.
TEST(ScaleEffect, RelativeStepsRunFromTheElementsOwnScale) {
    EffectScene g;
    Handle<SceneObject> badge = g.Element("Badge");
    auto effect = badge->AddComponent<UIEffectScaleOverTime>();
    effect->relative = true;
    effect->scaleSteps = {{glm::vec2(0), glm::vec2(0.2f), 1.0f}};
    badge->SetActive(true);
    g.Step(0.25);
    ExpectVec(badge->transform().localScale(), glm::vec3(1, 1, 0));
    g.Step(0.5);
    ExpectVec(badge->transform().localScale(), glm::vec3(1.1f, 1.1f, 0));
    g.Step(0.5);
    ExpectVec(badge->transform().localScale(), glm::vec3(1.2f, 1.2f, 0));
    EXPECT_TRUE(effect->stopped);
}

// A handler passed to Reset is kept from round to round, so a looping effect calls it at the end
// of each one.
TEST(ScaleEffect, ResetWithAHandlerRestartsFromRestAndLoopsKeepTheHandler) {
    EffectScene g;
    Handle<SceneObject> button = g.Element("Button");
    auto effect = button->AddComponent<UIEffectScaleOverTime>();
    effect->loop = true;
    effect->scaleSteps = {{glm::vec2(1), glm::vec2(1.5f), 0.5f, AUDIO_CLIP_SELECT_POPUP_SCALE_UP},
                          {glm::vec2(1.5f), glm::vec2(1), 0.5f}};
    button->SetActive(true);
    // Leaves the button at 1.5, the end of its first step, so the check after Reset sees a real
    // jump back to 1.
    g.world.StepFrames(3, 0.25);
    Calls calls;
    effect->Reset(calls.Handler());
    ExpectVec(button->transform().localScale(), glm::vec3(1, 1, 0));
    g.world.StepFrames(8, 0.25);
    EXPECT_EQ(calls.count, 2);
    const std::vector<std::string> sounds = g.Sounds();
    // The first frame plays the sound once, Reset once more, and each of the two completed rounds
    // starts another, which makes four. The second step has no sound of its own.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SelectPopupScaleUp"), 4);
}

// Waking moves the element to the first step's start, replacing its own (5, 5). A quarter of the
// way the linear curve gives 25 of 100; the smooth one gives t * t * (3 - 2t) = 0.0625 * 2.5 =
// 0.15625, so 15.625.
TEST(MoveEffect, CurvesBetweenTheStepsPositions) {
    const struct {
        INTERPOLATION_TYPE type;
        glm::vec2 quarter;  // a quarter of the way through
    } cases[] = {
        {INTERPOLATION_TYPE::LINEAR, glm::vec2(25, 0)},
        {INTERPOLATION_TYPE::SMOOTH_STEP, glm::vec2(15.625f, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EffectScene g;
        Handle<SceneObject> hint = g.Element("Hint", glm::vec2(5, 5));
        auto effect = hint->AddComponent<UIEffectMoveOverTime>();
        effect->interpolationType = c.type;
        effect->moveSteps = {{glm::vec2(0), glm::vec2(100, 0), 1.0f}};
        hint->SetActive(true);
        EXPECT_EQ(hint->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(0));
        // The first frame only starts the clock; the second brings the effect to 0.25 s.
        g.Step(0.25);
        g.Step(0.25);
        const glm::vec2 at = hint->GetComponent<RectTransform>()->anchoredPosition();
        EXPECT_NEAR(at.x, c.quarter.x, 1e-3f);
        EXPECT_NEAR(at.y, c.quarter.y, 1e-3f);
    }
}

// Direction and length are blended separately. Half way from (2, 0, 0) to (0, 4, 0) the direction
// is at 45 degrees and the length is 3, so each part is 3 / sqrt(2) = sqrt(4.5). A zero vector has
// no direction and falls back to a straight blend, and t is held within 0 to 1.
TEST(SlerpVector, TurnsAlongTheArcAndBlendsTheLength) {
    const struct {
        glm::vec3 a, b;
        float t;
        glm::vec3 expected;
    } cases[] = {
        {{2, 0, 0}, {0, 4, 0}, 0.5f, glm::vec3(std::sqrt(4.5f), std::sqrt(4.5f), 0)},
        {{1, 1, 0}, {1.2f, 1.2f, 0}, 0.5f, {1.1f, 1.1f, 0}},
        {{0, 0, 0}, {3, 0, 0}, 0.5f, {1.5f, 0, 0}},
        {{2, 0, 0}, {0, 4, 0}, 7.0f, {0, 4, 0}},
        {{2, 0, 0}, {0, 4, 0}, -1.0f, {2, 0, 0}},
    };
    for (const auto& c : cases) ExpectVec(SlerpVector(c.a, c.b, c.t), c.expected);
    // Opposite directions still go round, never through a NaN.
    const glm::vec3 half = SlerpVector({1, 0, 0}, {-1, 0, 0}, 0.5f);
    // Between opposite vectors many arcs are possible, so only the length and the right angle to
    // the start are checked, not which way it turns.
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-4f);
    EXPECT_NEAR(half.x, 0.0f, 1e-4f);
}

// The wobble is added to the base scale, by the same amount on x and y, rather than multiplied. It
// runs from the base up to 0.1 above it, here 2.0 to 2.1 on x, and so never goes below the base.
TEST(ScaleUpDown, BreathesBetweenTheBaseAndTheAmplitudeAboutEveryTwoThirdsOfASecond) {
    EffectScene g;
    Handle<SceneObject> badge = g.Element("Badge");
    badge->transform().SetLocalScale(glm::vec3(2, 3, 1));
    auto effect = badge->AddComponent<UIEffectScaleUpDown>();
    effect->effectTarget = badge->GetComponent<RectTransform>();
    badge->SetActive(true);
    // Both start outside the possible range, so the first frame replaces them.
    float low = 10, high = 0;
    std::vector<float> risingThroughMiddle;
    float previous = 0;
    for (int frame = 0; frame < 240; ++frame) {  // 4 s at 60 Hz
        g.Step(1.0 / 60.0);
        const glm::vec3 s = badge->transform().localScale();
        EXPECT_NEAR(s.y - 3.0f, s.x - 2.0f, 1e-5f);
        EXPECT_EQ(s.z, 0.0f);
        low = std::min(low, s.x);
        high = std::max(high, s.x);
        // Records when x rises through 2.05, the middle of its range. The first frame is skipped
        // because previous does not yet hold a measured value.
        if (frame > 0 && previous < 2.05f && s.x >= 2.05f) risingThroughMiddle.push_back(g.Now());
        previous = s.x;
        // The phase has to wrap instead of growing for as long as the effect runs.
        EXPECT_LE(effect->phaseX, 6.283038f);
    }
    EXPECT_NEAR(low, 2.0f, 1e-3f);
    EXPECT_NEAR(high, 2.1f, 1e-3f);
    // Four seconds hold about 6.4 periods of 0.628 s, so at least five rising crossings must be
    // found.
    ASSERT_GE(risingThroughMiddle.size(), 5u);
    for (std::size_t i = 1; i < risingThroughMiddle.size(); ++i) {
        // Crossings are only seen on whole frames, so a gap can be off by one frame, about 0.017
        // s, which the tolerance covers.
        EXPECT_NEAR(risingThroughMiddle[i] - risingThroughMiddle[i - 1], 0.628f, 0.02f);
    }
}

// Each axis follows base + amplitude * sin(speed * time), around the position the element had when
// it woke. After 0.5 s the phases are 0.5 and 1.0, which puts it near (54.79, 63.37).
TEST(MoveAround, DriftsAroundTheStartingPosition) {
    EffectScene g;
    Handle<SceneObject> cloud = g.Element("Cloud", glm::vec2(50, 60));
    auto effect = cloud->AddComponent<UIEffectMoveAround>();
    effect->effectTarget = cloud->GetComponent<RectTransform>();
    effect->amplitudeX = 10;
    effect->amplitudeY = 4;
    effect->speedX = 1;
    effect->speedY = 2;
    cloud->SetActive(true);
    g.Step(0.5);
    const glm::vec2 at = cloud->GetComponent<RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, 50 + 10 * std::sin(0.5f), 1e-4f);
    EXPECT_NEAR(at.y, 60 + 4 * std::sin(1.0f), 1e-4f);
}

// A missing target is allowed: the phases still advance, but the object's own scale and position
// are not used as a substitute.
TEST(Wobbles, WithoutATargetOnlyThePhasesMove) {
    EffectScene g;
    Handle<SceneObject> o = g.Element("Lonely", glm::vec2(7, 8));
    auto scale = o->AddComponent<UIEffectScaleUpDown>();
    auto move = o->AddComponent<UIEffectMoveAround>();
    o->SetActive(true);
    g.Step(0.1);
    EXPECT_GT(scale->phaseX, 0.0f);
    EXPECT_GT(move->phaseX, 0.0f);
    ExpectVec(o->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(o->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(7, 8));
}

// The lock holds the child's world rotation while its parent turns a quarter every 0.25 s. Label
// sits under the inactive wheel, so both wake together with their rotations already set.
TEST(RotationEffects, ASpinningParentLeavesALockedChildAsItWas) {
    EffectScene g;
    Handle<SceneObject> wheel = g.world.CreateObject("Wheel");
    wheel->SetActive(false);
    wheel->AddComponent<RotateOverTimeScript>();
    Handle<SceneObject> label = g.world.CreateObject("Label", wheel);
    label->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
    label->AddComponent<LockRotation>();
    const glm::quat locked = label->transform().rotation();
    wheel->SetActive(true);
    g.Step(0.25);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 90.0f, 1e-2f);
    g.Step(0.25);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 180.0f, 1e-2f);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // equal. Half a turn is a telling moment to check, since a label carried along by the wheel
    // would give 0 here.
    EXPECT_NEAR(std::abs(glm::dot(label->transform().rotation(), locked)), 1.0f, 1e-5f);
}

// The effect ends only when emission and the last particles are both over, so 0.5 s of spraying
// plus a 0.5 s lifetime leaves it alive at 0.5 s and gone by 1.5 s.
TEST(ParticleSystemAutoKill, RemovesOrHidesAFinishedEffectAndLeavesOthersAlone) {
    for (bool deactivateOnly : {false, true}) {
        SCOPED_TRACE(deactivateOnly ? "deactivate" : "destroy");
        EffectScene g;
        Handle<SceneObject> splash = g.world.CreateObject("Splash");
        splash->SetActive(false);
        auto particles = splash->AddComponent<engine::ParticleSystem>();
        particles->SetLoop(false);
        particles->SetDuration(0.5f);
        particles->SetStartLifetime(0.5f);
        splash->AddComponent<ParticleSystemAutoKill>()->deactivateOnly = deactivateOnly;
        Handle<SceneObject> plain = g.world.CreateObject("Plain");
        // Has the component but no particle system, so there is nothing that could finish and the
        // object must stay.
        plain->AddComponent<ParticleSystemAutoKill>();
        splash->SetActive(true);

        g.Step(0.5);
        EXPECT_TRUE(splash && splash->activeSelf());
        g.world.StepFrames(4, 0.25);
        if (deactivateOnly) {
            ASSERT_TRUE(splash);
            EXPECT_FALSE(splash->activeSelf());
        } else {
            EXPECT_FALSE(splash);
        }
        EXPECT_TRUE(plain && plain->activeSelf());
    }
}

// Copies that come to rest are handed out again instead of building new ones. Reuse needs a copy
// that ends by itself; an object that is merely inactive does not qualify.
TEST(EffectCopies, AFinishedSprayIsShownAgainFromItsTemplatesPlaceAndAPlainCopyIsNot) {
    EffectScene g;
    g.world.resources().RegisterTemplate("Fx/Spray", [](SceneObject& root) {
        root.transform().SetPosition({0.0f, 0.02f, 0.0f});
        auto spray = root.AddComponent<engine::ParticleSystem>();
        spray->SetLoop(false);
        spray->SetBurstCount(8);
        spray->SetDuration(0.5f);
        spray->SetStartLifetime(0.5f);
        root.AddComponent<ParticleSystemAutoKill>();
    });
    g.world.resources().RegisterTemplate("Fx/Plain", [](SceneObject&) {});
    EffectCopies copies;
    Handle<SceneObject> first = copies.Show(g.world, "Fx/Spray");
    ASSERT_TRUE(first);
    // Moves the copy away, so that reuse has to put it back at the template's position.
    first->transform().SetPosition({5.0f, 1.0f, 5.0f});
    // While it still sprays, another is a copy of its own.
    Handle<SceneObject> second = copies.Show(g.world, "Fx/Spray");
    EXPECT_NE(second, first);
    // Two seconds outlast the 1 s that a spray needs, so both copies are at rest by now.
    g.world.StepFrames(8, 0.25);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf());  // over: it rests rather than going

    const std::size_t objects = g.world.objectCount();
    Handle<SceneObject> again = copies.Show(g.world, "Fx/Spray");
    EXPECT_TRUE(again == first || again == second);
    // An unchanged object count proves that a resting copy was used and nothing was created.
    EXPECT_EQ(g.world.objectCount(), objects);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), glm::vec3(0.0f, 0.02f, 0.0f));
    EXPECT_TRUE(again->GetComponent<engine::ParticleSystem>()->isPlaying());

    // A copy that never goes by itself is not kept: each one is new.
    Handle<SceneObject> plain = copies.Show(g.world, "Fx/Plain");
    plain->SetActive(false);
    EXPECT_NE(copies.Show(g.world, "Fx/Plain"), plain);
    // An unknown template yields an empty handle.
    EXPECT_FALSE(copies.Show(g.world, "Fx/Unknown"));
}

// The interval is random within its range, so the test checks bounds on count and position instead
// of exact values.
TEST(ObjectSpawner, DropsCopiesOnTheCanvasWithinItsAreaAtItsIntervals) {
    EffectScene g;
    g.world.resources().RegisterTemplate("Effects/Sparkle",
                                         [](SceneObject& root) { RectTransform::Ensure(root); });
    Handle<SceneObject> area = g.Element("SparkleArea", glm::vec2(10, 20));
    area->GetComponent<RectTransform>()->SetSize(glm::vec2(100, 50));
    auto spawner = area->AddComponent<ObjectSpawnerScript>();
    spawner->spawnTemplate = "Effects/Sparkle";
    spawner->spawnIntervalRange = {0.45f, 0.55f};
    area->SetActive(true);

    auto sparkles = [&g] {
        std::vector<Handle<SceneObject>> found;
        for (std::size_t i = 0; i < g.canvas->childCount(); ++i) {
            Handle<SceneObject> child = g.canvas->GetChild(i);
            // Copies carry the last part of the template's path as their name. The exact match
            // keeps SparkleArea, also a child of the canvas, out of the count.
            if (child->name() == "Sparkle") found.push_back(child);
        }
        return found;
    };
    g.Step(0.1);
    EXPECT_EQ(sparkles().size(), 1u);  // the first one at once
    g.world.StepFrames(29, 0.1);       // 3 s in all
    const auto copies = sparkles();
    // After the first copy at 0.1 s, 2.9 s remain. The longest wait, 0.55 s, is noticed on the 0.1
    // s frames after 0.6 s, which allows four more copies; the shortest, 0.45 s, allows at most
    // six more.
    EXPECT_GE(copies.size(), 5u);
    EXPECT_LE(copies.size(), 7u);
    for (const auto& copy : copies) {
        EXPECT_TRUE(copy->activeSelf());
        const glm::vec2 at = copy->GetComponent<RectTransform>()->anchoredPosition();
        // The area reaches half its size to each side of its position: x from -40 to 60 and y from
        // -5 to 45.
        EXPECT_GE(at.x, 10 - 50.0f);
        EXPECT_LE(at.x, 10 + 50.0f);
        EXPECT_GE(at.y, 20 - 25.0f);
        EXPECT_LE(at.y, 20 + 25.0f);
        ExpectVec(copy->transform().localScale(), glm::vec3(1));
    }
    EXPECT_GE(spawner->spawnInterval, 0.45f);
    EXPECT_LE(spawner->spawnInterval, 0.55f);

    // Reset starts a fresh wait. The four frames after it make 0.4 s, less than the shortest
    // interval of 0.45 s, so no copy can be due yet.
    spawner->Reset();
    const std::size_t before = sparkles().size();
    g.world.StepFrames(4, 0.1);
    EXPECT_EQ(sparkles().size(), before);
}

}  // namespace
