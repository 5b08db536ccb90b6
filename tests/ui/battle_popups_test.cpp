// The battle popups as the scene builds them: the results' outcomes and payment, the battle
// page's states and entry, find-a-friend and the reminder.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager_script.h"
#include "server/battle_record.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/request_layout.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/battle_popup_builders.h"
#include "ui/popup_battle_find_friend_script.h"
#include "ui/popup_battle_friend_reminder_script.h"
#include "ui/popup_battle_results_script.h"
#include "ui/popup_battle_script.h"

namespace {

using ui_test::Shown;

// The server clock every BattleWorld starts from. Times in the records and replies are set around
// it, so moving it means moving the literal times in the reply strings too.
constexpr std::int64_t kNow = 1800000000;
// Tab-separated reply to an entry: the second field, 1, becomes BATTLE_STATE_NEEDS_FILLING and the
// fourth, 41, the battle id. The two times are kNow + 300 and kNow + 3900, and the nickname field
// holds a single space because nobody has been matched yet.
constexpr const char* kQuickEntered = "0\t1\t500\t41\t1800000300\t1800003900\t0\t \t0";

// The popup scene with the battle popups built, a player at level index 4 with 20 orbs, an
// entry of 5 orbs, battles from level index 1 and a tournament with hours left.
struct BattleWorld : ui_test::PopupWorld {
    // The order matters: the popups are built first, the loop then finds each by its scene name
    // and stores it in the manager, and only after that can the script handles be taken from the
    // manager's members.
    BattleWorld() {
        BuildBattlePopups(*popups);
        const std::pair<SceneName, GameManagerScript::ObjectHandle GameManagerScript::*> objects[] =
            {
                {SceneName::BattleResultsPopup, &GameManagerScript::battleResultsPopup},
                {SceneName::BattlePageQuickDaily, &GameManagerScript::battlePageQuickDaily},
                {SceneName::FindFriendPopup, &GameManagerScript::findFriendPopup},
                {SceneName::FriendReminderPopup, &GameManagerScript::friendReminderPopup},
                {SceneName::BattleCompletePopup, &GameManagerScript::battleCompletePopup},
            };
        for (const auto& [name, member] : objects) {
            (*manager).*member = popups->Find(SceneObjectName(name));
        }
        results = manager->battleResultsPopup->GetComponent<PopupBattleResultsScript>();
        page = manager->battlePageQuickDaily->GetComponent<PopupBattleScript>();
        finder = manager->findFriendPopup->GetComponent<PopupBattleFindFriendScript>();
        OpenGame();
        SessionRecord& s = *GameManagerScript::session;
        s.serverTimeNow = kNow;
        s.battleCostOrbs = 5;
        s.battleUnlockLevel = 1;
        // Periods start at 5:00 of each 86400-second day of the clock. kNow is 28800 s into its
        // day, so 10800 s into the period, which leaves 75600 s (21 hours) to enter.
        s.contestPeriodSeconds = 86400;
        s.contestPeriodOffsetHours = 5;
        PlayerProfile& p = *GameManagerScript::profile;
        // Levels are indices from 0 here and in battleUnlockLevel, while the page prints them from
        // 1.
        p.curLevel = 4;
        p.SetOrbs(20);
        p.nickname = "Me";
        p.friendCode = "AB12CD34";
        server->SetSessionKey("0123456789abcdef");
        // The start-up's server status would hold the line for the whole test.
        server->StopAllSequences();
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        const std::string statsPath =
            protocol::BuildRequestPaths()[protocol::PlayerStatsLayout().pathIndex];
        // The lambda reads battleReply and lookup when a request arrives, not when it is
        // installed, so a test can set them after construction and change them between two
        // requests. It captures this, so it must not be used once the world is gone.
        http.SetResponder(
            [this, statsPath](const std::string& url, const std::vector<engine::FormField>&) {
                // Only the battle's own requests are counted; the statistics uploads fail.
                if (url.ends_with(statsPath)) return engine::FakeHttpReply::Fail("down");
                // Counted before the reply is chosen, so failed requests count too; the tests that
                // expect 0 or 1 posts rely on that.
                ++posts;
                if (url.find("/lookup") != std::string::npos) {
                    return engine::FakeHttpReply::Ok(lookup);
                }
                if (battleReply.empty()) return engine::FakeHttpReply::Fail("down");
                return engine::FakeHttpReply::Ok(battleReply);
            });
    }
    static BattleRecord& Battle() { return *GameManagerScript::currentBattle; }
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    // Plays the end of a statistics upload without the network: the results popup closes on a
    // result of 1, and on -1 sets statsUploadPending again and stays open.
    static void EndUpload(int result) {
        GameManagerScript::session->statsUploadPending = false;
        GameManagerScript::session->statsUploadResult = result;
    }
    void OpenPage() {
        manager->StartPopup(manager->battlePageQuickDaily, false, 0);
        Frames(12);
    }

