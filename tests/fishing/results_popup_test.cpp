// The results page: what a landed fish pays and shows, why a miss is explained, the streak, the
// wait for the statistics upload and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "core/game_manager_script.h"
#include "engine/platform/fake_analytics.h"
#include "engine/ui_rect_transform.h"
#include "fishing/popup_hook_set_results_builder.h"
#include "fishing/popup_hook_set_results_script.h"
#include "tests/ui/popup_world.h"
#include "ui/catch_streak.h"

namespace {

// Runs the results page in a popup world and checks what it pays, shows and reports. The fixture
// builds the page and hands it to the manager; OpenCatch and OpenMiss write the outcome of an
// attempt and open the page, which settles the profile, streak and awards at once and then plays
// its tally over the following frames. RunUntil and PathTo follow resultState through that tally,
// and UploadDone stands for the server's answer that the closing waits for. Manager, session and
// profile keep their values between openings, so a test with several cases sets what it depends on
// each time and calls PopupCleanup before opening again.
class ResultsPopupTest : public ::testing::Test {
  protected:
    // The order matters: the game is opened before the page is built under its popups, and before
    // the session and profile are written through their static pointers.
    ResultsPopupTest() {
        w.OpenGame();
        popup = BuildHookSetResultsPopup(*w.popups);
        manager().hookSetResultsPopup = popup->gameObject().handle();
        session().experiencePerOunce = 2;
        session().coinsPerOunce = 3;
        // Not the player's first fish, unless a test says so.
        profile().totalBassCount = 10;
    }

    GameManagerScript& manager() { return *w.manager; }
    // This and profile() dereference static pointers, so they may be called only once the game is
    // open. What a test writes through them is the same state that the page reads.
    static SessionRecord& session() { return *GameManagerScript::session; }
    static PlayerProfile& profile() { return *GameManagerScript::profile; }

    void OpenCatch(int ounces) {
        manager().phaseSucceeded = true;
        manager().currentFishSize = ounces;
        Open();
    }
    void OpenMiss(MISS_FISH_REASON reason) {
        manager().phaseSucceeded = false;
        GameManagerScript::missReason = reason;
        Open();
    }
    // Clears the pending flag so that a set flag afterwards comes from this opening. The upload
    // result is left alone, which lets a test store a result of 1 before it opens the page.
    void Open() {
        session().statsUploadPending = false;
        w.Open(*popup, false, -1, [this](engine::Transform&) { ++closes; });
    }
    // As the statistics upload leaves the session once the server has it.
    static void UploadDone() {
        // An upload is over when it is no longer pending, and the result then tells how it went: 1
        // for success, -1 for a failure that the page has to ask for again.
        session().statsUploadPending = false;
        session().statsUploadTicket = -1;
        session().statsUploadResult = 1;
    }
    // Runs frames until the page reaches `state`; false if it never does within the limit.
    bool RunUntil(RESULT_STATE state, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (popup->resultState == state) return true;
            w.Frames(1);
        }
        return popup->resultState == state;
    }
    // The states the page passes through from now until `state`, each once, in order.
    std::vector<RESULT_STATE> PathTo(RESULT_STATE state, int limit = 1200) {
        std::vector<RESULT_STATE> path{popup->resultState};
        for (int i = 0; i < limit && popup->resultState != state; ++i) {
            w.Frames(1);
            if (path.back() != popup->resultState) path.push_back(popup->resultState);
        }
        return path;
    }
    // An empty handle counts as not shown, so the object is asked only when there is one.
    static bool Shown(const engine::Handle<engine::SceneObject>& object) {
        return object && object->activeSelf();
    }
    // Hidden rows are left out and the key is the row object's name. Comparing the whole map
    // therefore checks both which rows appear and what they say.
    std::map<std::string, std::string> ShownRowTexts() const {
        std::map<std::string, std::string> rows;
        auto collect = [&rows](const ResultBonusRow& row) {
            if (Shown(row.row)) rows[row.row->name()] = row.text->text();
        };
        for (const auto& row : popup->experienceRows) collect(row);
        for (const auto& row : popup->coinRows) collect(row);
        return rows;
    }

    ui_test::PopupWorld w;
    engine::Handle<PopupHookSetResultsScript> popup;
    // Counts the calls of the close callback over the whole test. Nothing resets it, so a test
    // that closes more than once compares it with an earlier reading.
    int closes = 0;
};

TEST(CatchStreakTest, BonusAndTierStartsByCount) {
    struct Case {
        int count;
        int bonus;
        bool step;
    };
    // The bonus is 5 % from the 5th fish and 10 % from the 15th, with no further rise. A tier
    // start is true on exactly those two counts, which keeps the On Fire page from being raised on
    // every fish after them.
    const Case cases[] = {{0, 0, false},  {4, 0, false},  {5, 5, true},    {6, 5, false},
                          {14, 5, false}, {15, 10, true}, {16, 10, false}, {99, 10, false}};
    for (const Case& c : cases) {
        CatchStreak streak;
        streak.count = c.count;
        EXPECT_EQ(streak.GetCoinBonusPercent(), c.bonus) << c.count;
        EXPECT_EQ(streak.IsTierStart(), c.step) << c.count;
    }
}

