/*
 * Drives the fishing state machine frame by frame through casts, misses, strikes, hook sets and
 * fights, and checks the states passed, the counters, the uploads asked for and the pages opened.
 * The gameplay itself is replaced by small callbacks in the manager's fishingRun, whose run pieces
 * return true when their phase is over. State is shared between the manager, its static fields,
 * the player profile and the session, so each case builds a new FishingScene. A test sets up
 * profile and callbacks first, then casts or forces a state, and counts frames, as the machine
 * moves on at most one state per frame in these paths.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/game_state_machine.h"
#include "engine/random.h"
#include "tests/core/fishing_scene.h"

namespace {

using namespace core_test;
using Step = FISHING_TUTORIAL_TYPE;

// Stands in for a fish actor: the machine only asks whether one is targeted.
class FishStandIn : public engine::Component {};

// The new object belongs to the world; the caller gets a handle typed as the base component, which
// is enough for targetFish.
engine::Handle<engine::Component> MakeFish(engine::World& world) {
    return world.CreateObject("Fish")->AddComponent<FishStandIn>();
}

// Clears the three flags that make a player count as one without a first catch. Tests that start
// later in the tutorial set single flags again afterwards.
void MakeBeginner(PlayerProfile& profile) {
    profile.welcomeTutorialShown = false;
    profile.tutorialDone[static_cast<std::size_t>(Step::TUTORIAL_TYPE_FIGHT_FISH_METER)] = false;
    profile.tutorialDone[static_cast<std::size_t>(Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH)] = false;
}

TEST(StateMachine, AnUntargetedCastIsCountedAsAMissAndTheAttemptEndsBackAtTheLake) {
    FishingScene g;
    TraceCapture trace;
    // Read before the cast, because the flight below moves the camera away; the end of the attempt
    // has to bring it back to exactly this position.
    const glm::vec3 rest = Session().cameraRestPosition;
    int flightFrames = 0;
    // Stands in for the lure's flight. It is called once per frame of the cast's run state and
    // reports the end on its third call, so the count also proves that the machine neither skips a
    // frame nor calls it again afterwards.
    g.manager->fishingRun.castRun = [&] {
        g.manager->mainCamera->transform().SetLocalPosition({5.0f, -3.0f, 40.0f});
        return ++flightFrames == 3;
    };
    // With 30 catches the cast is no longer free, so the 4 casts left must drop to 3.
    g.Profile().totalBassCount = 30;
    g.Profile().SetCastsRemaining(4);
    // Starting from 1 shows that the miss is added to the running count, not that the count is set
    // to 1.
    g.manager->RunningMissCountCast = 1;

    g.Cast();
    ASSERT_TRUE(g.FramesUntil([&] { return g.ResultsOpen(); }));
    // The cast button's state, written between frames, is reported like the rest.
    EXPECT_EQ(trace.States(), (std::vector<int>{2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(flightFrames, 3);
    EXPECT_EQ(g.manager->RunningMissCountCast, 2);
    EXPECT_EQ(g.manager->consecutiveMisses, 1);
    EXPECT_EQ(GameManagerScript::missReason, REASON_CAST);
    EXPECT_TRUE(Session().statsUploadPending);
    EXPECT_TRUE(Session().StatsUploadAskedFor(
        FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH));
    EXPECT_EQ(g.Profile().GetCastsRemaining(), 3);
    EXPECT_FALSE(g.manager->phaseSucceeded);
    // The cast's screen layer is gone, so the page's buttons (and later the main ones) work.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);

    // The page holds the machine in the missed cast's clean-up until it closes.
    g.Frames(3);
    // State 8 is where the trace stopped, and the miss reason is still there for the page to use.
    // Both change only after the page has closed.
    EXPECT_EQ(g.State(), GAME_STATE_CAST_MISSED_CLEANUP);
    EXPECT_EQ(GameManagerScript::missReason, REASON_CAST);
    g.CloseResults();
    g.Frames(2);
    // Closing the page adds 0 and 1: the machine starts a new attempt and waits at the lake again.
    EXPECT_EQ(trace.States(), (std::vector<int>{2, 3, 4, 6, 7, 8, 0, 1}));
    EXPECT_EQ(GameManagerScript::missReason, REASON_NONE);
    EXPECT_EQ(g.manager->mainCamera->transform().localPosition(), rest);
    EXPECT_FALSE(Session().castInProgress);
    EXPECT_TRUE(g.MainButtonsInteractable());
}

TEST(StateMachine, WhereTheLureComesDownDependsOnTheFishTargetedAtTheCastAndAtTheWater) {
    // The fish is looked at twice. At the cast, no target raises the running count from 2 to 3,
    // sets the reason and asks for the miss upload, while a target resets the count to 0. When the
    // lure lands, the target at that moment decides between strike and missed cast. A fish lost in
    // between therefore ends in the missed states without counting as an untargeted cast.
    const struct {
        const char* name;
        bool targetedAtCast;
        bool stillTargeted;
        GAME_STATE next;
        int runningMissCountCast;
        int consecutiveMisses;
        MISS_FISH_REASON reason;
        bool missFishUpload;
    } cases[] = {
        {"no fish", false, false, GAME_STATE_CAST_MISSED_INIT, 3, 0, REASON_CAST, true},
        // Not an untargeted cast: its count was reset at the cast.
        {"fish swam out of range", true, false, GAME_STATE_CAST_MISSED_INIT, 0, 0, REASON_NONE,
         false},
        {"fish still there", true, true, GAME_STATE_STRIKE_INIT, 0, 0, REASON_NONE, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g;
        g.manager->RunningMissCountCast = 2;
        if (c.targetedAtCast) g.manager->targetFish = MakeFish(g.world);
        // Set by hand next to targetFish, since it records the situation at the cast and must not
        // change when the fish leaves during the flight.
        g.manager->castHadTarget = c.targetedAtCast;
        // Ends the flight on its first call and, where the case asks for it, drops the target just
        // before the machine decides where to go.
        g.manager->fishingRun.castRun = [&] {
            if (!c.stillTargeted) g.manager->targetFish.reset();
            return true;
        };
        g.Cast();
        // One frame each takes the machine to the cast's init, to its run and then to the branch
        // being checked.
        g.Frames(3);
        EXPECT_EQ(g.State(), c.next);
        EXPECT_TRUE(Session().castInProgress);
        EXPECT_EQ(g.manager->RunningMissCountCast, c.runningMissCountCast);
        EXPECT_EQ(g.manager->consecutiveMisses, c.consecutiveMisses);
        EXPECT_EQ(GameManagerScript::missReason, c.reason);
        EXPECT_EQ(Session().StatsUploadAskedFor(
                      FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH),
                  c.missFishUpload);
        // The branch's init state runs in this extra frame. That is where a missed cast joins the
        // consecutive misses, which is why the count above was still 0.
        g.Frames(1);
        EXPECT_EQ(g.manager->consecutiveMisses, c.next == GAME_STATE_CAST_MISSED_INIT ? 1 : 0);
    }
}

TEST(StateMachine, TheStrikeWaitsForTheUploadAndAsksAgainAfterEachFailure) {
    FishingScene g;
    int cleanups = 0;
    g.manager->fishingRun.strikeCleanup = [&] { ++cleanups; };
    const auto waiting = [&g] { return g.Shown(FishingScreenName::UploadWaitIndicator); };
    // Hidden first, so that finding it shown later proves the machine opened it.
    g.Screen(FishingScreenName::UploadWaitIndicator)->SetActive(false);
    g.SetState(GAME_STATE_STRIKE_CLEANUP);

    // A negative result is a failure. The machine has to clear the result to 0 and ask again in
    // the same frame; a result left at -1 would look like a second failure in the next one.
    FishingScene::UploadFinished(-1);
    g.Frames(1);
    EXPECT_EQ(g.State(), GAME_STATE_STRIKE_CLEANUP);
    EXPECT_TRUE(Session().statsUploadPending) << "asked again";
    EXPECT_EQ(Session().statsUploadResult, 0);
    EXPECT_EQ(Session().StatsUploadMessageId(),
              FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    EXPECT_TRUE(waiting());

    // While the new upload is on its way nothing changes, for as long as it takes.
    g.Frames(20);
    EXPECT_EQ(g.State(), GAME_STATE_STRIKE_CLEANUP);
    EXPECT_TRUE(waiting());

    // A second failure is handled like the first: there is no limit on retries at this point.
    FishingScene::UploadFinished(-1);
    g.Frames(1);
    EXPECT_TRUE(Session().statsUploadPending) << "asked again after the second failure";
    EXPECT_EQ(g.State(), GAME_STATE_STRIKE_CLEANUP);

    FishingScene::UploadFinished(1);
    g.Frames(1);
    EXPECT_EQ(g.State(), GAME_STATE_SET_HOOK_INIT);
    EXPECT_FALSE(waiting());
    // The clean-up piece runs in every frame spent in this state, including the one that leaves
    // it: 1 + 20 + 1 + 1 = 23. A piece set here must therefore bear being called repeatedly.
    EXPECT_EQ(cleanups, 23);
}

TEST(StateMachine, CastsAreFreeWhileTheLifetimeCountIsAtOrBelowTheSetting) {
    // A cast is free while the catches do not exceed the setting: with a setting of 10, the 9th
    // and 10th are free and the 11th costs one. The refill clock depends on the casts held before,
    // not on the price, so the free cast from 6 restarts it as well.
    const struct {
        int freeCastCatches;
        int totalBassCount;
        int castsBefore;
        int castsAfter;
        bool refillClockRestarts;  // only a cast from full hearts starts it
    } cases[] = {
        {10, 9, 4, 4, false}, {10, 10, 4, 4, false}, {10, 11, 4, 3, false}, {0, 0, 6, 6, true},
        {0, 1, 6, 5, true},   {0, 1, 1, 0, false},   {0, 1, 0, 0, false},  // infinite hearts cast
                                                                           // from none: never below
                                                                           // 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.freeCastCatches << " free, " << c.totalBassCount
                                          << " caught, " << c.castsBefore << " casts");
        FishingScene g;
        g.server->messageGameSettings.setting38 = c.freeCastCatches;
        g.Profile().totalBassCount = c.totalBassCount;
        g.Profile().SetCastsRemaining(c.castsBefore);
        // An old start time of 5 against a server time of 1000 makes a restarted clock easy to
        // tell from an untouched one.
        g.Profile().heartsLostStartTime = 5;
        Session().serverTimeNow = 1000;
        g.Cast();
        // The cast is paid for in this first frame, on the way into the init state.
        g.Frames(1);
        EXPECT_EQ(g.State(), GAME_STATE_CAST_INIT);
        EXPECT_EQ(g.Profile().GetCastsRemaining(), c.castsAfter);
        EXPECT_EQ(g.Profile().heartsLostStartTime, c.refillClockRestarts ? 1000 : 5);
    }
}

TEST(StateMachine, BeforeTheFirstFishCastsRefillAtEveryFishingInitAndNoCastIsAMiss) {
    FishingScene g;
    MakeBeginner(g.Profile());
    g.Profile().SetCastsRemaining(2);
    // Entering this state refills the casts from 2 to the maximum, so a beginner cannot run out
    // before the first catch.
    g.SetState(GAME_STATE_FISHING_INIT);
    g.Frames(1);
    EXPECT_EQ(g.State(), GAME_STATE_FISHING_RUN);
    EXPECT_EQ(g.Profile().GetCastsRemaining(), g.Profile().MaxCasts());

    g.Cast();
    g.Frames(1);
    EXPECT_EQ(g.manager->RunningMissCountCast, 0);
    EXPECT_EQ(GameManagerScript::missReason, REASON_NONE);
    // The cast still asks for an upload, just not for the one that reports a miss.
    EXPECT_TRUE(Session().statsUploadPending);
    EXPECT_FALSE(Session().StatsUploadAskedFor(
        FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH));

    // Once the first fish is in, the casts stay spent.
    g.Profile().welcomeTutorialShown = true;
    // Only the welcome flag was set again, the other two are still cleared, so that flag alone
    // ends the refills.
    g.Profile().SetCastsRemaining(2);
    g.SetState(GAME_STATE_FISHING_INIT);
    g.Frames(1);
    EXPECT_EQ(g.Profile().GetCastsRemaining(), 2);
}

TEST(StateMachine, ALevelsExperienceIsTakenOnceUntilItsLevelUpPopupHasOpened) {
    FishingScene g;
    // 2000 points against the 960 needed leave 2000 - 960 = 1040. That is again more than level 1
    // needs, so a second subtraction would show.
    g.Profile().curLevel = 1;  // needs 960
    g.Profile().experienceThisLevel = 2000;
    // Looks the bar up again on each call and returns its current width.
    const auto barWidth = [&g] {
        return g.Screen(FishingScreenName::ExperienceBar)
            ->GetComponent<engine::RectTransform>()
            ->size()
            .x;
    };

    g.SetState(GAME_STATE_FISHING_INIT);
    g.Frames(1);
    EXPECT_EQ(g.Profile().experienceThisLevel, 1040);
    // Marks the level as paid for. It stays set until the popup has opened, and meanwhile further
    // fishing inits must not take the experience again.
    EXPECT_EQ(g.manager->levelUpPending, 1);
    EXPECT_FLOAT_EQ(barWidth(), kExperienceFrameWidth) << "1040 of 960: full";

    // Another fishing init before the popup took the level: nothing taken twice.
    g.SetState(GAME_STATE_FISHING_INIT);
    g.Frames(1);
    EXPECT_EQ(g.Profile().experienceThisLevel, 1040);

    // The popup opens one frame after the fishing init, and the level rises to 2 with its opening.
    g.Frames(1);
    ASSERT_FALSE(g.openings.empty());
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::LevelUpPopup));
    EXPECT_EQ(g.Profile().curLevel, 2);
    g.ClosePopup(SceneName::LevelUpPopup);
    // The level-up popup's close sends the machine back to the start of an attempt.
    g.SetState(GAME_STATE_FISHING_INIT);
    g.Frames(1);
    EXPECT_EQ(g.Profile().experienceThisLevel, 1040) << "level 2 needs 2400";
    EXPECT_EQ(g.manager->levelUpPending, 0);
    // The bar runs from a width of 1 to the full frame: 1040 / 2400 is about 0.433, so the width
    // is 1 plus 0.433 of the remaining frame width.
    const float filled = 1040.0f / 2400.0f;
    EXPECT_FLOAT_EQ(barWidth(), 1.0f - filled + filled * kExperienceFrameWidth);
}

TEST(StateMachine, HookSetsAndFightsEndInTheirNextStatePageAndMissCount) {
    // Stands for a case in which no tutorial page opens.
    constexpr int kNoPage = -1;
    // A beginner who fails gets a try-again page, with the stage taken from the miss reason, and
    // goes back to the hook set with the same fish. Other players get the results page and a new
    // attempt. The count starts at 1: a miss makes it 2, a landed fish clears it to 0, and setting
    // the hook or a beginner's lost fight leaves it at 1.
    const struct {
        const char* name;
        bool beginner;
        GAME_STATE phase;
        bool succeeded;
        MISS_FISH_REASON reason;
        int tutorialPage;
        bool resultsPage;
        GAME_STATE next;
        int consecutiveMisses;  // from 1 before
    } cases[] = {
        {"beginner misses the first stage", true, GAME_STATE_SET_HOOK_INIT, false,
         REASON_SET_HOOK_RIGHT, TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_1, false, GAME_STATE_SET_HOOK_INIT,
         2},
        {"beginner misses the second stage", true, GAME_STATE_SET_HOOK_INIT, false,
         REASON_SET_HOOK_LEFT, TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_2, false, GAME_STATE_SET_HOOK_INIT,
         2},
        {"player misses the hook set", false, GAME_STATE_SET_HOOK_INIT, false, REASON_SET_HOOK_LEFT,
         kNoPage, true, GAME_STATE_FISHING_INIT, 2},
        {"hook is set", false, GAME_STATE_SET_HOOK_INIT, true, REASON_NONE, kNoPage, false,
         GAME_STATE_FIGHT_FISH_INIT, 1},
        // The first fight lost before any catch is tried again and is no miss.
        {"beginner loses the fight", true, GAME_STATE_FIGHT_FISH_INIT, false, REASON_FIGHT_FISH,
         TUTORIAL_TYPE_TRY_AGAIN_FIGHT_FISH, false, GAME_STATE_SET_HOOK_INIT, 1},
        {"player loses the fight", false, GAME_STATE_FIGHT_FISH_INIT, false, REASON_FIGHT_FISH,
         kNoPage, true, GAME_STATE_FISHING_INIT, 2},
        {"player lands the fish", false, GAME_STATE_FIGHT_FISH_INIT, true, REASON_NONE, kNoPage,
         true, GAME_STATE_FISHING_INIT, 0},
        {"beginner lands the first fish", true, GAME_STATE_FIGHT_FISH_INIT, true, REASON_NONE,
         kNoPage, true, GAME_STATE_FISHING_INIT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FishingScene g;
        if (c.beginner) MakeBeginner(g.Profile());
        // A beginner's fight comes after the fight lesson has been read.
        if (c.beginner && c.phase == GAME_STATE_FIGHT_FISH_INIT) {
            g.Profile()
                .tutorialDone[static_cast<std::size_t>(Step::TUTORIAL_TYPE_FIGHT_FISH_METER)] =
                true;
        }
        g.manager->consecutiveMisses = 1;
        int retries = 0;
        int landings = 0;
        g.manager->fishingRun.retrySameFish = [&] { ++retries; };
        g.manager->fishingRun.landing = [&] { ++landings; };
        // Serves as both the hook set and the fight: it writes the outcome the case asks for and
        // ends the phase on its first call.
        const auto play = [&] {
            g.manager->phaseSucceeded = c.succeeded;
            GameManagerScript::missReason = c.reason;
            return true;
        };
        g.manager->fishingRun.setHookRun = play;
        g.manager->fishingRun.fightRun = play;
        g.manager->PushScreenOntoStack();  // the cast's layer
        g.SetState(c.phase);
        // Counted before the frames run, so that a page opened earlier is not mistaken for one
        // this phase opened.
        const std::size_t openedBefore = g.openings.size();

        // One frame each for the phase's init, run and clean-up, which is just enough to arrive in
        // the next state.
        g.Frames(3);
        EXPECT_EQ(g.State(), c.next);
        EXPECT_EQ(g.manager->consecutiveMisses, c.consecutiveMisses);
        EXPECT_EQ(g.ResultsOpen(), c.resultsPage);
        // The results page takes the cast's layer off the stack. A retry or the step from hook to
        // fight keeps it, because the same cast is still going on.
        EXPECT_EQ(g.manager->GetButtonStackCount(), c.resultsPage ? 0 : 1);
        const bool paged = g.openings.size() > openedBefore &&
                           g.openings.back().popup == SceneObjectName(SceneName::TutorialPopup);
        EXPECT_EQ(paged ? g.openings.back().param : kNoPage, c.tutorialPage);
        EXPECT_EQ(retries, c.tutorialPage == kNoPage ? 0 : 1);
        // The landing piece runs when a fight is finally over, lost or won. A beginner's retry is
        // not the end of the fight, so it must not run there.
        const bool fightOver = c.phase == GAME_STATE_FIGHT_FISH_INIT && c.tutorialPage == kNoPage;
        EXPECT_EQ(landings, fightOver ? 1 : 0);
        if (c.beginner && c.succeeded && fightOver) {
            EXPECT_TRUE(TutorialStepDone(g.Profile(), Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH));
        }
    }
}

TEST(StateMachine, ALandedFishPassesEveryStateOnceAndWaitsOnlyForTheUploadAndThePage) {
    FishingScene g;
    TraceCapture trace;
    // Wins both the hook set and the fight. The flag is written in each phase, so the fight does
    // not depend on what the hook set left behind.
    const auto won = [&g] {
        g.manager->phaseSucceeded = true;
        return true;
    };
    g.manager->fishingRun.castRun = [] { return true; };
    g.manager->fishingRun.strikeRun = [] { return true; };
    g.manager->fishingRun.setHookRun = won;
    g.manager->fishingRun.fightRun = won;
    // The target and the record of it at the cast are both needed to pass from the cast into the
    // strike instead of the missed states.
    g.manager->targetFish = MakeFish(g.world);
    g.manager->castHadTarget = true;
    g.Cast();
    ASSERT_TRUE(g.FramesUntil([] { return FishingScene::State() == GAME_STATE_STRIKE_CLEANUP; }));
    // The cast asked for an upload that nobody has answered yet, so extra frames must not move the
    // machine.
    g.Frames(2);
    EXPECT_EQ(g.State(), GAME_STATE_STRIKE_CLEANUP) << "waits for the cast's upload";
    FishingScene::UploadFinished(1);
    ASSERT_TRUE(g.FramesUntil([&] { return g.ResultsOpen(); }));
    EXPECT_TRUE(g.manager->phaseSucceeded);
    EXPECT_EQ(g.manager->consecutiveMisses, 0);
    g.CloseResults();
    g.Frames(2);
    // The states come in groups of three: strike 9 to 11, hook set 12 to 14, fight 15 to 17. The
    // missed-cast states 6 to 8 must not appear, nor any state twice.
    EXPECT_EQ(trace.States(), (std::vector<int>{2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0, 1}));
}

TEST(StateMachine, ARunStateWhosePieceIsMissingKeepsRunning) {
    // No callbacks are set here. A missing run piece has to count as not finished, otherwise the
    // machine would pass through phases that were not played.
    for (GAME_STATE state : {GAME_STATE_CAST_RUN, GAME_STATE_STRIKE_RUN, GAME_STATE_SET_HOOK_RUN,
                             GAME_STATE_FIGHT_FISH_RUN}) {
        FishingScene g;
        g.SetState(state);
        g.Frames(10);
        EXPECT_EQ(g.State(), state);
        EXPECT_FALSE(g.manager->phaseSucceeded) << "no hook set or fight is pretended";
    }
}

TEST(StateMachine, EachResetMakesOneStrikeFishModelChosenByTheLifetimeCount) {
    // The first and second fish have fixed models, the first and second in the list. With a single
    // model the second fish falls back to that one. Later counts may give any model, and an empty
    // list gives none.
    const struct {
        int models;
        int totalBassCount;
        std::string made;  // empty: any of them
    } cases[] = {
        {3, 1, "ModelA"},
        {3, 2, "ModelB"},
        // A scene with one model still has one for the second fish.
        {1, 2, "ModelA"},
        {3, 7, ""},
        {0, 1, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.models << " models, " << c.totalBassCount);
        FishingScene g;
        const std::vector<std::string> all = {"Fish/ModelA", "Fish/ModelB", "Fish/ModelC"};
        // The manager gets only the first c.models paths, although all three are registered below,
        // so a model outside its list would be made and noticed.
        g.manager->strikeFishModelTemplates.assign(all.begin(), all.begin() + c.models);
        for (const std::string& path : all) {
            g.world.resources().RegisterTemplate(path, [](engine::SceneObject&) {});
        }
        std::vector<std::string> handedOver;
        g.manager->fishingRun.strikeFishModelMade =
            [&](const engine::Handle<engine::SceneObject>& model) {
                handedOver.push_back(model->name());
            };
        g.Profile().totalBassCount = c.totalBassCount;

        // The second call must remove the model made by the first. The children are counted after
        // a frame has run.
        g.manager->FishingInitStateResets();
        g.manager->FishingInitStateResets();
        g.Frames(1);
        const auto parent = g.Screen(FishingScreenName::StrikeFishModelParent);
        if (c.made == "none") {
            EXPECT_FALSE(g.manager->strikeFishModel);
            EXPECT_EQ(parent->childCount(), 0u);
            continue;
        }
        ASSERT_TRUE(g.manager->strikeFishModel);
        EXPECT_EQ(parent->childCount(), 1u) << "the earlier model is gone";
        EXPECT_EQ(g.manager->strikeFishModel->parentObject(), parent.get());
        // Both resets handed over a model, and the last one handed over is the one the manager
        // kept; a piece holding the earlier model has to replace it.
        ASSERT_EQ(handedOver.size(), 2u);
        EXPECT_EQ(handedOver.back(), g.manager->strikeFishModel->name());
        if (!c.made.empty()) {
            EXPECT_EQ(g.manager->strikeFishModel->name(), c.made);
        }
    }
}

TEST(StateMachineRules, TheHudKeepsStillFromTheStrikeToTheEndOfTheFight) {
    // Tests the states on both sides of each boundary: calm ends with the strike's init and
    // returns with the fight's clean-up, not one state later.
    const struct {
        GAME_STATE state;
        bool calm;
    } cases[] = {
        {GAME_STATE_FISHING_RUN, true},     {GAME_STATE_CAST_MISSED_CLEANUP, true},
        {GAME_STATE_STRIKE_INIT, false},    {GAME_STATE_SET_HOOK_RUN, false},
        {GAME_STATE_FIGHT_FISH_RUN, false}, {GAME_STATE_FIGHT_FISH_CLEANUP, true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCalmGameState(c.state), c.calm) << c.state;
}

TEST(StateMachineRules, ExperienceBarAndModelChoiceStayInRangeOnBadInput) {
    // The width is 1 + (200 - 1) * share, with the share held between 0 and 1: 480 of 960 gives 1
    // + 199 * 0.5 = 100.5. Nothing or negative experience gives 1, too much gives the full 200,
    // and so does a level that needs 0.
    EXPECT_FLOAT_EQ(ExperienceBarWidth(0, 960, 200.0f), 1.0f);
    EXPECT_FLOAT_EQ(ExperienceBarWidth(-50, 960, 200.0f), 1.0f);
    EXPECT_FLOAT_EQ(ExperienceBarWidth(480, 960, 200.0f), 100.5f);
    EXPECT_FLOAT_EQ(ExperienceBarWidth(5000, 960, 200.0f), 200.0f);
    EXPECT_FLOAT_EQ(ExperienceBarWidth(10, 0, 200.0f), 200.0f) << "no division by 0";

    engine::Random random;
    for (int count = 1; count <= 3; ++count) {
        for (int caught : {0, 1, 2, 3, 100}) {
            // The result is used as an index into the model list, so it must stay below the count
            // even when the second fish's fixed choice does not exist. With no models the answer
            // is -1, which callers have to check before indexing.
            const int index = ChooseStrikeFishModel(caught, count, random);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, count);
        }
    }
    EXPECT_EQ(ChooseStrikeFishModel(1, 0, random), -1);
}

}  // namespace
