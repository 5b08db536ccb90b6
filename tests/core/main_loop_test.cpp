/*
 * Steps a scene frame by frame and checks what the manager does in a frame: whether the game runs
 * at all, which popup opens, when the state machine steps, and how the contest id, server clock,
 * level-up and trace follow. A test writes its conditions into the session record, the profile or
 * the manager's pending flags, calls Frames, and reads the recorded openings, the step counter or
 * the same records. Session and profile are reached without going through the scene object, yet
 * the scene must be built first. A plain GameScene also gets one frame before they are touched,
 * while OpenedGame is used at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "tests/core/game_scene.h"

namespace {

using namespace core_test;

// Status and state must both be right. The fourth row has the logged-in state without a connected
// status, the second and third are connected but not logged in, and only the last row runs.
TEST(MainLoop, GameRunsOnlyWhileConnectedAndLoggedIn) {
    const struct {
        Status status;
        State state;
        bool runs;
    } cases[] = {
        {Status::STATUS_NOT_CONNECTED, State::STATE_NOT_CONNECTED, false},
        {Status::STATUS_CONNECTED, State::STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END, false},
        {Status::STATUS_CONNECTED, State::STATE_BAD_CONNECTION, false},
        {Status::STATUS_NOT_CONNECTED, State::STATE_CONNECTED_AND_LOGGED_IN, false},
        {Status::STATUS_CONNECTED, State::STATE_CONNECTED_AND_LOGGED_IN, true},
    };
    for (const auto& c : cases) {
        GameScene g;
        g.Frames(1);
        // An unfinished welcome tutorial leaves the button stack at 1 after the first logged-in
        // frames; marking it done keeps that out of these cases.
        GameManagerScript::profile->tutorialDone[TUTORIAL_TYPE_WELCOME] = true;
        Session().connectionStatus = c.status;
        Session().connectionState = c.state;
        // A period of 0 gives contest id 0, which would make the running row look idle in the
        // check below.
        Session().contestPeriodSeconds = 86400;
        Session().loginServerTime = 1'700'000'000;
        g.Frames(3);
        // The chain (here: the title page), the contest id and the state machine, all or none.
        EXPECT_EQ(!g.openings.empty(), c.runs) << static_cast<int>(c.state);
        EXPECT_EQ(GameManagerScript::liveContestID != 0, c.runs);
        // The flag has to be set before the close: a title page closed without it opens again and
        // keeps the state machine at 0 steps.
        g.manager->titlePageDismissed = true;
        g.ClosePopup(SceneName::TitlePagePopup);
        g.Frames(1);
        EXPECT_EQ(g.manager->stateMachineSteps > 0, c.runs);
    }
}

TEST(MainLoop, TitlePageComesFirstAndAloneUntilDismissed) {
    GameScene g;
    g.Frames(1);
    g.OpenGame();
    // Both flags belong to later links of the chain. Three frames with a single opening show that
    // they wait instead of opening beside the title page.
    g.manager->pendingOpenGiftPopup = true;
    g.manager->pendingQuitPopup = true;
    g.Frames(3);
    ASSERT_EQ(g.openings.size(), 1u);
    EXPECT_EQ(g.openings[0].popup, SceneObjectName(SceneName::TitlePagePopup));
    EXPECT_TRUE(g.openings[0].showDimmer);
    EXPECT_EQ(g.openings[0].param, -1);
    // Closed without its OK, it comes straight back.
    g.ClosePopup(SceneName::TitlePagePopup);
    g.Frames(1);
    ASSERT_EQ(g.openings.size(), 2u);
    EXPECT_EQ(g.openings[1].popup, SceneObjectName(SceneName::TitlePagePopup));
    EXPECT_EQ(g.manager->stateMachineSteps, 0u);

    g.manager->titlePageDismissed = true;
    g.ClosePopup(SceneName::TitlePagePopup);
    g.Frames(1);
    // The gift and quit requests were raised together before the title page opened. The gift has
    // survived the wait and goes first.
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::GiftPopup));
}

TEST(MainLoop, APopupFromTheChainHoldsTheStateMachineForThatFrameButTheTalentsPopupDoesNot) {
    OpenedGame g;
    g.Frames(1);
    const auto before = g.manager->stateMachineSteps;
    EXPECT_EQ(before, 1u);

    g.manager->pendingHeartsRefilledPopup = true;
    g.Frames(1);
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::HeartsReplenishedPopup));
    EXPECT_EQ(g.manager->stateMachineSteps, before);
    g.Frames(2);  // and while it stays open
    EXPECT_EQ(g.manager->stateMachineSteps, before);
    g.ClosePopup(SceneName::HeartsReplenishedPopup);
    g.Frames(1);
    EXPECT_EQ(g.manager->stateMachineSteps, before + 1);

    g.manager->pendingTalentsPopup = true;
    g.manager->pendingQuitPopup = true;  // a later link: not reached in the same frame
    g.Frames(1);
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::TalentUpgradesPopup));
    // Traced from before = 1: the frame after the hearts popup closed made it 2, and this frame
    // steps as well although it opened a popup, so the counter is now 3.
    EXPECT_EQ(g.manager->stateMachineSteps, before + 2);
    EXPECT_TRUE(g.manager->pendingQuitPopup);
    g.Frames(1);  // the open talents popup holds it from the next frame
    EXPECT_EQ(g.manager->stateMachineSteps, before + 2);
}

// The id is the number of whole periods since the epoch once the offset is taken off:
// (1,700,000,000 - 5 * 3600) / 86400 is 19675.7, cut to 19675. Period 0 lasts through 5 * 3600 +
// 86399, and one second later the id turns 1. A period of zero or less yields 0.
TEST(MainLoop, ContestIdCountsPeriodsFromTheDaysStartHour) {
    const struct {
        std::int64_t now;
        std::int64_t offsetHours;
        std::int64_t period;
        std::int64_t expected;
    } cases[] = {
        {1'700'000'000, 5, 86400, 19675}, {1'700'000'000, 5, 0, 0},
        {1'700'000'000, 5, -86400, 0},    {5 * 3600 + 86399, 5, 86400, 0},
        {5 * 3600 + 86400, 5, 86400, 1},  {1'700'000'000, 0, 3600, 472222},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManagerScript::ContestIdAt(c.now, c.offsetHours, c.period), c.expected)
            << c.now << " " << c.offsetHours << " " << c.period;
    }

    // The same figures again, this time through the session record: one frame of the main loop has
    // to publish the id.
    OpenedGame g;
    Session().contestPeriodSeconds = 86400;
    Session().contestPeriodOffsetHours = 5;
    Session().loginServerTime = 1'700'000'000;
    g.Frames(1);
    EXPECT_EQ(GameManagerScript::liveContestID, 19675);
}

TEST(MainLoop, ServerClockCountsWholeSecondsFromTheLoginTimeAndRestarts) {
    GameScene g;
    g.Frames(1);
    Session().connectionStatus = Status::STATUS_CONNECTED;
    Session().loginServerTime = 1000;
    // Part seconds are dropped, so the first three frames all read the base and the fourth is the
    // first to show a completed second.
    const std::int64_t expected[] = {1000, 1000, 1000, 1001, 1001};
    for (std::int64_t e : expected) {
        g.Frames(1);
        EXPECT_EQ(Session().serverTimeNow, e);
    }
    // A restart counts again from a later base.
    Session().loginServerTime = 2000;
    // A one-shot request: the frame that restarts the count also clears it. If it stayed set, the
    // count would start over on every frame and the clock would stand at 2000.
    Session().resetElapsedTime = true;
    g.Frames(1);
    EXPECT_EQ(Session().serverTimeNow, 2000);
    EXPECT_FALSE(Session().resetElapsedTime);
    g.Frames(4);
    EXPECT_EQ(Session().serverTimeNow, 2001);
}

TEST(MainLoop, ServerClockNeverRunsBack) {
    GameScene g;
    g.Frames(1);
    Session().connectionStatus = Status::STATUS_CONNECTED;
    Session().loginServerTime = 5000;
    g.Frames(1);
    // A later time from the server raises the base: every later frame keeps it.
    g.manager->SyncServerTime(6000);
    // Read with no frame in between, so the sync itself must move the clock.
    EXPECT_EQ(Session().serverTimeNow, 6000);
    g.Frames(4);
    EXPECT_EQ(Session().serverTimeNow, 6001);
    // An earlier one, or a base moved back, changes nothing.
    g.manager->SyncServerTime(5500);
    // A base of 100 with a restarted count works out to a time near 100. The clock keeps the 6001
    // it has already shown.
    Session().loginServerTime = 100;
    Session().resetElapsedTime = true;
    g.Frames(2);
    EXPECT_EQ(Session().serverTimeNow, 6001);
}

TEST(MainLoop, FirstConnectedFrameRestartsTheClockAndFreesReconnects) {
    GameScene g;
    g.Frames(1);
    ASSERT_TRUE(Session().restartPending);
    // Reconnects are refused as long as restartPending is set, which it is from start-up until the
    // first connected frame.
    EXPECT_FALSE(g.manager->ReconnectToServer());
    g.OpenGame();
    g.Frames(1);
    EXPECT_FALSE(Session().restartPending);
    // Still set at the end of the frame that raises it; the clock uses it and clears it on the
    // following frame.
    EXPECT_TRUE(Session().resetElapsedTime);
    g.Frames(1);
    EXPECT_FALSE(Session().resetElapsedTime);
}

TEST(MainLoop, FirstLoggedInFrameKeepsTheButtonsForTheTutorialOnce) {
    for (bool welcomeDone : {false, true}) {
        GameScene g;
        g.Frames(1);
        GameManagerScript::profile->tutorialDone[TUTORIAL_TYPE_WELCOME] = welcomeDone;
        g.OpenGame();
        // Several frames are run so that a hold repeated on each of them would show as a count
        // above 1.
        g.Frames(3);
        EXPECT_TRUE(Session().firstLoggedInFrameDone);
        EXPECT_EQ(g.manager->GetButtonStackCount(), welcomeDone ? 0 : 1) << welcomeDone;
    }
}

// The profile starts with first + second + 5 points. The first check takes first and leaves second
// + 5; the next returns false and takes nothing, because the level is still 0. Only the popup's
// opening raises the level, after which a check takes second and leaves 5.
TEST(MainLoop, LevelUpTakesTheExperienceOfALevelOnceWhateverTheOrder) {
    OpenedGame g;
    PlayerProfile& p = *GameManagerScript::profile;
    const int first = GetExperienceNeeded(g.manager->experienceTable, 0);
    const int second = GetExperienceNeeded(g.manager->experienceTable, 1);
    p.experienceThisLevel = first + second + 5;

    // Two fresh casts before the popup chain had a frame: the level is paid for once.
    EXPECT_TRUE(g.manager->CheckForLevelUp());
    EXPECT_FALSE(g.manager->CheckForLevelUp());
    EXPECT_EQ(p.experienceThisLevel, second + 5);
    g.Frames(1);
    EXPECT_EQ(p.curLevel, 1);
    EXPECT_EQ(g.openings.back().popup, SceneObjectName(SceneName::LevelUpPopup));
    // With the level raised, the next check pays for the next level.
    EXPECT_TRUE(g.manager->CheckForLevelUp());
    EXPECT_EQ(p.experienceThisLevel, 5);
    EXPECT_FALSE(g.manager->CheckForLevelUp());
}

TEST(MainLoop, TraceReportsConnectionAndGameStateChangesOnce) {
    std::ostringstream out;
    // The sink points at a local stream, so it must be reset before that stream goes away. The
    // scene lives in an inner block so that it is torn down while the sink is still set.
    SetTraceSink(&out);
    {
        GameScene g;
        g.Frames(2);
        g.OpenGame();
        g.Frames(2);
        g.manager->SaveUserID();
    }
    SetTraceSink(nullptr);
    const std::string text = out.str();
    EXPECT_NE(text.find("connection state=STATE_NOT_CONNECTED status=STATUS_NOT_CONNECTED\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("connection state=STATE_CONNECTED_AND_LOGGED_IN status=STATUS_CONNECTED\n"),
              std::string::npos)
        << text;
    // Equal first and last positions mean a single occurrence. The earlier check that the line
    // exists is needed too, since two failed searches would also compare equal.
    EXPECT_EQ(text.find("connection state=STATE_NOT_CONNECTED status=STATUS_NOT_CONNECTED\n"),
              text.rfind("connection state=STATE_NOT_CONNECTED status=STATUS_NOT_CONNECTED\n"));
    EXPECT_NE(text.find("game_state state=GAME_STATE_FISHING_INIT\n"), std::string::npos) << text;
    EXPECT_NE(text.find("popup open=" + SceneObjectName(SceneName::TitlePagePopup)),
              std::string::npos);
    EXPECT_NE(text.find("profile loaded first_run=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("profile saved\n"), std::string::npos) << text;
    // The player's id never reaches the trace.
    EXPECT_EQ(text.find(PlayerProfile::DefaultUserID()), std::string::npos) << text;
}

}  // namespace