TEST_F(ResultsPopupTest, LandedFishPaysItsBonusRowsAndCreditsTheTotals) {
    // Each talent gets a table of a single level, 20 % for coins and 10 % for experience, so a
    // case switches it on with level 1 and off with level 0.
    manager().talentTable[TALENT_TYPE_RICH_FISHERMAN].levels = {{20, 0, 0}};
    manager().talentTable[TALENT_TYPE_WISE_FISHERMAN].levels = {{10, 0, 0}};
    struct Case {
        const char* name;
        int lureLevel;
        int rich;  // talent levels
        int wise;
        int perfectCount;
        // The streak before this fish. The landing adds one, so 5 becomes 6 and pays 5 %, and 15
        // becomes 16 and pays 10 %.
        int streakBefore;
        std::map<std::string, std::string> rows;
        int experience;
        int coins;
    };
    // 100 oz: 200 experience and 300 coins before bonuses.
    const Case cases[] = {
        {"no bonus", 0, 0, 0, 0, 0, {}, 200, 300},
        {"every bonus",
         3,
         1,
         1,
         2,
         5,
         {{"ExperienceLureRow", "Lure Bonus +20"},
          {"WiseFishermanRow", "Wise Fisherman +20"},
          {"CoinLureRow", "Lure Bonus +30"},
          {"RichFishermanRow", "Rich Fisherman +60"},
          {"PerfectHooksetRow", "Double Perfect Hookset +45"},
          {"StreakRow", "On Fire Streak +15"}},
         240,
         450},
        // 32 % and 5 % pay exactly, never a coin short.
        {"top lure and one perfect stage",
         7,
         0,
         0,
         1,
         0,
         {{"ExperienceLureRow", "Lure Bonus +64"},
          {"CoinLureRow", "Lure Bonus +96"},
          {"PerfectHooksetRow", "Perfect Hookset +15"}},
         264,
         411},
        {"a lure past the table and the long streak",
         12,
         0,
         0,
         0,
         15,
         {{"ExperienceLureRow", "Lure Bonus +6"},
          {"CoinLureRow", "Lure Bonus +9"},
          {"StreakRow", "On Fire Streak +30"}},
         206,
         339},
    };
    // Every percentage is taken from the base and the rows are then added. With every bonus, coins
    // are 300 + 30 + 60 + 45 + 15 = 450 and experience is 200 + 20 + 20 = 240.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().lureLevel = c.lureLevel;
        profile().talentLevels[TALENT_TYPE_RICH_FISHERMAN] = c.rich;
        profile().talentLevels[TALENT_TYPE_WISE_FISHERMAN] = c.wise;
        manager().perfectCount = c.perfectCount;
        manager().streak.count = c.streakBefore;
        profile().coins = 1000;
        profile().experienceThisLevel = 50;
        profile().totalExperience = 5000;
        // These two totals are not reset for each case, so they are read before the opening and
        // compared by difference.
        const int caughtBefore = profile().totalBassCount;
        const int ouncesBefore = profile().totalOunces;

        OpenCatch(100);
        // No frame has run yet. The profile already holds the full pay, while the two number texts
        // still show the amounts before bonuses; the tally only brings the display up to what was
        // paid.
        EXPECT_EQ(ShownRowTexts(), c.rows);
        EXPECT_EQ(popup->coinsText->text(), "300");
        EXPECT_EQ(popup->experienceText->text(), "200");
        EXPECT_EQ(profile().coins, 1000 + c.coins);
        EXPECT_EQ(profile().experienceThisLevel, 50 + c.experience);
        EXPECT_EQ(profile().totalExperience, 5000 + c.experience);
        EXPECT_EQ(profile().totalBassCount, caughtBefore + 1);
        EXPECT_EQ(profile().totalOunces, ouncesBefore + 100);
        EXPECT_EQ(GameManagerScript::lastFishOunces, 100);
        EXPECT_TRUE(session().statsUploadPending);

        // The tally ends on the same totals the profile was paid.
        ASSERT_TRUE(RunUntil(RESULT_STATE_READY_FOR_EXIT));
        // 100 oz is 6 pounds of 16 oz and 4 oz over.
        EXPECT_EQ(popup->weightText->text(), "6 lb 4 oz");
        // The final amounts are read one frame after the page reached the state.
        w.Frames(1);
        EXPECT_EQ(popup->coinsText->text(), std::to_string(c.coins));
        EXPECT_EQ(popup->experienceText->text(), std::to_string(c.experience));
        popup->PopupCleanup();
    }
}

