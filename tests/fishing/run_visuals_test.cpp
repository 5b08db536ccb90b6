// What the run shows around its states: the dive below the water and the way back up, the strike
// fish's rush and its line, the exclamations, the meters' panels and the hook set's shake.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "core/fishing_screen_names.h"
#include "engine/camera.h"
#include "engine/line_renderer.h"
#include "engine/renderer.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "fishing/ui_effect_color_over_time.h"
#include "tests/fishing/fishing_game.h"

namespace {

using fishing_test::FishingGame;
using Name = FishingScreenName;
using Obj = engine::Handle<engine::SceneObject>;

// An empty handle counts as off. Otherwise the object's own active flag and its Camera's enabled
// flag must both be set, and the object must carry a Camera because the component is read without
// a check.
bool IsOn(const Obj& camera) {
    return camera && camera->activeSelf() && camera->GetComponent<engine::Camera>()->enabled();
}

// The lake with the run's pieces a scene gives it: an underwater camera, a root for the world
// below the water with the fish, its marks and lines, and the meters' parts on the canvas.
class RunGame : public FishingGame {
  public:
    // The order matters: the pieces are made first, then FindRunScenePieces looks them up and
    // takes the meter widths from the frames, and last a fish is put on target. A piece added
    // later needs another FindRunScenePieces call, as the cast line's test makes.
    RunGame() {
        // Sets the object's active flag and the camera's enabled flag together, so that IsOn
        // starts from a pair that agrees.
        auto camera = [this](const std::string& name, bool on) {
            Obj object = world.CreateObject(name);
            object->AddComponent<engine::Camera>()->SetEnabled(on);
            object->SetActive(on);
            return object;
        };
        if (!manager->mainCamera) manager->mainCamera = camera("MainCamera", true);
        manager->underwaterCamera = camera("UnderwaterCamera", false);
        manager->underwaterCamera->transform().SetPosition({0.0f, -6.0f, 10.0f});
        below = world.CreateObject("UnderwaterRoot");
        manager->underwaterRoot = below;
        // The two marks span x from -10 to 10 at the same height and depth. An aim straight ahead
        // therefore ends at x = (-10 + 10) / 2 = 0, which gives the (0, -6, 10) the dive test
        // expects.
        Add(Name::DiveLeftMarker, below, {-10.0f, -6.0f, 10.0f});
        Add(Name::DiveRightMarker, below, {10.0f, -6.0f, 10.0f});
        // The species' bodies hang from this one object. The run moves the fish as a whole and
        // chooses its look by switching a body on.
        Obj fish = Add(Name::UnderwaterFish, below, {0.0f, -7.0f, 30.0f});
        for (Name body : {Name::StandardBody, Name::PeacockBody, Name::StripedBody}) {
            Obj made = Add(body, fish, {});
            made->AddComponent<engine::Renderer>()->SetShape(engine::RenderShape::Box);
            // The three sides differ, so a copy of the fish that loses or mixes up its scale shows
            // up in the escaped fish's test.
            made->transform().SetLocalScale({0.25f, 0.3f, 0.8f});
            // All bodies start hidden, so a body seen later was switched on by the run.
            made->SetActive(false);
        }
        // The hook lies at z = 15 and the fish at z = 30, which leaves the rush a distance to
        // cover.
        Add(Name::HookPoint, below, {0.0f, -6.0f, 15.0f});
        Add(Name::LineEnd, below, {0.0f, -1.0f, 24.0f});
        for (Name line : {Name::StrikeLine, Name::FightLine}) {
            Add(line, below, {})->AddComponent<engine::LineRenderer>()->SetPositionCount(2);
        }
        Obj canvas = world.CreateObject("MeterCanvas");
        // Each meter part gets the same small rect here. The two frames are given their real
        // widths further down, before the manager reads them.
        for (Name part :
             {Name::HookSetFrame, Name::HookSetBar, Name::FirstZoneBar, Name::FirstZoneLeftEdge,
              Name::FirstZoneRightEdge, Name::FirstZonePerfectMarker, Name::SecondZoneBar,
              Name::SecondZoneLeftEdge, Name::SecondZoneRightEdge, Name::SecondZonePerfectMarker,
              Name::FirstTapMarker, Name::FightFrame, Name::FightSafeBar, Name::FightLeftEdge,
              Name::FightRightEdge, Name::FightMeterMarker}) {
            engine::RectTransform::Ensure(*Add(part, canvas, {}))->SetSize({10.0f, 40.0f});
        }
        for (Name zone : {Name::FirstZoneBar, Name::SecondZoneBar}) {
            Screen(zone)->AddComponent<UIEffectColorOverTime>()->colorSteps.resize(1);
        }
        // The frames differ in width, 320 against 300, so a panel measured against the other one's
        // frame would give wrong numbers in the meter tests.
        Rect(Name::HookSetFrame)->SetSize({320.0f, 40.0f});
        Rect(Name::FightFrame)->SetSize({300.0f, 40.0f});
        for (Name text : {Name::StrikeText, Name::EpicText, Name::GiantText, Name::PerfectText}) {
            Add(text, canvas, {})->AddComponent<engine::Text>();
            Screen(text)->SetActive(false);
        }
        Add(Name::PerfectOrbIcon, canvas, {})->SetActive(false);
        manager->FindRunScenePieces();
        FishOnTarget(true);
    }