    engine::Handle<PopupBattleResultsScript> results;
    engine::Handle<PopupBattleScript> page;
    engine::Handle<PopupBattleFindFriendScript> finder;
    // Sent for every counted request but a lookup; while it is empty those requests fail as if the
    // server were down.
    std::string battleReply;
    // The body of the reply to a friend lookup, recognised by "/lookup" in the address.
    std::string lookup;
    int posts = 0;
};

// An empty handle counts as hidden instead of being dereferenced. An EXPECT_FALSE on it therefore
// also passes for a button that was never built.
bool ShownButton(const engine::Handle<engine::Button>& button) {
    return button && button->gameObject().activeSelf();
}

// Opening the popup settles the outcome and clears the profile's ounces, but the orbs move only on
// OK. The popup then stays open until the upload that carries the new total has succeeded.
TEST(BattleResultsPopup, TheFinalWeightsDecideAndOkPaysOnceThenWaitsForTheUpload) {
    struct Case {
        std::int32_t state;
        std::int64_t startIn;
        std::int32_t prior;
        int own, opponent;
        int paid;
        BATTLE_OUTCOME outcome;
        int orbsAfter;
    };
    // Each case starts from 20 orbs. With an entry of 5 a win pays double (20 + 10 = 30), a tie
    // gives the entry back (25) and a loss pays nothing (20). A refund needs the waiting state, a
    // start time already passed and no prior battle id; 90 against 10 is then still a refund, not
    // a win.
    const Case cases[] = {
        {2, -600, 41, 80, 79, 5, BATTLE_OUTCOME_WON, 30},
        {2, -600, 41, 79, 80, 5, BATTLE_OUTCOME_LOST, 20},
        {2, -600, 41, 80, 80, 5, BATTLE_OUTCOME_TIE, 25},
        // Nobody came: the entry back whatever the weights, nothing for a free entry.
        {1, -10, -1, 90, 10, 5, BATTLE_OUTCOME_REFUND, 25},
        {1, -10, -1, 0, 0, 0, BATTLE_OUTCOME_REFUND, 20},
        // Left waiting but its start not passed: the weights decide (the check never opens it so).
        {1, 10, -1, 0, 0, 5, BATTLE_OUTCOME_TIE, 25},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        BattleRecord& b = BattleWorld::Battle();
        b.battleState = c.state;
        b.battleID = 41;
        b.startTime = kNow + c.startIn;
        b.endTime = kNow - 1;
        b.priorBattleID = c.prior;
        b.ownOunces = c.own;
        b.opponentOunces = c.opponent;
        b.opponentNickname = "Reel Rita";
        // The payment follows what was paid for this entry, not the session's price of 5. That is
        // why a refund after a free entry leaves the orbs at 20.
        BattleWorld::Profile().battleEntryPaid = c.paid;
        BattleWorld::Profile().battleOunces = c.own;
        w.manager->battleCompleteShown = true;
        w.manager->StartPopup(w.manager->battleResultsPopup, false, 0);
        w.Frames(12);
        EXPECT_EQ(w.results->battleOutcome, c.outcome) << c.own << " vs " << c.opponent;
        EXPECT_TRUE(PopupBattleResultsScript::resultsPopupOpen);
        EXPECT_EQ(BattleWorld::Profile().battleOunces, 0) << "the profile's battle is cleared";
        EXPECT_EQ(BattleWorld::Profile().GetOrbs(), 20) << "nothing paid before OK";

        w.results->ButtonPressedOk();
        // The second press comes before any frame has run, so the guard against paying twice has
        // to be set within the first press itself.
        w.results->ButtonPressedOk();
        EXPECT_EQ(BattleWorld::Profile().GetOrbs(), c.orbsAfter) << "paid once";
        EXPECT_EQ(b.battleState, BATTLE_STATE_NO_BATTLE);
        EXPECT_EQ(b.priorBattleID, -1);
        EXPECT_FALSE(w.manager->battleCompleteShown);
        EXPECT_TRUE(Shown(w.results->waitingIndicator));

        // A failed upload must not lose the payment: the popup asks for another one and keeps
        // waiting. The orbs are compared again at the end because the retry must not pay a second
        // time.
        BattleWorld::EndUpload(-1);
        w.Frames(1);
        EXPECT_TRUE(w.results->isOpen) << "a failed upload is asked for again";
        EXPECT_TRUE(GameManagerScript::session->statsUploadPending);
        BattleWorld::EndUpload(1);
        w.Frames(1);
        EXPECT_FALSE(w.results->isOpen);
        EXPECT_FALSE(PopupBattleResultsScript::resultsPopupOpen);
        EXPECT_EQ(BattleWorld::Profile().GetOrbs(), c.orbsAfter);
    }
}

// One world serves all eight battles, since the count of refunds has to live on from one popup to
// the next. After each battle it stands at 1, 2, 0, 1, 1, 2, 2, 3, and only the last reaches
// three.
TEST(BattleResultsPopup, ThreeRefundedQuickBattlesInARowSuggestTheDailyBattlesOnce) {
    BattleWorld w;
    // kind, refunded?
    const std::pair<int, bool> battles[] = {{1, true}, {1, true}, {1, false}, {1, true},
                                            {0, true}, {1, true}, {2, true},  {1, true}};
    std::vector<bool> pending;
    for (const auto& [kind, refunded] : battles) {
        BattleRecord& b = BattleWorld::Battle();
        b.battleState = refunded ? BATTLE_STATE_NEEDS_FILLING : BATTLE_STATE_FILLED;
        b.startTime = kNow - 10;
        b.priorBattleID = refunded ? -1 : 41;
        BattleWorld::Profile().battleJoined = kind;
        // Cleared before each popup, so that a true value recorded below was set by this battle
        // and is not left over from an earlier one.
        w.manager->unfilledBattlesPending = false;
        w.manager->StartPopup(w.manager->battleResultsPopup, false, 0);
        w.Frames(12);
        pending.push_back(w.manager->unfilledBattlesPending);
        w.results->ButtonPressedOk();
        BattleWorld::EndUpload(1);
        w.Frames(2);
        ASSERT_FALSE(w.results->isOpen);
    }
    // The third in a row (a win between starts the count again; other kinds leave it).
    EXPECT_EQ(pending, (std::vector<bool>{false, false, false, false, false, false, false, true}));
}

TEST(BattlePage, WithNoBattleItOffersEntryAtItsPriceOrSaysWhyNot) {
    struct Case {
        const char* what;
        int level;
        int battleLevel;
        std::int64_t secondsLeft;
        bool free;
        bool buttons;
        std::string title;
        std::string cost;
    };
    // Entry closes when about ten minutes are left: 599 s is too late, 601 s is still in time. The
    // locked case has level index 2 against an unlock index of 4, printed as level 5. The cost is
    // shown even where the buttons are hidden.
    const Case cases[] = {
        {"open", 4, 1, 7200, false, true, "ENTER A BATTLE", "5"},
        {"free first battle", 4, 1, 7200, true, true, "ENTER A BATTLE", "FREE"},
        {"locked", 2, 4, 7200, false, false, "BATTLES OPEN AT LEVEL 5", "5"},
        {"too late", 4, 1, 599, false, false, "TOO LATE TO ENTER", "5"},
        {"just in time", 4, 1, 601, false, true, "ENTER A BATTLE", "5"},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        BattleWorld::Profile().curLevel = c.level;
        GameManagerScript::session->battleUnlockLevel = c.battleLevel;
        // This flag makes the entry free. It is static, so it is written for every case, false as
        // well as true, and no case inherits it from the one before.
        GameManagerScript::battleTutorialStarted = c.free;
        // The tournament of this clock ends `secondsLeft` from now.
        GameManagerScript::session->serverTimeNow = 86400 * 20000 + 5 * 3600 - c.secondsLeft;
        w.OpenPage();
        EXPECT_EQ(w.page->titleText->text(), c.title) << c.what;
        EXPECT_EQ(w.page->entryCostTexts[0]->text(), c.cost) << c.what;
        // The prize is twice the normal entry of 5, and a free entry does not lower it.
        EXPECT_EQ(w.page->prizeTexts[0]->text(), "10") << c.what;
        EXPECT_EQ(ShownButton(w.page->battleButtons[BATTLE_TYPE_QUICK]), c.buttons) << c.what;
        EXPECT_TRUE(Shown(w.page->entryPanel)) << c.what;
        EXPECT_FALSE(Shown(w.page->detailsPanel)) << c.what;
    }
}

TEST(BattlePage, BattlesSwitchedOffHideEveryButtonButOk) {
    BattleWorld w;
    // An unlock level of -1 means switched off for everyone, not open from the lowest level. OK
    // has to remain, or the player could not leave the page.
    GameManagerScript::session->battleUnlockLevel = -1;
    w.OpenPage();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShownButton(w.page->battleButtons[i]));
    EXPECT_TRUE(ShownButton(w.page->okButton));
    EXPECT_EQ(w.page->entryMessageText->text(), "Battles are off right now");
}