// Only rows in use take up space: with a lure bonus and one perfect stage, the perfect row sits
// one step below the lure row, wherever the two stand in coinRows.
TEST_F(ResultsPopupTest, BonusRowsStackDownwardInTheirColumn) {
    profile().lureLevel = 1;
    manager().perfectCount = 1;
    OpenCatch(40);
    const auto& rows = popup->coinRows;
    const glm::vec2 base = popup->coinRowsBase;
    const float step = popup->rowSpacing;
    // Height grows upward, so a negative step is what makes the column run down the page.
    ASSERT_LT(step, 0.0f);
    EXPECT_EQ(rows[PopupHookSetResultsScript::COIN_ROW_LURE]
                  .row->GetComponent<engine::RectTransform>()
                  ->anchoredPosition(),
              base);
    EXPECT_EQ(rows[PopupHookSetResultsScript::COIN_ROW_PERFECT]
                  .row->GetComponent<engine::RectTransform>()
                  ->anchoredPosition(),
              base + glm::vec2(0.0f, step));
}

TEST_F(ResultsPopupTest, TallyPathsFollowTheBonuses) {
    struct Case {
        const char* name;
        int lureLevel;
        int perfectCount;
        std::vector<RESULT_STATE> path;
    };
    // Each flash has its own pause in front of it, and experience comes before coins. A column
    // without a bonus is skipped together with its pause. The three cases land only three fish in
    // a row, so no streak bonus slips into a path.
    const Case cases[] = {
        {"no bonus: straight to the upload wait",
         0,
         0,
         {RESULT_STATE_COUNTING_WEIGHT_RUN, RESULT_STATE_COUNTING_WEIGHT_CLEANUP,
          RESULT_STATE_READY_FOR_EXIT}},
        {"coins only: a pause, then the coin flash",
         0,
         1,
         {RESULT_STATE_COUNTING_WEIGHT_RUN, RESULT_STATE_COUNTING_WEIGHT_CLEANUP,
          RESULT_STATE_TIME_PAUSE_INIT, RESULT_STATE_TIME_PAUSE_RUN,
          RESULT_STATE_TIME_PAUSE_CLEANUP, RESULT_STATE_COUNTING_COINS_INIT,
          RESULT_STATE_COUNTING_COINS_RUN, RESULT_STATE_COUNTING_COINS_CLEANUP,
          RESULT_STATE_READY_FOR_EXIT}},
        {"both: experience flash, pause, coin flash",
         2,
         0,
         {RESULT_STATE_COUNTING_WEIGHT_RUN, RESULT_STATE_COUNTING_WEIGHT_CLEANUP,
          RESULT_STATE_TIME_PAUSE_INIT, RESULT_STATE_TIME_PAUSE_RUN,
          RESULT_STATE_TIME_PAUSE_CLEANUP, RESULT_STATE_COUNTING_EXPERIENCE_INIT,
          RESULT_STATE_COUNTING_EXPERIENCE_RUN, RESULT_STATE_COUNTING_EXPERIENCE_CLEANUP,
          RESULT_STATE_TIME_PAUSE_INIT, RESULT_STATE_TIME_PAUSE_RUN,
          RESULT_STATE_TIME_PAUSE_CLEANUP, RESULT_STATE_COUNTING_COINS_INIT,
          RESULT_STATE_COUNTING_COINS_RUN, RESULT_STATE_COUNTING_COINS_CLEANUP,
          RESULT_STATE_READY_FOR_EXIT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().lureLevel = c.lureLevel;
        manager().perfectCount = c.perfectCount;
        OpenCatch(60);
        EXPECT_EQ(popup->resultState, RESULT_STATE_WAITING_TO_SCALE_FISH);
        // The path is recorded from the start of the weight count. The states in which the fish is
        // scaled up come earlier and are not compared.
        ASSERT_TRUE(RunUntil(RESULT_STATE_COUNTING_WEIGHT_RUN));
        // The upload is never answered here, so the page stays in the waiting state and the path
        // has a fixed end.
        EXPECT_EQ(PathTo(RESULT_STATE_READY_FOR_EXIT), c.path);
        popup->PopupCleanup();
    }
}

TEST_F(ResultsPopupTest, MissShowsItsReason) {
    struct Case {
        MISS_FISH_REASON reason;
        float fightMarker;  // where a lost fight's marker went out (0 is the meter's centre)
        std::string title;
        std::string text;
        bool leftHint;
        bool rightHint;
        bool fightHint;
        bool missUpload;
    };
    // A missed cast and a miss without a reason ask for no upload and show no hint. A lost hook or
    // a lost fight does both, and for the fight the sign of the marker chooses the title.
    const Case cases[] = {
        {REASON_CAST, 0.0f, "No Fish There!", "Cast close to a splash so a fish can see your lure.",
         false, false, false, false},
        {REASON_SET_HOOK_LEFT, 0.0f, "Set the Hook Sooner!", "", true, false, false, true},
        {REASON_SET_HOOK_RIGHT, 0.0f, "Set the Hook Harder!", "", false, true, false, true},
        // Held too long, the reel pulls the marker off the right end; let go too long, the fish
        // pulls it off the left.
        {REASON_FIGHT_FISH, 51.0f, "The Line Snapped!", "", false, false, true, true},
        {REASON_FIGHT_FISH, -51.0f, "The Line Went Slack!", "", false, false, true, true},
        {REASON_NONE, 0.0f, "It Got Away!", "", false, false, false, false},
    };
    // The bar runs back to the left in the second stage: that stage's hint is about the second
    // tap, the first stage's (the bar growing to the right) about the first.
    EXPECT_NE(popup->hookSetHintLeft->Find("HintLeftText")
                  ->GetComponent<engine::Text>()
                  ->text()
                  .find("second zone"),
              std::string::npos);
    EXPECT_NE(popup->hookSetHintRight->Find("HintRightText")
                  ->GetComponent<engine::Text>()
                  ->text()
                  .find("first zone"),
              std::string::npos);
    // At level 0 the hints appear on every miss, so the table can expect them without a run of
    // misses before it.
    profile().curLevel = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set again for each case, so the 0 expected below comes from this miss and not from the
        // one before.
        manager().streak.count = 7;
        manager().fightMeter.marker = c.fightMarker;
        OpenMiss(c.reason);
        EXPECT_TRUE(Shown(popup->missPanel));
        EXPECT_FALSE(Shown(popup->catchPanel));
        EXPECT_EQ(popup->missReasonTitle->text(), c.title);
        EXPECT_EQ(popup->missReasonText->text(), c.text);
        EXPECT_EQ(popup->titleText->text(), c.title);
        EXPECT_EQ(Shown(popup->hookSetHintLeft), c.leftHint);
        EXPECT_EQ(Shown(popup->hookSetHintRight), c.rightHint);
        // Both hook hints share this panel, so it has to be on when either of them is and off
        // otherwise.
        EXPECT_EQ(Shown(popup->hookSetHintPanel), c.leftHint || c.rightHint);
        EXPECT_EQ(Shown(popup->fightHint), c.fightHint);
        EXPECT_EQ(session().statsUploadPending &&
                      session().StatsUploadAskedFor(
                          FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH),
                  c.missUpload);
        // A miss has nothing to count, so the page stands in its waiting state as soon as it is
        // open.
        EXPECT_EQ(popup->resultState, RESULT_STATE_READY_FOR_EXIT);
        EXPECT_EQ(manager().streak.count, 0);
        // The page never waits for a fish it did not land.
        popup->DoneSlidingOutBackgroundPiece();
        EXPECT_EQ(popup->resultState, RESULT_STATE_READY_FOR_EXIT);
        popup->PopupCleanup();
    }
}

TEST_F(ResultsPopupTest, HintsForBeginnersAlwaysAndForOthersAfterTwoMissesInARow) {
    struct Case {
        int level;
        int missesInARow;
        bool hint;
    };
    // Below level 5 the hint needs no earlier misses. From level 5 it needs two in a row, and the
    // page takes the manager's count as it stands: with 1 on it, the miss being shown is not added
    // to make 2.
    const Case cases[] = {{0, 0, true}, {4, 0, true}, {5, 1, false}, {5, 2, true}, {20, 3, true}};
    for (MISS_FISH_REASON reason : {REASON_SET_HOOK_LEFT, REASON_FIGHT_FISH}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << reason << " level " << c.level);
            profile().curLevel = c.level;
            manager().consecutiveMisses = c.missesInARow;
            OpenMiss(reason);
            // The two reasons show different hints, but the same rule decides about both.
            const auto& hint =
                reason == REASON_FIGHT_FISH ? popup->fightHint : popup->hookSetHintPanel;
            EXPECT_EQ(Shown(hint), c.hint);
            popup->PopupCleanup();
        }
    }
}