    // The object takes the name the screen looks it up by, so Screen finds it afterwards. The
    // place is a position in the world, not relative to the parent, and an empty parent makes a
    // root object.
    Obj Add(Name name, const Obj& parent, glm::vec3 place) {
        Obj object = world.CreateObject(FishingScreenObjectName(name), parent);
        object->transform().SetPosition(place);
        return object;
    }
    Obj Screen(Name name) const { return FindFishingScreenObject(world, name); }
    // Works for parts that exist and were given a RectTransform; neither step is checked.
    engine::Handle<engine::RectTransform> Rect(Name name) const {
        return Screen(name)->GetComponent<engine::RectTransform>();
    }

    // A cast that found its fish and came down on the water.
    void Strike() {
        // Skips the cast: the target and the flag a cast would leave are set by hand. The one
        // frame then takes the run from STRIKE_INIT to STRIKE_RUN, so callers start with the dive
        // already begun.
        manager->targetFish = fish;
        manager->castHadTarget = true;
        GameManagerScript::gameState = GAME_STATE_STRIKE_INIT;
        Frames(1);
    }

    Obj below;
};

TEST(RunViews, TheStrikeDivesBelowTheWaterAndTheNextAttemptComesBackUp) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    // The rest pose and the lake's fog are read before the strike, because the dive changes what
    // is on view and they are the values to come back to.
    const glm::vec3 restPosition = GameManagerScript::session->cameraRestPosition;
    const float lakeFogEnd = g.world.renderSettings().fogEndDistance;
    g.Strike();
    ASSERT_EQ(GameManagerScript::gameState, GAME_STATE_STRIKE_RUN);
    EXPECT_TRUE(IsOn(m.underwaterCamera));
    EXPECT_FALSE(IsOn(m.mainCamera));
    EXPECT_TRUE(m.underwaterRoot->activeSelf());
    EXPECT_FLOAT_EQ(g.world.renderSettings().fogEndDistance, 80.0f);
    // The dive ends where the aim put the lure: straight ahead lands halfway between the marks.
    g.Frames(4);
    EXPECT_LT(
        glm::distance(m.underwaterCamera->transform().position(), glm::vec3(0.0f, -6.0f, 10.0f)),
        1e-4f);

    // Whatever the attempt's end, the next one starts above the water at the rest pose.
    m.mainCamera->transform().SetLocalPosition(restPosition + glm::vec3(0.0f, -5.0f, 30.0f));
    // The camera was pushed off its rest pose just before, so the position check below fails
    // unless this state really puts it back.
    GameManagerScript::gameState = GAME_STATE_FISHING_INIT;
    g.Frames(1);
    EXPECT_TRUE(IsOn(m.mainCamera));
    EXPECT_FALSE(IsOn(m.underwaterCamera));
    EXPECT_FALSE(m.underwaterRoot->activeSelf());
    EXPECT_FLOAT_EQ(g.world.renderSettings().fogEndDistance, lakeFogEnd);
    EXPECT_EQ(m.mainCamera->transform().localPosition(), restPosition);
}

