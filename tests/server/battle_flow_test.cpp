// The battle's life in the game manager: the loops keep still while a fish is on the line, the
// callbacks fill the record, the refund check and its final battle info, the begun notice, the
// popup checks and the battle button's pages.
#include <gtest/gtest.h>

#include <string>

#include "handshake_scene.h"
#include "profile/notification_manager.h"
#include "server/battle_record.h"
#include "ui/popup_battle_results_script.h"

namespace {

using core_test::PopupProbe;
using test_support::HandshakeScene;

// The battle is looked up through the manager's static pointer on each call, so the reference
// follows a replaced record. The pointer must be set, because it is dereferenced unchecked.
BattleRecord& Battle() {
    return *GameManagerScript::currentBattle;
}
// Start and end times below are set relative to this clock, so no test depends on its absolute
// value.
std::int64_t Clock() {
    return GameManagerScript::session->GetClock();
}

// A handshake that has settled, with probes standing in for the battle popups.
class BattleGame : public HandshakeScene {
  public:
    // The handshake has to settle first: the loop below parents its objects to the canvas's
    // "Popups" and writes over the manager's popup handles.
    BattleGame() {
        RunUntilSettled();
        auto popups = canvas->Find("Popups");
        // Each scene name is paired with a pointer to the manager's member for that popup, so one
        // loop can create the probe object and store it through `.*`.
        const std::pair<SceneName, GameManagerScript::ObjectHandle GameManagerScript::*> objects[] =
            {
                {SceneName::BattleBeginsPopup, &GameManagerScript::battleBeginsPopup},
                {SceneName::BattleCompletePopup, &GameManagerScript::battleCompletePopup},
                {SceneName::BattleResultsPopup, &GameManagerScript::battleResultsPopup},
                {SceneName::BattlePageDaily, &GameManagerScript::battlePageDaily},
                {SceneName::BattlePageQuick, &GameManagerScript::battlePageQuick},
                {SceneName::BattlePageQuickDaily, &GameManagerScript::battlePageQuickDaily},
                {SceneName::FirstBattlePageQuick, &GameManagerScript::firstBattlePageQuick},
                {SceneName::FirstBattlePageDaily, &GameManagerScript::firstBattlePageDaily},
            };
        for (const auto& [name, member] : objects) {
            auto popup = world.CreateObject(SceneObjectName(name), popups);
            popup->SetActive(false);
            popup->AddComponent<PopupProbe>(&openings, manager);
            (*manager).*member = popup;
        }
        // Keep the state machine where the test puts it.
        manager->openPopupCount = 1;
        // Fishing is the state in which the popup checks below may open something. Tests that need
        // a refusal set another state themselves.
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    }
    // A matched battle running from `startIn` seconds on, for `length`.
    void Matched(std::int64_t startIn, std::int64_t length = 600) {
        // The end is counted from the start, not from now: Matched(-700, 600) is a battle that
        // ended 100 seconds ago, and Matched(-600, 600) one that ends at this very second.
        Battle().battleState = BATTLE_STATE_FILLED;
        Battle().battleID = 41;
        Battle().startTime = Clock() + startIn;
        Battle().endTime = Battle().startTime + length;
        Battle().opponentNickname = "Reel Rita";
    }
    // This is the name of the latest opening, or empty when nothing has opened. CloseAll does not
    // erase the list, so a closed popup's name can still be returned; check the opening call's own
    // result as well.
    std::string Opened() const { return openings.empty() ? "" : openings.back().popup; }
    // Every recorded opening is visited, and objects that are gone or carry no probe are skipped.
    // The popup count is then put back to the constructor's 1, whatever closing did to it.
    void CloseAll() {
        for (auto& o : openings) {
            if (auto p = canvas->Find("Popups/" + o.popup)) {
                if (auto probe = p->GetComponent<PopupProbe>()) probe->Close();
            }
        }
        manager->openPopupCount = 1;
    }
};

std::string InfoReply(int state, std::int64_t start, std::int64_t end, int own = 0, int opp = 0,
                      std::int64_t contest = 0) {
    // The arguments are not in wire order: `contest` comes last in the call but third in the
    // reply. InfoReply(2, 100, 700) gives status 0, state 2, tournament 0, battle 41, start 100,
    // end 700, own ounces 0, the name and opponent ounces 0.
    return "0\t" + std::to_string(state) + "\t" + std::to_string(contest) + "\t41\t" +
           std::to_string(start) + "\t" + std::to_string(end) + "\t" + std::to_string(own) +
           "\tReel Rita\t" + std::to_string(opp);
}

TEST(BattleFlow, NeitherLoopAsksWhileAFishIsOnTheLineAndBothLookAgainSoonAfter) {
    BattleGame g;
    Battle().battleState = BATTLE_STATE_NEEDS_FILLING;
    // The start lies far ahead so that the refund check, which only acts on a started battle,
    // cannot add a "battle" post of its own to the counts.
    Battle().startTime = Clock() + 100000;
    Battle().endTime = Battle().startTime + 600;
    // The prior battle gives the closer loop something to ask about while the other loop waits for
    // an opponent.
    Battle().priorBattleID = 40;
    g.script.battle = InfoReply(2, Battle().startTime, Battle().endTime);
    g.script.closer = "0\t80\tReel Rita\t79";
    for (GAME_STATE busy : {GAME_STATE_STRIKE_INIT, GAME_STATE_FIGHT_FISH_RUN}) {
        GameManagerScript::gameState = busy;
        // Neither loop may post in 400 frames of each busy state, whereas 24 frames are enough for
        // both once fishing resumes.
        g.Frames(4 * 100);
        EXPECT_EQ(g.Posts("battle"), 0) << busy;
        EXPECT_EQ(g.Posts("closer"), 0) << busy;
    }
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    g.Frames(4 * 6);
    EXPECT_EQ(g.Posts("battle"), 1);
    EXPECT_EQ(g.Posts("closer"), 1);
    // The posts are out by now; these frames let the replies arrive and the callbacks write to the
    // record.
    g.Frames(4 * 10);
    // The waiting battle's answer matched it; the closer's brought the final weights.
    EXPECT_EQ(Battle().battleState, BATTLE_STATE_FILLED);
    EXPECT_EQ(Battle().opponentNickname, "Reel Rita");
    EXPECT_EQ(GameManagerScript::profile->battleNoticeShown, 1);
    EXPECT_TRUE(g.manager->battleResultsPending);
    EXPECT_EQ(Battle().ownOunces, 80);
    // The ticket is back at -1, which stands for no battle info request being out.
    EXPECT_EQ(GameManagerScript::session->battleInfoTicket, -1);
}

TEST(BattleFlow, TheBegunNoticeIsForATournamentBattleOfALaterTournamentOnly) {
    struct Case {
        const char* what;
        std::int32_t state;
        int kind;
        std::int64_t contestAhead;
        int flags;
        bool scheduled;
        int doneAfter;
    };
    // `scheduled` and `doneAfter` are separate because a matched battle that earns no notice is
    // still marked as dealt with. Only the unmatched battle keeps the mark at 0.
    const Case cases[] = {
        {"tournament battle of the next tournament", 2, 0, 1, 15, true, 1},
        {"of the running tournament", 2, 0, 0, 15, false, 1},
        {"a quick battle", 2, 1, 1, 15, false, 1},
        {"notices switched off", 2, 0, 1, 15 & ~2, false, 1},
        {"not matched yet", 1, 0, 1, 15, false, 0},
    };
    for (const auto& c : cases) {
        BattleGame g;
        auto& notifications = *g.fake.notifications;
        // Anything scheduled during the handshake would otherwise count toward the size checked
        // below.
        notifications.scheduled.clear();
        g.server->messageGameSettings.notificationFlags = c.flags;
        GameManagerScript::profile->battleJoined = c.kind;
        Battle().battleState = c.state;
        // The battle's tournament is set relative to the live one, so 1 ahead is the next
        // tournament and 0 the running one.
        Battle().battleContestID = GameManagerScript::liveContestID + c.contestAhead;
        g.manager->ApplyBattleBegunNotice(300);
        ASSERT_EQ(notifications.scheduled.size(), c.scheduled ? 1u : 0u) << c.what;
        if (c.scheduled) {
            EXPECT_EQ(notifications.scheduled[0].id, NOTIFICATION_TYPE_BATTLE);
            EXPECT_EQ(notifications.scheduled[0].text, "Your Battle Has Begun!");
            EXPECT_EQ(notifications.scheduled[0].title, "Brindlecove");
            // The 300 seconds passed in come out as a delay of 420, so the notice is set 120
            // seconds later than the given time.
            EXPECT_EQ(notifications.scheduled[0].delaySeconds, 420);
        }
        EXPECT_EQ(GameManagerScript::profile->battleNoticeShown, c.doneAfter) << c.what;
    }
}

TEST(BattleFlow, TheRefundCheckAsksOnceOnlyForAStartedBattleNobodyFilled) {
    struct Case {
        const char* what;
        GAME_STATE state;
        std::int32_t battleState;
        std::int64_t startIn;
        std::int32_t prior;
        bool resultsOpen;
        bool refundPending;
        bool asks;
    };
    // The first row meets every condition, and each later row changes exactly one value of it. A
    // failing row therefore names the condition that broke.
    const Case cases[] = {
        {"started, waiting", GAME_STATE_FISHING_RUN, 1, -5, -1, false, false, true},
        {"not started", GAME_STATE_FISHING_RUN, 1, 5, -1, false, false, false},
        {"at its start second", GAME_STATE_FISHING_RUN, 1, 0, -1, false, false, false},
        {"matched", GAME_STATE_FISHING_RUN, 2, -5, -1, false, false, false},
        {"a prior battle", GAME_STATE_FISHING_RUN, 1, -5, 40, false, false, false},
        {"while casting", GAME_STATE_CAST_RUN, 1, -5, -1, false, false, false},
        {"results up", GAME_STATE_FISHING_RUN, 1, -5, -1, true, false, false},
        {"refund due", GAME_STATE_FISHING_RUN, 1, -5, -1, false, true, false},
    };
    for (const auto& c : cases) {
        BattleGame g;
        GameManagerScript::gameState = c.state;
        Battle().battleState = c.battleState;
        // The start must be strictly past: 5 seconds ago asks, but the start second itself does
        // not.
        Battle().startTime = Clock() + c.startIn;
        Battle().endTime = Clock() + 600;
        Battle().priorBattleID = c.prior;
        PopupBattleResultsScript::resultsPopupOpen = c.resultsOpen;
        g.manager->battleRefundPending = c.refundPending;
        // The check returns false even when it sends a request, since the verdict only comes with
        // the reply. The ticket shows whether it asked.
        EXPECT_FALSE(g.manager->CheckForBattleRefund());
        const std::int32_t ticket = GameManagerScript::session->finalBattleInfoTicket;
        EXPECT_EQ(ticket != -1, c.asks) << c.what;
        // One request per ticket: a second look while it is out asks nothing more.
        g.manager->CheckForBattleRefund();
        EXPECT_EQ(GameManagerScript::session->finalBattleInfoTicket, ticket) << c.what;
        // This flag is static and would carry over into the next case and later tests. The loop
        // uses only EXPECT checks, so a mismatch does not skip the reset.
        PopupBattleResultsScript::resultsPopupOpen = false;
    }
}

TEST(BattleFlow, AFinalInfoStillWaitingIsARefundAndAFailedOneIsAskedAgainAfterAGrowingPause) {
    BattleGame g;
    Battle().battleState = BATTLE_STATE_NEEDS_FILLING;
    Battle().startTime = Clock() - 5;
    Battle().endTime = Clock() + 600;
    g.script.battle.clear();  // the server does not answer
    g.manager->CheckForBattleRefund();
    std::vector<float> pauses;
    for (int frame = 0; frame < 4 * 400; ++frame) {
        g.Frames(1);
        // A pause is noted only when its length changes, so the longest one is listed once however
        // often it repeats.
        if (g.manager->finalInfoRetryWaiting &&
            (pauses.empty() || pauses.back() != g.manager->finalInfoRetrySeconds)) {
            pauses.push_back(g.manager->finalInfoRetrySeconds);
        }
        // Never a create, and the refund check never asks beside the retry.
        ASSERT_NE(GameManagerScript::session->finalBattleInfoTicket, -1);
    }
    ASSERT_GE(pauses.size(), 5u);
    EXPECT_EQ(pauses[0], GameManagerScript::kFirstFinalInfoRetrySeconds);
    // With a first pause of s the list has to read s, 2s, 4s and so on, until doubling would pass
    // the longest pause and that value is taken instead.
    for (std::size_t i = 1; i < pauses.size(); ++i) {
        EXPECT_EQ(pauses[i],
                  std::min(2 * pauses[i - 1], GameManagerScript::kLastFinalInfoRetrySeconds));
    }
    const int asked = g.Posts("battle");
    EXPECT_LT(asked, 30) << "a pause between the tickets";

    // State 1 in the final info means nobody joined before the battle started, and this is what
    // turns the answer into a refund.
    g.script.battle = InfoReply(1, Battle().startTime, Battle().endTime);
    // These frames must outlast the pause already running, which may be the longest, plus the new
    // request and its reply.
    g.Frames(4 * 130);
    EXPECT_TRUE(g.manager->battleRefundPending);
    EXPECT_EQ(g.manager->finalInfoRetrySeconds, 0.0f);
    // Opening the popup uses up the pending flag, and refunds share the results popup.
    EXPECT_TRUE(g.manager->PopupCheckForBattleRefund());
    EXPECT_EQ(g.Opened(), SceneObjectName(SceneName::BattleResultsPopup));
    EXPECT_FALSE(g.manager->battleRefundPending);
}

TEST(BattleFlow, TheBeginsPopupOpensOnceForAFreshMatchedBattle) {
    struct Case {
        const char* what;
        std::int64_t startIn;
        std::int64_t length;
        int battleOunces;
        std::int32_t prior;
        bool opens;
        bool handled;
    };
    // Unlike the refund check, this one accepts the start second itself. The last row ended 100
    // seconds ago, so nothing opens, yet the battle is marked as handled and its notification is
    // cancelled.
    const Case cases[] = {
        {"just started", 0, 600, 0, -1, true, true},
        {"not started", 10, 600, 0, -1, false, false},
        {"a fish already counts", -5, 600, 12, -1, false, false},
        {"its results awaited", -5, 600, 0, 41, false, false},
        {"ended before it could show", -700, 600, 0, -1, false, true},
    };
    for (const auto& c : cases) {
        BattleGame g;
        g.Matched(c.startIn, c.length);
        Battle().priorBattleID = c.prior;
        GameManagerScript::profile->battleOunces = c.battleOunces;
        GameManagerScript::profile->battleJoined = 0;
        g.fake.notifications->cancelled.clear();
        EXPECT_EQ(g.manager->PopupCheckForBattleBegins(), c.opens) << c.what;
        EXPECT_EQ(g.manager->battleBeginsShown, c.handled) << c.what;
        if (c.handled) {
            // The braces make a list holding the one id; parentheses would make a vector of that
            // many zeros.
            EXPECT_EQ(g.fake.notifications->cancelled, std::vector<int>{NOTIFICATION_TYPE_BATTLE});
        }
        EXPECT_FALSE(g.manager->PopupCheckForBattleBegins()) << c.what << ": only once";
    }
}

TEST(BattleFlow, TheCompleteResultsAndRefundPopupsOpenOnceEachAndOnlyWhileFishing) {
    BattleGame g;
    // The battle ends at the current second, which already counts as over.
    g.Matched(-600, 600);
    GameManagerScript::gameState = GAME_STATE_CAST_RUN;
    // A refusal while casting must not use up the single opening: the same call succeeds once the
    // state is back to fishing.
    EXPECT_FALSE(g.manager->PopupCheckForBattleComplete());
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    EXPECT_TRUE(g.manager->PopupCheckForBattleComplete());
    EXPECT_EQ(g.Opened(), SceneObjectName(SceneName::BattleCompletePopup));
    g.CloseAll();
    // The popup has been closed and the count restored, so this refusal comes from the battle
    // having been announced already.
    EXPECT_FALSE(g.manager->PopupCheckForBattleComplete());

    EXPECT_FALSE(g.manager->PopupCheckForBattleResults());
    g.manager->battleResultsPending = true;
    EXPECT_TRUE(g.manager->PopupCheckForBattleResults());
    EXPECT_FALSE(g.manager->battleResultsPending);
    EXPECT_EQ(g.Opened(), SceneObjectName(SceneName::BattleResultsPopup));

    // The HUD makes the ended battle the prior one, once.
    g.Frames(1);
    EXPECT_EQ(Battle().priorBattleID, 41);
}

TEST(BattleFlow, TheBattleButtonOpensThePageTheSettingsName) {
    struct Case {
        bool freeFirst;
        int firstBattleMode;
        int firstBattleType;
        int fullBattleType;
        SceneName opens;
    };
    // The first-battle settings only matter when the free battle is on and `firstBattleMode` is 0.
    // Otherwise `fullBattleType` decides, and values it does not know, such as 9, fall to the
    // combined page. The last two rows give the two type settings opposite values, so reading the
    // wrong one opens the wrong kind of page.
    const Case cases[] = {
        {false, 1, 0, 0, SceneName::BattlePageDaily},
        {false, 1, 0, 1, SceneName::BattlePageQuick},
        {false, 1, 0, 2, SceneName::BattlePageQuickDaily},
        {false, 1, 0, 9, SceneName::BattlePageQuickDaily},
        {true, 1, 1, 1, SceneName::BattlePageQuick},  // the full page offers the free battle
        {true, 0, 1, 0, SceneName::FirstBattlePageQuick},
        {true, 0, 0, 1, SceneName::FirstBattlePageDaily},
    };
    for (const auto& c : cases) {
        BattleGame g;
        GameManagerScript::battleTutorialStarted = c.freeFirst;
        auto& settings = g.server->messageGameSettings;
        settings.firstBattleMode = c.firstBattleMode;
        settings.firstBattleType = c.firstBattleType;
        settings.fullBattleType = c.fullBattleType;
        g.manager->ButtonPressedBattlePage();
        EXPECT_EQ(g.Opened(), SceneObjectName(c.opens)) << c.fullBattleType;
    }
}

TEST(BattleFlow, TheLoginsBattleIsTakenAndTheServerCanAskForTheBattlePage) {
    PlayerDataReply login;
    login.battleID = 41;
    login.battleState = 2;
    login.battleStartTime = 100;
    login.battleEndTime = 200;
    login.opponentNickname = "Lunker Lou";
    login.priorBattleID = -1;
    BattleGame g;
    EXPECT_TRUE(g.manager->FillBattleFromLogin(login));
    EXPECT_EQ(Battle().opponentNickname, "Lunker Lou");
    login.battleState = 0;
    // State 0 with a prior ID of -1 leaves nothing to play or to close, so the result is false.
    EXPECT_FALSE(g.manager->FillBattleFromLogin(login));
    login.priorBattleID = 40;
    EXPECT_TRUE(g.manager->FillBattleFromLogin(login)) << "a battle still to close counts";

    g.server->messagePlayerData.forcedPopup = 1;
    g.server->messageGameSettings.fullBattleType = 1;
    g.manager->titlePageDismissed = true;
    // The constructor's count of 1 holds popups back, so it is lowered here to let the next frame
    // open the forced page.
    g.manager->openPopupCount = 0;
    g.Frames(1);
    EXPECT_EQ(g.Opened(), SceneObjectName(SceneName::BattlePageQuick));
    // The server's wish is used up by the opening, so later frames do not open the page again.
    EXPECT_EQ(g.server->messagePlayerData.forcedPopup, -1);
}

}  // namespace