TEST_F(ResultsPopupTest, StreakRaisesTheOnFirePageAtFiveAndFifteenAndAMissEndsIt) {
    std::vector<int> raisedAt;
    for (int fish = 1; fish <= 16; ++fish) {
        // Cleared before each fish, because the flag would otherwise stay set and every fish after
        // the 5th would be listed.
        manager().pendingOnFirePopup = false;
        OpenCatch(30);
        if (manager().pendingOnFirePopup) raisedAt.push_back(fish);
        popup->PopupCleanup();
    }
    EXPECT_EQ(raisedAt, (std::vector<int>{5, 15}));
    EXPECT_EQ(manager().streak.count, 16);
    // The rod button lights from the streak's bonus.
    ASSERT_TRUE(manager().hudHooks.streakBonusPercent);
    EXPECT_EQ(manager().hudHooks.streakBonusPercent(), 10);

    OpenMiss(REASON_FIGHT_FISH);
    popup->PopupCleanup();
    EXPECT_EQ(manager().streak.count, 0);
    EXPECT_EQ(manager().hudHooks.streakBonusPercent(), 0);
    // Cleared so that the flag at the end can only come from the new run, which has to reach five
    // again from 0.
    manager().pendingOnFirePopup = false;
    for (int fish = 1; fish <= 5; ++fish) {
        OpenCatch(30);
        popup->PopupCleanup();
    }
    EXPECT_TRUE(manager().pendingOnFirePopup);
}