TEST(RunCast, TheLineRunsFromTheRodTipToTheFlyingLureAndGoesWhenItLands) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    // The tip hangs from the main camera, so moving the camera below moves the tip in the world
    // too, and the line has to follow that world position.
    Obj tip = g.Add(Name::RodTip, m.mainCamera, {});
    tip->transform().SetLocalPosition({0.5f, -1.0f, 2.0f});
    m.lure = g.Add(Name::Lure, {}, {0.5f, 6.0f, -17.0f});
    Obj castLine = g.Add(Name::CastLine, {}, {});
    castLine->AddComponent<engine::LineRenderer>()->SetPositionCount(2);
    castLine->SetActive(false);
    m.mainCamera->transform().SetPosition({0.0f, 8.0f, -20.0f});
    // The constructor's lookup ran before the lure, the tip and the cast line existed, so the
    // pieces are looked up again.
    m.FindRunScenePieces();
    auto line = castLine->GetComponent<engine::LineRenderer>();

    m.ButtonPressedCast();
    ASSERT_TRUE(g.RunUntil(GAME_STATE_CAST_RUN, 5));
    g.Frames(1);
    // Checked again because a short cast could have landed in the extra frame, and the line would
    // then rightly be gone.
    ASSERT_EQ(GameManagerScript::gameState, GAME_STATE_CAST_RUN);
    EXPECT_TRUE(castLine->activeSelf());
    EXPECT_EQ(line->GetPosition(0), tip->transform().position());
    EXPECT_EQ(line->GetPosition(1), m.lure->transform().position());

    // Down on the water, whether a fish takes the lure or not.
    for (int frame = 0; frame < 60 && GameManagerScript::gameState == GAME_STATE_CAST_RUN;
         ++frame) {
        g.Frames(1);
    }
    // The loop gives up after 60 frames, so a cast that never lands fails here instead of hanging
    // the test.
    ASSERT_NE(GameManagerScript::gameState, GAME_STATE_CAST_RUN);
    EXPECT_FALSE(castLine->activeSelf());
    // Both ends are cleared as well as the object hidden, so no stretch of the last cast is left
    // in the line.
    EXPECT_EQ(line->GetPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(line->GetPosition(1), glm::vec3(0.0f));
}

TEST(RunStrike, TheFishRushesToTheHookAlongTheLineThenTheLineEndGoes) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    g.Strike();
    const glm::vec3 start = m.fishStartPoint;
    const glm::vec3 hook = g.Screen(Name::HookPoint)->transform().position();
    // If the start were already the hook, finding the fish there at the end would prove nothing.
    EXPECT_NE(start, hook);
    auto line = g.Screen(Name::StrikeLine);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(line->GetComponent<engine::LineRenderer>()->GetPosition(0), hook);
    // Dive, a second's wait, the rush: then the strike is over with the fish at the hook.
    ASSERT_TRUE(g.RunUntil(GAME_STATE_SET_HOOK_INIT, 20));
    EXPECT_LT(glm::distance(m.underwaterFish->transform().position(), hook), 1e-4f);
    EXPECT_FALSE(g.Screen(Name::LineEnd)->activeSelf());
    // Only the body of the species is shown.
    EXPECT_TRUE(g.Screen(Name::StandardBody)->activeSelf());
    EXPECT_FALSE(g.Screen(Name::PeacockBody)->activeSelf());
    EXPECT_FALSE(g.Screen(Name::StripedBody)->activeSelf());
}

TEST(RunTexts, TheStrikeExclaimsOnlyForAGiantAnEpicOrAnAlbino) {
    const struct {
        const char* what;
        bool giant;
        bool epic;
        int albino;
        bool giantText;
        bool epicText;
    } cases[] = {
        {"plain", false, false, 0, false, false},
        {"giant", true, false, 0, true, false},
        {"epic", false, true, 0, false, true},
        {"albino", false, false, 1, true, false},
    };
    // Each case gets a game of its own, so a text left on by one case cannot pass for the next
    // one's.
    for (const auto& c : cases) {
        RunGame g;
        g.fish->isGiant = c.giant;
        g.fish->isEpic = c.epic;
        g.Strike();
        // An albino borrows the giant's text without being a giant, as the last row shows. The
        // flag goes on after the strike has begun and has to be there by the time the text is
        // chosen.
        g.manager->albinoFish = c.albino;
        ASSERT_TRUE(g.RunUntil(GAME_STATE_STRIKE_CLEANUP, 20)) << c.what;
        EXPECT_EQ(g.Screen(Name::GiantText)->activeSelf(), c.giantText) << c.what;
        EXPECT_EQ(g.Screen(Name::EpicText)->activeSelf(), c.epicText) << c.what;
        EXPECT_FALSE(g.Screen(Name::StrikeText)->activeSelf()) << c.what;
    }
}