// The orbs are taken once, when the reply accepts the entry, and not per press. Until then
// entryInFlight blocks further presses and OK is hidden, so the page cannot be closed with it
// while the answer is still on its way.
TEST(BattlePage, AnEntryIsSentOncePaidOnceAndFillsTheBattle) {
    BattleWorld w;
    w.battleReply = kQuickEntered;
    w.OpenPage();
    w.page->ButtonPressedBattle();
    w.page->ButtonPressedBattle();
    EXPECT_TRUE(w.page->entryInFlight);
    EXPECT_FALSE(ShownButton(w.page->okButton));
    w.Frames(60);
    EXPECT_EQ(w.posts, 1) << "a second press sends nothing";
    EXPECT_EQ(BattleWorld::Battle().battleState, BATTLE_STATE_NEEDS_FILLING);
    EXPECT_EQ(BattleWorld::Battle().battleID, 41);
    // 20 orbs less the entry of 5. The same 5 is kept in battleEntryPaid, which the results popup
    // later uses for its payment.
    EXPECT_EQ(BattleWorld::Profile().GetOrbs(), 15);
    EXPECT_EQ(BattleWorld::Profile().battleEntryPaid, 5);
    EXPECT_EQ(BattleWorld::Profile().battleJoined, 1);
    EXPECT_TRUE(GameManagerScript::session->statsUploadPending)
        << "the orbs taken go to the server, so that a restart does not hand them back";
    w.Frames(2);
    EXPECT_EQ(w.page->titleText->text(), "WAITING FOR AN OPPONENT");
    // With a battle entered, another press changes nothing.
    w.page->entryInFlight = false;
    // With entryInFlight cleared by hand, the refusal has to come from the battle already held and
    // not from the guard for a pending request. The other kind of battle is pressed, so the rule
    // covers every kind and not just the one entered.
    w.page->ButtonPressedBattleTournament();
    w.Frames(60);
    EXPECT_EQ(w.posts, 1);
    EXPECT_EQ(BattleWorld::Profile().GetOrbs(), 15);
}