TEST_F(ResultsPopupTest, OkWaitsForTheUploadAndAFailedOneIsAskedForAgain) {
    OpenMiss(REASON_SET_HOOK_RIGHT);
    EXPECT_TRUE(Shown(popup->missWaitIndicator));
    EXPECT_FALSE(Shown(popup->missOkButton));

    // A failed answer: nothing is pending any more and the result is -1. One frame later the page
    // must have asked for the same miss update again, with OK still hidden.
    session().statsUploadPending = false;
    session().statsUploadResult = -1;
    w.Frames(1);
    EXPECT_TRUE(session().statsUploadPending);
    EXPECT_TRUE(session().StatsUploadAskedFor(
        FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH));
    EXPECT_EQ(popup->resultState, RESULT_STATE_READY_FOR_EXIT);
    EXPECT_FALSE(Shown(popup->missOkButton));

    popup->OkButtonPressed();  // too early: nothing closes while the upload is out
    UploadDone();
    w.Frames(2);
    EXPECT_TRUE(Shown(popup->missOkButton));
    EXPECT_FALSE(Shown(popup->missWaitIndicator));
    // OK was pressed only once, before the answer came. The page remembers that press and closes
    // by itself when the upload is done, and the callback runs a single time.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(ResultsPopupTest, ClosingOnOkReportsTheTimeAndRaisesTheMissedCastHelp) {
    struct Case {
        int missedCasts;
        bool help;
        int left;
    };
    // The help is raised from three missed casts on, and raising it sets the count to 0. The page
    // does not add to the count itself: 2 stays 2.
    const Case cases[] = {{2, false, 2}, {3, true, 0}, {4, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missedCasts);
        manager().RunningMissCountCast = c.missedCasts;
        manager().threeMissedFishPending = false;
        // Emptied so that the last event belongs to this closing.
        w.fake.analytics->events.clear();
        // A missed cast asks for no upload, so this stored result is all the page needs to be
        // ready for OK.
        session().statsUploadResult = 1;
        OpenMiss(REASON_CAST);
        const int closesBefore = closes;
        // The page must stay open for as long as nobody presses OK. These frames also make up most
        // of the time reported below.
        w.Frames(30);
        EXPECT_EQ(closes, closesBefore);
        popup->OkButtonPressed();
        w.Frames(1);
        EXPECT_EQ(closes, closesBefore + 1);
        EXPECT_EQ(manager().threeMissedFishPending, c.help);
        EXPECT_EQ(manager().RunningMissCountCast, c.left);
        ASSERT_FALSE(w.fake.analytics->events.empty());
        const auto& last = w.fake.analytics->events.back();
        EXPECT_EQ(last.name, "Hookset Missed");
        ASSERT_EQ(last.params.size(), 1u);
        EXPECT_EQ(last.params[0].key, "TotalTime");
        const double seconds = std::get<double>(last.params[0].value);
        // 30 frames and the closing one at 60 a second make about 0.517 s. The report is rounded
        // to hundredths, here 0.52, and the tolerance leaves room for one hundredth.
        EXPECT_NEAR(seconds, 31.0 / 60.0, 0.011);
        // A hundred times the value must be a whole number, which proves the rounding.
        EXPECT_DOUBLE_EQ(seconds * 100.0, std::nearbyint(seconds * 100.0));
    }
}

TEST_F(ResultsPopupTest, FirstFishGetsTheFirstTitleAndNoProTip) {
    // Undoes the 10 earlier fish of the fixture, so this landing is the player's first.
    profile().totalBassCount = 0;
    profile().curLevel = 0;
    OpenCatch(32);
    // Has to come after the opening, because landing a fish is what sets the upload pending.
    // Without it the page would never leave the waiting state.
    UploadDone();
    EXPECT_EQ(popup->titleText->text(), "Your First Bass!");
    EXPECT_FALSE(popup->proTipAllowed);
    EXPECT_TRUE(profile().welcomeTutorialShown);
    ASSERT_TRUE(RunUntil(RESULT_STATE_READY_FOR_EXIT_FINAL));
    // Gives a tip a few frames in which it could appear, so its absence means something.
    w.Frames(3);
    EXPECT_FALSE(Shown(popup->proTipPanel));
}