TEST(RunTexts, TheGiantAndPerfectTextsSayWhatHappened) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    auto text = [&g](Name name) { return g.Screen(name)->GetComponent<engine::Text>()->text(); };
    m.albinoFish = 1;
    m.OnGiantTextShow();
    // The albino text goes ahead of the giants' list. Without the albino flag the text may be
    // whichever entry of that list was picked, so the check below looks for membership and not for
    // one wording.
    EXPECT_EQ(text(Name::GiantText), "ALBINO\nBASS!");
    m.albinoFish = 0;
    m.OnGiantTextShow();
    EXPECT_NE(
        std::find(m.giantExclamations.begin(), m.giantExclamations.end(), text(Name::GiantText)),
        m.giantExclamations.end());

    // The orb needs both two perfects and the award: one perfect with the award shows none, and
    // neither do two without it.
    const struct {
        int perfects;
        bool award;
        const char* shown;
        bool orb;
    } perfects[] = {
        {0, true, "", false},
        {1, true, "PERFECT\nHOOKSET!", false},
        {2, false, "DOUBLE\nPERFECT!", false},
        {2, true, "DOUBLE\nPERFECT!", true},
    };
    for (const auto& c : perfects) {
        // Cleared for each row, so the text read afterwards comes from this row's call. With no
        // perfects it has to stay empty.
        g.Screen(Name::PerfectText)->GetComponent<engine::Text>()->SetText("");
        m.perfectCount = c.perfects;
        m.perfectAnglerAward = c.award;
        m.OnPerfectTextShow();
        EXPECT_EQ(text(Name::PerfectText), c.shown) << c.perfects;
        EXPECT_EQ(g.Screen(Name::PerfectOrbIcon)->activeSelf(), c.orb) << c.perfects;
        m.OnPerfectTextDone();
        EXPECT_FALSE(g.Screen(Name::PerfectOrbIcon)->activeSelf());
    }
}

// Anchored x is in the meter's own units, so it can be compared directly with the layout's edges
// and the marker's value.
float X(const RunGame& g, Name name) {
    return g.Rect(name)->anchoredPosition().x;
}