TEST(BattlePage, TooFewOrbsSendsNothingAndAFreeFirstBattleCostsNothing) {
    BattleWorld w;
    w.battleReply = kQuickEntered;
    // One orb short of the entry of 5, so the check must stop the press before a request goes out.
    BattleWorld::Profile().SetOrbs(4);
    w.OpenPage();
    w.page->ButtonPressedBattleTournament();
    w.Frames(30);
    EXPECT_EQ(w.posts, 0);
    EXPECT_EQ(BattleWorld::Profile().battleJoined, 0) << "the kind is still chosen";

    // The same 4 orbs now suffice, because a free entry skips the price. The accepted entry uses
    // the flag up, so the next battle costs orbs again.
    GameManagerScript::battleTutorialStarted = true;
    w.page->ButtonPressedBattle();
    w.Frames(60);
    EXPECT_EQ(w.posts, 1);
    EXPECT_EQ(BattleWorld::Profile().GetOrbs(), 4);
    EXPECT_EQ(BattleWorld::Profile().battleEntryPaid, 0);
    EXPECT_FALSE(GameManagerScript::battleTutorialStarted);
    EXPECT_FALSE(GameManagerScript::session->statsUploadPending) << "nothing was taken";
}

// Until a reply with the battle's own info arrives, the opponent's weight reads "..." and OK stays
// hidden, so the player cannot leave with old or empty scores on show.
TEST(BattlePage, AMatchedBattleShowsTheWeightsOnlyOnceItsOwnInfoCameBack) {
    BattleWorld w;
    BattleRecord& b = BattleWorld::Battle();
    b.battleState = BATTLE_STATE_FILLED;
    b.battleID = 41;
    b.startTime = kNow - 60;
    b.endTime = kNow + 600;
    b.opponentNickname = "Reel Rita";
    w.battleReply.clear();  // the first asks fail
    w.OpenPage();
    EXPECT_EQ(w.page->opponentWeightText->text(), "...");
    EXPECT_TRUE(Shown(w.page->infoSpinner));
    EXPECT_FALSE(ShownButton(w.page->okButton));
    // Forty seconds at 60 frames each, long enough for the page to ask again after a failure. The
    // requests must be repeated ones for info: had one been taken as an entry, the state would no
    // longer be FILLED.
    w.Frames(60 * 40);
    EXPECT_GE(w.posts, 2);
    EXPECT_EQ(b.battleState, BATTLE_STATE_FILLED) << "a failed info never enters a new battle";
    // The same battle 41 with times kNow - 60 and kNow + 600. The weights are in ounces, 16 to the
    // pound: 48 shows as 3 lb and 20 as 1 lb 4 oz.
    w.battleReply = "0\t2\t500\t41\t1799999940\t1800000600\t48\tReel Rita\t20";
    w.Frames(60 * 40);
    EXPECT_TRUE(w.page->scoresReceived);
    EXPECT_EQ(w.page->playerWeightText->text(), "3 lb");
    EXPECT_EQ(w.page->opponentWeightText->text(), "1 lb 4 oz");
    EXPECT_EQ(w.page->titleText->text(), "BATTLE #41");
    EXPECT_TRUE(ShownButton(w.page->okButton));
}