TEST_F(ResultsPopupTest, ProTipChanceByLevel) {
    struct Case {
        int level;
        int draw;
        bool allowed;
    };
    // The cases mark the edges of the bands. Level 3 gets no tip even on 99, levels 4 and 8 get
    // one even on 0, levels 9 and 15 fall on either side of a draw of 50, and level 16 needs more
    // than 75.
    const Case cases[] = {{3, 99, false}, {4, 0, true},    {8, 0, true},  {9, 50, false},
                          {15, 51, true}, {16, 75, false}, {16, 76, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(PopupHookSetResultsScript::ProTipAllowedFor(c.level, c.draw), c.allowed)
            << c.level << " " << c.draw;
    }
}

TEST_F(ResultsPopupTest, OrbBadgeCountsTheHookSetAwardsAndClearsThem) {
    // Two awards give one orb each, and the badge shows their sum.
    manager().perfectAnglerAward = true;
    manager().albinoTreasureAward = true;
    OpenCatch(50);
    EXPECT_TRUE(Shown(popup->gemBadge));
    EXPECT_EQ(popup->gemBadgeText->text(), "Orbs +2");
    // The opening uses the awards up. If they stayed set, the next fish would pay and show them
    // again.
    EXPECT_FALSE(manager().perfectAnglerAward);
    EXPECT_FALSE(manager().albinoTreasureAward);
    popup->PopupCleanup();

    OpenCatch(50);
    EXPECT_FALSE(Shown(popup->gemBadge));
}

TEST_F(ResultsPopupTest, CatchRewardsLessonAtTheFirstMilestoneInAllElseTheMilestoneReached) {
    profile().totalBassCount = 9;  // this fish is the 10th in all, and of the trip
    profile().todaysBassCount = 9;
    OpenCatch(40);
    // The 10th fish in all raises the lesson, and only the lesson, although the trip's own count
    // reaches 10 with the same fish.
    EXPECT_TRUE(manager().catchemRewardsPending);
    EXPECT_FALSE(manager().catchemRewardReady);
    popup->PopupCleanup();

    manager().catchemRewardsPending = false;
    // With 60 fish in all the lesson's milestone is long past, so the rest of the test depends on
    // the trip count alone.
    profile().totalBassCount = 60;
    profile().catchemRewardsLevel = 1;
    profile().todaysBassCount = 34;  // 10 collected, this fish is the 25th toward the next
    OpenCatch(40);
    EXPECT_FALSE(manager().catchemRewardsPending);
    EXPECT_TRUE(manager().catchemRewardReady);
    popup->PopupCleanup();

    manager().catchemRewardReady = false;
    // The trip count is now 36, which is 26 toward a milestone of 25. The reward is raised on the
    // exact count only, so it does not come up again with each later fish.
    OpenCatch(40);  // past the milestone, not at it
    EXPECT_FALSE(manager().catchemRewardReady);
}

// The list runs from oldest to newest. A sixth id pushes out the one at the front, and an id
// already listed is not added twice, so several fish in one contest leave the list as it is.
TEST_F(ResultsPopupTest, ContestHistoryKeepsTheLastFiveIds) {
    profile().previousContests = {1, 2, 3, 4, 5};
    profile().currentContestID = 6;
    OpenCatch(40);
    EXPECT_EQ(profile().previousContests, (std::vector<std::int64_t>{2, 3, 4, 5, 6}));
    popup->PopupCleanup();
    OpenCatch(40);  // already listed: unchanged
    EXPECT_EQ(profile().previousContests, (std::vector<std::int64_t>{2, 3, 4, 5, 6}));
}

TEST_F(ResultsPopupTest, SpeciesTextAndModelByFishType) {
    using T = SessionRecord::FISH_TYPE;
    struct Case {
        T type;
        int albino;
        std::string name;
        std::size_t model;
    };
    const Case cases[] = {
        {T::FISH_TYPE_LARGEMOUTH_BASS, 0, "Largemouth Bass", 0},
        {T::FISH_TYPE_SMALLMOUTH_BASS, 0, "Smallmouth Bass", 0},
        {T::FISH_TYPE_LARGEMOUTH_BASS, 1, "Albino Bass", 0},
        {T::FISH_TYPE_PEACOCK_BASS, 0, "Peacock Bass", 1},
        {T::FISH_TYPE_STRIPED_BASS, 1, "Striped Bass", 2},  // only the bass model is albino
        {static_cast<T>(42), 0, "Largemouth Bass", 0},      // a type from nowhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().currentFishType = c.type;
        manager().albinoFish = c.albino;
        OpenCatch(40);
        EXPECT_EQ(popup->speciesText->text(), c.name);
        // All the models are checked and not just the expected one, so a model left on by the case
        // before would be noticed.
        for (std::size_t m = 0; m < popup->speciesModels.size(); ++m) {
            EXPECT_EQ(Shown(popup->speciesModels[m]), m == c.model) << m;
        }
        popup->PopupCleanup();
    }
}

TEST_F(ResultsPopupTest, NewRecordBannerOnlyForABiggerFishAfterTheTalentTutorial) {
    struct Case {
        int biggest;
        bool tutorialShown;
        bool banner;
    };
    // The fish weighs 40 oz. It beats a record of 30, only equals one of 40, and gets no banner
    // while the talent tutorial has not been shown.
    const Case cases[] = {{30, true, true}, {40, true, false}, {30, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.biggest << " " << c.tutorialShown);
        manager().currentFishType = SessionRecord::FISH_TYPE::FISH_TYPE_LARGEMOUTH_BASS;
        // Written for each case, so no record from the fish before can decide this one.
        profile().SetBiggestFish(c.biggest, 0);
        profile().talentTutorialShown = c.tutorialShown;
        OpenCatch(40);
        // The banner is looked at when the weight count begins, not at the opening.
        ASSERT_TRUE(RunUntil(RESULT_STATE_COUNTING_WEIGHT_RUN));
        EXPECT_EQ(Shown(popup->newRecordBanner), c.banner);
        popup->PopupCleanup();
    }
}

TEST_F(ResultsPopupTest, CatchDuringABattleCountsForTheBattle) {
    profile().battleOunces = 100;
    // This flag alone decides whether the 40 oz are added to the battle. It is static and would
    // carry over to the next catch, so the test turns it off itself before the second opening.
    GameManagerScript::castDuringBattle = true;
    OpenCatch(40);
    EXPECT_EQ(profile().battleOunces, 140);
    popup->PopupCleanup();
    GameManagerScript::castDuringBattle = false;
    OpenCatch(40);
    EXPECT_EQ(profile().battleOunces, 140);
}

TEST_F(ResultsPopupTest, WeightCountStepsAndFishOutsideTheScaleStillArrive) {
    // The step grows with the fish, from 3 for the lightest to 7 for the heaviest, so a big fish
    // does not take proportionally longer to count.
    EXPECT_EQ(PopupHookSetResultsScript::WeightCountStep(0.0f), 3);
    EXPECT_EQ(PopupHookSetResultsScript::WeightCountStep(0.5f), 5);
    EXPECT_EQ(PopupHookSetResultsScript::WeightCountStep(1.0f), 7);
    // Lighter than the tutorial fish, heavier than the heaviest row, nothing at all, and a
    // negative weight from a broken attempt: the count ends at the weight every time.
    for (int ounces : {1, 5, 5000, 0, -8}) {
        SCOPED_TRACE(ounces);
        OpenCatch(ounces);
        // The fraction is held between 0 and 1 even for weights outside the scale, so the step
        // also stays within its range.
        EXPECT_GE(popup->weightFraction, 0.0f);
        EXPECT_LE(popup->weightFraction, 1.0f);
        // 5000 oz takes more than 700 steps even at 7 a step, hence a limit far above the usual
        // one.
        ASSERT_TRUE(RunUntil(RESULT_STATE_READY_FOR_EXIT, 20000));
        // Steps of 3 or more would run past 1 or 5, so the count has to stop at the weight itself.
        // A negative weight counts as 0.
        EXPECT_EQ(popup->countedOunces, std::max(0, ounces));
        popup->PopupCleanup();
    }
}

// The two animation callbacks are called by hand, so the test does not depend on timing. Each step
// swaps the reel image and moves to the other label, and the marker is hidden on the first step.
TEST_F(ResultsPopupTest, FightHintDemonstrationFlipsTheReelIconAndItsLabels) {
    profile().curLevel = 0;
    OpenMiss(REASON_FIGHT_FISH);
    ASSERT_TRUE(Shown(popup->fightHint));
    EXPECT_EQ(popup->reelIcon->imageIndex, 0);
    EXPECT_TRUE(Shown(popup->fightMarker));
    EXPECT_FALSE(Shown(popup->fightLabel1));
    EXPECT_FALSE(Shown(popup->fightLabel2));

    popup->FightMeterAnimationStepComplete();
    EXPECT_EQ(popup->reelIcon->imageIndex, 1);
    EXPECT_FALSE(Shown(popup->fightMarker));
    EXPECT_TRUE(Shown(popup->fightLabel1));
    EXPECT_FALSE(Shown(popup->fightLabel2));

    popup->FightMeterAnimationStepComplete();
    EXPECT_EQ(popup->reelIcon->imageIndex, 0);
    EXPECT_FALSE(Shown(popup->fightLabel1));
    EXPECT_TRUE(Shown(popup->fightLabel2));

    // The end of the animation has to clear the label of the last step too, or it would stay on
    // the page without its meter.
    popup->FightMeterAnimationsComplete();
    EXPECT_FALSE(Shown(popup->fightMeterDemo));
    EXPECT_FALSE(Shown(popup->fightLabel2));
}

TEST_F(ResultsPopupTest, ProTipsGrowOnceAndOneIsShownWhileWaitingForOk) {
    // A player with everything still to get: all ten conditional tips apply.
    profile().curLevel = 6;
    OpenMiss(REASON_CAST);
    const std::size_t first = popup->proTips.size();
    // Ten conditional tips and 14 that always apply. The list belongs to the page and outlives a
    // closing, so the second opening must not add them again.
    EXPECT_EQ(first, 24u);
    popup->PopupCleanup();
    OpenMiss(REASON_CAST);
    EXPECT_EQ(popup->proTips.size(), first);

    // Level 6 lies in the band where even a draw of 0 allows a tip, so this does not depend on
    // chance.
    ASSERT_TRUE(popup->proTipAllowed);
    session().statsUploadResult = 1;
    ASSERT_TRUE(RunUntil(RESULT_STATE_READY_FOR_EXIT_FINAL));
    w.Frames(1);
    ASSERT_TRUE(Shown(popup->proTipPanel));
    const std::string tip = popup->proTipText->text();
    // The tip is drawn at random, so the test asks only that it is one from the list.
    EXPECT_NE(std::find(popup->proTips.begin(), popup->proTips.end(), tip), popup->proTips.end());
    w.Frames(5);
    EXPECT_EQ(popup->proTipText->text(), tip);  // drawn once, not every frame
}

TEST_F(ResultsPopupTest, MissOpensWithThePageSoundAndOkSoundsOnce) {
    ui_test::TraceLog trace;
    session().statsUploadResult = 1;
    OpenMiss(REASON_SET_HOOK_LEFT);
    const std::string open = "sound clip=" + std::to_string(AUDIO_CLIP_PAGE_OPEN);
    const std::string close = "sound clip=" + std::to_string(AUDIO_CLIP_PAGE_CLOSE);
    EXPECT_TRUE(trace.Has(open));
    // Drops the opening sound, so the list read below holds only what the OK presses caused.
    trace.Clear();
    popup->OkButtonPressed();
    popup->OkButtonPressed();
    // Two presses without a frame between them give one closing sound. The whole list is compared,
    // so an extra sound of another clip would fail as well.
    EXPECT_EQ(trace.Of("sound"), (std::vector<std::string>{close}));
}

TEST(ResultsPopupBonusTest, LureBonusByLevel) {
    // No upgrade and a negative level pay nothing. Level 9 is the last one checked with its own
    // value; 10 and 99 fall back to the 3 % of the first upgrade.
    const std::pair<int, float> cases[] = {{-1, 0.0f}, {0, 0.0f},  {1, 0.03f},  {2, 0.06f},
                                           {5, 0.25f}, {9, 0.36f}, {10, 0.03f}, {99, 0.03f}};
    for (const auto& [level, fraction] : cases) {
        EXPECT_FLOAT_EQ(PopupHookSetResultsScript::LureBonusFraction(level), fraction) << level;
    }
}

TEST(ResultsPopupScreenTest, CatchPanelShrinksOnVeryWideScreensOnly) {
    struct Case {
        float aspect;
        float scale;
    };
    // A ratio of 2 shrinks the panel to 0.85. The common wide format and a tall screen keep it at
    // full size.
    for (const Case& c : {Case{16.0f / 9.0f, 1.0f}, Case{2.0f, 0.85f}, Case{0.45f, 1.0f}}) {
        SCOPED_TRACE(c.aspect);
        // Each ratio gets a world of its own, and the ratio is set before the page is built and
        // opened, so no layout is carried over.
        ui_test::PopupWorld tall;
        tall.manager->screenAspectRatio = c.aspect;
        auto page = BuildHookSetResultsPopup(*tall.popups);
        tall.Open(*page, false);
        tall.Frames(1);
        EXPECT_FLOAT_EQ(page->catchPanel->transform().localScale().x, c.scale);
    }
}

}  // namespace