TEST(RunMeters, TheHookSetPanelShowsTheZonesTheBarAndTheFirstTap) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    GameManagerScript::gameState = GAME_STATE_SET_HOOK_INIT;
    g.Frames(1);
    ASSERT_EQ(GameManagerScript::gameState, GAME_STATE_SET_HOOK_RUN);
    // The meter is as wide as the scene's frame.
    EXPECT_FLOAT_EQ(m.hookMeterWidth, 320.0f);
    const HookSetLayout& layout = m.hookSetLayout;
    EXPECT_FLOAT_EQ(X(g, Name::FirstZoneLeftEdge), layout.first.left);
    EXPECT_FLOAT_EQ(X(g, Name::FirstZoneRightEdge), layout.first.right);
    EXPECT_FLOAT_EQ(X(g, Name::FirstZonePerfectMarker), layout.first.perfect);
    EXPECT_FLOAT_EQ(g.Rect(Name::FirstZoneBar)->size().x, layout.first.right - layout.first.left);
    EXPECT_FLOAT_EQ(X(g, Name::SecondZoneRightEdge), layout.second.right);
    // The second zone's left edge waits until the first tap has hit; then the two left edges
    // change places.
    EXPECT_FALSE(g.Screen(Name::SecondZoneLeftEdge)->activeSelf());
    EXPECT_FALSE(g.Screen(Name::FirstTapMarker)->activeSelf());
    // The scene may have no hook area at all; if there is one, it has to be showing.
    EXPECT_TRUE(m.setHookArea == nullptr || m.setHookArea->activeSelf());
    // Each zone's flash waits for its hit.
    const auto flash = [&g](Name zone) {
        return g.Screen(zone)->GetComponent<UIEffectColorOverTime>()->enabled();
    };
    EXPECT_FALSE(flash(Name::FirstZoneBar));
    EXPECT_FALSE(flash(Name::SecondZoneBar));

    // Moves the phase's start far into the past, so any wait at its beginning is over and the bar
    // grows within the three frames.
    m.phaseStartTime = -100.0f;
    g.Frames(3);
    EXPECT_GT(m.hookBarWidth, 0.0f);
    EXPECT_FLOAT_EQ(g.Rect(Name::HookSetBar)->size().x, m.hookBarWidth);

    // Puts the bar in the middle of the first zone, so the tap hits wherever the layout happened
    // to place that zone.
    m.hookBarWidth = (layout.first.left + layout.first.right) * 0.5f;
    // Kept aside because the tap marker must show the width at the press, not where the bar has
    // gone since.
    const float tapped = m.hookBarWidth;
    g.Tap();
    ASSERT_EQ(m.setHookMeterPhase, 1);
    EXPECT_TRUE(g.Screen(Name::FirstTapMarker)->activeSelf());
    EXPECT_FLOAT_EQ(X(g, Name::FirstTapMarker), tapped);
    EXPECT_FALSE(g.Screen(Name::FirstZoneLeftEdge)->activeSelf());
    EXPECT_TRUE(g.Screen(Name::SecondZoneLeftEdge)->activeSelf());
    EXPECT_TRUE(g.Screen(Name::SecondZoneBar)->activeSelf());
    EXPECT_TRUE(flash(Name::FirstZoneBar));
    EXPECT_FALSE(flash(Name::SecondZoneBar));
}

TEST(RunMeters, AFrameWithoutAWidthLeavesTheMeterItsOwn) {
    // A meter 0 wide would end every hook set before the first tap.
    FishingGame g;
    // This frame is a bare object with no rect set up, unlike the one RunGame makes, so it has no
    // width to offer.
    g.world.CreateObject(FishingScreenObjectName(Name::HookSetFrame));
    const float own = g.manager->hookMeterWidth;
    g.manager->FindRunScenePieces();
    EXPECT_FLOAT_EQ(g.manager->hookMeterWidth, own);
    EXPECT_GT(own, 0.0f);
}

TEST(RunMeters, ABeginnersLostFightPutsTheFishBackOnTheHookForTheRetry) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    // The retry belongs to a player who has not yet caught the first fish, so that tutorial step
    // is marked as not done.
    FishingGame::Profile().tutorialDone[static_cast<std::size_t>(
        FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_CAUGHT_FIRST_FISH)] = false;
    // The fish is moved far from the hook first, so ending up at the hook point shows that the
    // retry brought it back.
    m.underwaterFish->transform().SetPosition({30.0f, -9.0f, 50.0f});
    m.phaseSucceeded = false;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_CLEANUP;
    g.Frames(1);
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_SET_HOOK_INIT);
    EXPECT_EQ(m.underwaterFish->transform().position(),
              g.Screen(Name::HookPoint)->transform().position());
}

TEST(RunMeters, TheFightPanelPlacesTheSafeBarAndFollowsTheMarker) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_INIT;
    g.Frames(1);
    ASSERT_EQ(GameManagerScript::gameState, GAME_STATE_FIGHT_FISH_RUN);
    // The width is read from the meter, so the checks hold for whatever width the fight began
    // with.
    const float bar = m.fightMeter.safeBarWidth;
    EXPECT_FLOAT_EQ(g.Rect(Name::FightSafeBar)->size().x, bar);
    // The frame is 300 wide and the bar is centred at 150. A bar 60 wide, for example, has its
    // edges at 120 and 180.
    EXPECT_FLOAT_EQ(X(g, Name::FightLeftEdge), 150.0f - bar * 0.5f);
    EXPECT_FLOAT_EQ(X(g, Name::FightRightEdge), 150.0f + bar * 0.5f);
    // Past the start delay, the marker drifting as the fish pulls.
    g.Frames(6);
    ASSERT_EQ(GameManagerScript::gameState, GAME_STATE_FIGHT_FISH_RUN);
    EXPECT_LT(m.fightMeter.marker, 1.5f);
    EXPECT_FLOAT_EQ(X(g, Name::FightMeterMarker), m.fightMeter.marker);
    // The fish swims and the fight line runs to it.
    auto line = g.Screen(Name::FightLine)->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->GetPosition(1), m.underwaterFish->transform().position());
}