TEST(BattlePage, AFriendChosenShowsCancelAndLeavingWithoutABattleRemindsOnce) {
    BattleWorld w;
    w.server->messageGameSettings.fullBattleType = 2;
    // The choice is kept in static members of the find-friend script, so it can be made here
    // without a search, and the page finds it when it opens.
    PopupBattleFindFriendScript::friendChosen = true;
    PopupBattleFindFriendScript::chosenFriendNickname = "Pal";
    w.OpenPage();
    EXPECT_TRUE(ShownButton(w.page->cancelFriendButton));
    EXPECT_FALSE(ShownButton(w.page->helpButtons[BATTLE_TYPE_FRIEND]));
    EXPECT_EQ(w.page->friendLineText->text(), "Pal");
    w.page->ButtonPressedOk();
    // The page closes and the reminder opens over the next frames, because a friend is chosen but
    // no battle was entered.
    w.Frames(3);
    EXPECT_FALSE(w.page->isOpen);
    auto reminder = w.manager->friendReminderPopup->GetComponent<PopupBattleFriendReminderScript>();
    ASSERT_TRUE(reminder->isOpen);
    // Yes and then No in the same frame: the first press wins and the page opens again.
    reminder->ButtonPressedYes();
    reminder->ButtonPressedNo();
    w.Frames(3);
    EXPECT_FALSE(reminder->isOpen);
    EXPECT_TRUE(w.page->isOpen);
}

TEST(BattlePage, ASecondHelpPressBeforeThePageOpensIsIgnored) {
    BattleWorld w;
    w.OpenPage();
    // The help page opens only on a later frame, so both presses arrive while none is open. The
    // first one fixes the page to show, and the param proves that the second did not replace it.
    w.page->ButtonPressedHelpTournament();
    w.page->ButtonPressedHelp();
    w.Frames(2);
    ASSERT_TRUE(w.tutorial->isOpen);
    EXPECT_EQ(w.tutorial->launchRecord.param, TUTORIAL_TYPE_TOURNAMENT_BATTLE_HELP);
    EXPECT_FALSE(Shown(w.page->pageBody));
}

// The arguments are the state, the start (1000), the end (1600), the clock, the period's length
// and its offset in hours. With no battle the period is counted down, in state 1 the start and in
// state 2 the end.
TEST(BattleCountdown, CountsToTheNextBattleMomentAndNeverDividesByZero) {
    struct Case {
        std::int32_t state;
        std::int64_t clock;
        std::int64_t length;
        std::int64_t expected;
    };
    // On the period's boundary a full 86400 is left, not 0, and one second before the next
    // boundary it is 1. A battle past its end gives 1600 - 1700 = -100: the result is not clamped,
    // so callers must expect negative values. A state it does not know gives 0.
    const Case cases[] = {
        {0, 5 * 3600, 86400, 86400}, {0, 5 * 3600 + 86399, 86400, 1},
        {0, 5 * 3600 + 100, 0, 0},  // a length of 0 from the server
        {1, 900, 86400, 100},       // to the start
        {2, 1000, 86400, 600},      // from the start on, to the end
        {2, 1700, 86400, -100},     // past the end
        {5, 1000, 86400, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleCountdownSeconds(c.state, 1000, 1600, c.clock, c.length, 5), c.expected)
            << c.state << " at " << c.clock;
    }
}