namespace {

// Rows of the table, counted from 0.
constexpr int kOuncesRow = 0;
// This row counts an unbroken run, so a miss sets it back to 0.
constexpr int kInARowRow = 3;
constexpr int kFacebookRow = 8;
constexpr int kPerfectRow = 13;
constexpr int kLargemouthRow = 122;
constexpr int kSpottedRow = 123;

// The current row decides what one fish is worth: its weight, one point, or nothing. On the
// perfect row two perfect stages are needed, and a species row counts only its own fish.
TEST_F(ResultsPopupTest, ALandedFishFeedsTheCurrentAchievement) {
    using Fish = SessionRecord::FISH_TYPE;
    const struct {
        const char* what;
        int row;
        int perfects;
        Fish fish;
        int after;
    } cases[] = {
        {"weight row takes the weight", kOuncesRow, 0, Fish::FISH_TYPE_SHOAL_BASS, 47},
        {"a double perfect counts", kPerfectRow, 2, Fish::FISH_TYPE_LARGEMOUTH_BASS, 1},
        {"a single perfect does not", kPerfectRow, 1, Fish::FISH_TYPE_LARGEMOUTH_BASS, 0},
        {"the species row's own fish", kLargemouthRow, 0, Fish::FISH_TYPE_LARGEMOUTH_BASS, 1},
        {"another species", kSpottedRow, 0, Fish::FISH_TYPE_LARGEMOUTH_BASS, 0},
        {"a visit row waits for the visit", kFacebookRow, 2, Fish::FISH_TYPE_LARGEMOUTH_BASS, 0},
    };
    for (const auto& c : cases) {
        profile().achievementID = c.row;
        // The weight row starts at 10, so the 47 expected after a 37 oz fish shows that the weight
        // is added to the value and does not replace it.
        profile().achievementValue = c.row == kOuncesRow ? 10 : 0;
        manager().perfectCount = c.perfects;
        manager().currentFishType = c.fish;
        OpenCatch(37);
        EXPECT_EQ(profile().achievementValue, c.after) << c.what;
        popup->PopupCleanup();
    }
}

// The weight total is the counterexample: it keeps its 100 through a miss, because it only gathers
// and does not depend on an unbroken run.
TEST_F(ResultsPopupTest, AMissBreaksAnInARowCountAndLeavesOtherCountsAlone) {
    profile().achievementID = kInARowRow;
    profile().achievementValue = 2;
    OpenMiss(REASON_FIGHT_FISH);
    EXPECT_EQ(profile().achievementValue, 0);
    popup->PopupCleanup();

    profile().achievementID = kOuncesRow;
    profile().achievementValue = 100;
    OpenMiss(REASON_SET_HOOK_LEFT);
    EXPECT_EQ(profile().achievementValue, 100);
}

}  // namespace