TEST(RunStrike, AnEscapedFishSwimsOffWearingTheBodyItWasHookedWith) {
    RunGame g;
    GameManagerScript& m = *g.manager;
    // A colour of its own marks this body, so the copy can be shown to wear it and not another
    // species' look.
    g.Screen(Name::PeacockBody)->GetComponent<engine::Renderer>()->material().color = {1, 0, 0, 1};
    // Set before the strike, whose first frame chooses the body to show.
    m.currentFishType = SessionRecord::FISH_TYPE::FISH_TYPE_PEACOCK_BASS;
    g.Strike();
    // The full scale in the world is compared, since the original body hangs from the fish while
    // the copy carries its renderer itself and may have a different parent.
    const glm::vec3 size = g.Screen(Name::PeacockBody)->transform().lossyScale();
    m.SwimAwayEscapedFish();
    std::vector<Obj> candidates;
    // The copy may be a root object or a child of the waypoint parent, so both places are searched
    // for an object with the fish's name that is not the fish itself.
    for (const Obj& root : g.world.rootObjects()) candidates.push_back(root);
    if (m.fishWaypointParent) {
        for (std::size_t i = 0; i < m.fishWaypointParent->childCount(); ++i) {
            candidates.push_back(m.fishWaypointParent->GetChild(i));
        }
    }
    Obj copy;
    for (const Obj& candidate : candidates) {
        if (candidate != m.underwaterFish && candidate->name() == m.underwaterFish->name()) {
            copy = candidate;
        }
    }
    ASSERT_TRUE(copy);
    auto body = copy->GetComponent<engine::Renderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->material().color, glm::vec4(1, 0, 0, 1));
    EXPECT_LT(glm::distance(copy->transform().lossyScale(), size), 1e-5f);
}

TEST(RunShake, APerfectTapShakesTheUnderwaterCameraAndLeavesItWhereItWas) {
    // Stage 0 taps in the first zone and stage 1 in the second. The second shake has half the
    // range, 0.1 against 0.2.
    for (const int stage : {0, 1}) {
        RunGame g;
        GameManagerScript& m = *g.manager;
        GameManagerScript::gameState = GAME_STATE_SET_HOOK_INIT;
        g.Frames(1);
        // Fixed zones in the order left, right, perfect. The perfect spots are then known to be
        // 120 and 60, and the bar is set exactly on the one for this stage.
        m.hookSetLayout.first = {100.0f, 150.0f, 120.0f};
        m.hookSetLayout.second = {40.0f, 75.0f, 60.0f};
        m.phaseStartTime = -100.0f;
        m.setHookMeterPhase = stage;
        m.hookBarWidth = stage == 0 ? 120.0f : 60.0f;
        engine::Transform& camera = m.underwaterCamera->transform();
        const glm::vec3 rest = camera.position();
        // Pressed directly on the touch feed, so the test sets the length of the frames that
        // follow. At 4 ms each they are short enough to catch the camera in mid-shake.
        g.world.touchFeed().Press(0, {500.0f, 100.0f});
        bool moved = false;
        for (int frame = 0; frame < 3; ++frame) {
            g.world.Step(0.004);
            moved = moved || camera.position() != rest;
            // The shake keeps to its range on x and y and never moves along the view.
            EXPECT_LE(std::abs(camera.position().x - rest.x), stage == 0 ? 0.2f : 0.1f);
            EXPECT_FLOAT_EQ(camera.position().z, rest.z);
        }
        EXPECT_EQ(m.perfectCount, 1) << stage;
        EXPECT_TRUE(moved) << stage;
        // Five short steps, one a frame at most, and then the rest pose again.
        g.Frames(6);
        // Compared exactly: the camera must be back at its stored pose, and even a small offset
        // left over from the shake would fail.
        EXPECT_EQ(camera.position(), rest) << stage;
    }
}

}  // namespace