// The popup closes itself only when a friend is chosen. In the other cases it stays open beneath
// the tutorial page that explains why, so the player can try another id.
TEST(FindFriendPopup, SearchesTheTypedIdAndChoosesAFriendOnANewEnoughVersion) {
    struct Case {
        std::string lookup;
        bool chosen;
        int page;  // the tutorial page shown, -1 none
    };
    // The first field says whether the id was found. The last is compared with a minimum of 48, so
    // 47 is refused, but a 1 in the fourth field lets the friend through even with a 0 there.
    const Case cases[] = {
        {"1\ttok-1\tPal\t0\t48", true, -1},
        {"1\ttok-1\tPal\t1\t0", true, -1},
        {"1\ttok-1\tPal\t0\t47", false, TUTORIAL_TYPE_BATTLE_FRIEND_FOUND_BUT_ON_OLD_VERSION},
        {"0\t \t \t0\t0", false, TUTORIAL_TYPE_BATTLE_FRIEND_NOT_FOUND},
    };
    for (const auto& c : cases) {
        BattleWorld w;
        w.lookup = c.lookup;
        w.manager->StartPopup(w.manager->findFriendPopup, false, -1);
        w.Frames(12);
        w.finder->input->SetText("Big Bob");
        w.finder->ButtonPressedFind();
        // The typed text is put into the form of an id, lower case with an underscore for the
        // space, and written back to the field, so the player sees exactly what is searched for.
        EXPECT_EQ(w.finder->input->text(), "big_bob");
        EXPECT_EQ(w.server->friendNicknameUniqueID, "big_bob");
        w.Frames(60 * 3);
        EXPECT_EQ(PopupBattleFindFriendScript::friendChosen, c.chosen) << c.lookup;
        EXPECT_EQ(w.finder->isOpen, !c.chosen) << c.lookup;
        if (c.chosen) {
            EXPECT_EQ(PopupBattleFindFriendScript::chosenFriendNickname, "Pal");
        }
        EXPECT_EQ(w.tutorial->isOpen ? w.tutorial->launchRecord.param : -1, c.page) << c.lookup;
    }
}

// The typed id is normalised before it is compared with the player's own, so "BIG BOB" matches
// "big_bob". The comparison comes before the request, which is why not one post is counted.
TEST(FindFriendPopup, OnesOwnIdInAnyCaseSendsNothing) {
    BattleWorld w;
    GameManagerScript::profile->friendCode = "big_bob";
    w.manager->StartPopup(w.manager->findFriendPopup, false, -1);
    w.Frames(12);
    w.finder->input->SetText("BIG BOB");
    w.finder->ButtonPressedFind();
    w.Frames(30);
    EXPECT_EQ(w.posts, 0);
    ASSERT_TRUE(w.tutorial->isOpen);
    EXPECT_EQ(w.tutorial->launchRecord.param, TUTORIAL_TYPE_BATTLE_FRIEND_YOU_ENTERED_YOUR_ID);
}

TEST(FindFriendPopup, AfterAReplyTheFindButtonWaitsJustOverASecond) {
    BattleWorld w;
    w.lookup = "0\t \t \t0\t0";
    w.manager->StartPopup(w.manager->findFriendPopup, false, -1);
    w.Frames(12);
    w.finder->input->SetText("nobody");
    w.Frames(1);
    EXPECT_TRUE(Shown(w.finder->findButton)) << "at once after opening";
    w.finder->ButtonPressedFind();
    // Stepping one frame at a time stops right at the reply, so the waits below are measured from
    // it. The limit of 120 frames keeps a missing reply from hanging the test.
    for (int i = 0; i < 120 && !w.tutorial->isOpen; ++i) w.Frames(1);
    ASSERT_TRUE(w.tutorial->isOpen);
    w.Frames(30);  // half a second after the reply
    EXPECT_FALSE(Shown(w.finder->findButton));
    // 30 + 40 = 70 frames after the reply, about 1.17 seconds, so the button's pause has just
    // ended.
    w.Frames(40);
    EXPECT_TRUE(Shown(w.finder->findButton));
}

}  // namespace
