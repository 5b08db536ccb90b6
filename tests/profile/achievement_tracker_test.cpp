/*
 * Checks the achievement table and the tracker that moves a player along it. The tracker holds
 * just the rows and is constant in these tests; the player's place is in the profile, where
 * achievementID is the index of the current row and achievementValue the progress on it. A fishing
 * result or a visit raises that value up to the row's target, and a claim then pays the reward and
 * moves to the next row from zero. An index outside the table means that no achievement is
 * current, and the calls must then leave the profile's place alone. BoundProgress brings a
 * position sent by the server into this scheme.
 */
#include "profile/achievement_tracker.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "profile/achievement_table.h"
#include "profile/player_profile.h"

namespace {

constexpr int32_t kCoins = CURRENCY_TYPE_COINS;
constexpr int32_t kOrbs = CURRENCY_TYPE_ORBS;

// A profile standing at `id` with `value` progress.
PlayerProfile At(int32_t id, int32_t value) {
    // Everything else keeps its default, so a test starts with no coins or orbs and with the
    // achievements tutorial not yet shown.
    PlayerProfile p;
    p.achievementID = id;
    p.achievementValue = value;
    return p;
}

TEST(AchievementTable, HoldsTheRowsInPlayOrderWithTheirKindsAndRewards) {
    const AchievementTracker tracker;
    const auto& rows = tracker.Definitions();
    // The test stops here on a wrong count, because the samples below read rows up to index 295.
    ASSERT_EQ(rows.size(), 296u);

    std::map<int32_t, int> byKind;
    int coinRows = 0;
    int orbRows = 0;
    for (const AchievementDefinition& row : rows) {
        ++byKind[row.type];
        coinRows += row.rewardCurrency == kCoins ? 1 : 0;
        orbRows += row.rewardCurrency == kOrbs ? 1 : 0;
        // Orb rows all pay 5, the largest orb reward that the tracker lets through.
        if (row.rewardCurrency == kOrbs) {
            EXPECT_EQ(row.rewardAmount, 5);
        }
        EXPECT_GT(row.target, 0);
        // A least weight belongs to the heavy-fish rows and to no others. A row of that kind
        // without one would count any fish, and one on another row would have no use.
        EXPECT_EQ(row.minimumOunces > 0, row.type == ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS);
    }
    // The two counts add up to 296, so every row pays in coins or in orbs and none in gems.
    EXPECT_EQ(coinRows, 148);
    EXPECT_EQ(orbRows, 148);
    // The counts add up to the 296 rows. Kind 8 is missing on purpose: the comparison of whole
    // maps fails if a row of that kind, or of any other kind not listed, turns up.
    const std::map<int32_t, int> expected = {{1, 35},  {2, 25},  {3, 18},  {4, 25},  {5, 36},
                                             {6, 30},  {7, 1},   {9, 18},  {10, 18}, {11, 18},
                                             {12, 18}, {13, 18}, {14, 18}, {15, 18}};
    EXPECT_EQ(byKind, expected);

    // Spot checks across the table, counted from 0.
    const struct {
        int index;
        AchievementDefinition row;
    } samples[] = {
        {0, {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES, 176, 0, kCoins, 500}},
        {8, {ACHIEVEMENT_TYPE_VISIT_FACEBOOK, 1, 0, kOrbs, 5}},
        {13, {ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS, 1, 0, kOrbs, 5}},
        {94, {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 900, 0, kCoins, 15000}},
        {122, {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_LARGEMOUTH_BASS, 25, 0, kCoins, 5000}},
        {129, {ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS, 30, 320, kOrbs, 5}},
        {153, {ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS, 100, 432, kOrbs, 5}},
        {172, {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_REDEYE_BASS, 65, 0, kOrbs, 5}},
        {295, {ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS, 240, 432, kOrbs, 5}},
    };
    for (const auto& s : samples) EXPECT_EQ(rows[s.index], s.row) << "row " << s.index;

    // The last eleven rows ask again for the eleven before them.
    for (int i = 285; i <= 295; ++i) EXPECT_EQ(rows[i], rows[i - 11]) << "row " << i;
}

TEST(AchievementTable, OrbRewardsAreCappedAndOtherRewardsKept) {
    // The cap works on orbs alone. A reward of 12 orbs becomes 5 and one of 4 stays, while 9000
    // coins and 50 gems pass through although both are far above 5.
    const AchievementTracker tracker(
        {{ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 3, 0, kOrbs, 12},
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 3, 0, kOrbs, 4},
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 3, 0, kCoins, 9000},
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 3, 0, CURRENCY_TYPE_GEMS, 50}});
    EXPECT_EQ(tracker.Row(0).rewardAmount, 5);
    EXPECT_EQ(tracker.Row(1).rewardAmount, 4);
    EXPECT_EQ(tracker.Row(2).rewardAmount, 9000);
    EXPECT_EQ(tracker.Row(3).rewardAmount, 50);
    // The table itself is written with the cap already met.
    for (const AchievementDefinition& row : AchievementTableRows()) {
        if (row.rewardCurrency == kOrbs) {
            EXPECT_LE(row.rewardAmount, 5);
        }
    }
}

TEST(AchievementProgress, EachKindCountsItsOwnEvents) {
    // Each case gives the row, the progress before, the event and the progress after. A row may
    // leave out its last members, which then are zero, so a kind and a target are enough when the
    // reward plays no part. Whatever the kind, the result is held to the target: 400 ounces plus
    // 150 gives 500, and an unknown kind that adds nothing still brings 12 down to 9.
    const struct {
        const char* what;
        AchievementDefinition row;
        int32_t before;
        bool caught;
        int32_t fishType;
        int32_t ounces;
        bool perfect;
        int32_t after;
    } cases[] = {
        {"total: landed", {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 5}, 2, true, 3, 40, false, 3},
        {"total: lost", {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 5}, 2, false, 3, 0, false, 2},
        {"ounces: landed",
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES, 500},
         100,
         true,
         0,
         37,
         false,
         137},
        {"ounces: 150 with 100 to go ends at the target",
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES, 500},
         400,
         true,
         0,
         150,
         false,
         500},
        {"ounces: lost",
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES, 500},
         100,
         false,
         0,
         90,
         false,
         100},
        {"heavy: exactly the least weight",
         {ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS, 30, 320},
         4,
         true,
         0,
         320,
         false,
         5},
        {"heavy: an ounce short",
         {ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS, 30, 320},
         4,
         true,
         0,
         319,
         false,
         4},
        {"heavy: lost",
         {ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS, 30, 320},
         4,
         false,
         0,
         400,
         false,
         4},
        {"in a row: landed",
         {ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_ROW, 10},
         6,
         true,
         1,
         20,
         false,
         7},
        {"in a row: lost starts again",
         {ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_ROW, 10},
         6,
         false,
         1,
         0,
         false,
         0},
        {"contest: landed",
         {ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_CONTEST, 7},
         3,
         true,
         2,
         30,
         false,
         4},
        {"contest: lost",
         {ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_CONTEST, 7},
         3,
         false,
         2,
         0,
         false,
         3},
        {"perfect: landed after a double",
         {ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS, 3},
         1,
         true,
         0,
         30,
         true,
         2},
        {"perfect: landed without",
         {ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS, 3},
         1,
         true,
         0,
         30,
         false,
         1},
        {"perfect: lost after a double",
         {ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS, 3},
         1,
         false,
         0,
         0,
         true,
         1},
        {"visit: any event completes",
         {ACHIEVEMENT_TYPE_VISIT_FACEBOOK, 1},
         0,
         true,
         4,
         99,
         true,
         1},
        {"visit: a lost fish too", {ACHIEVEMENT_TYPE_VISIT_TWITTER, 1}, 0, false, 0, 0, false, 1},
        {"unknown kind keeps the progress",
         {static_cast<ACHIEVEMENT_TYPE>(16), 9},
         4,
         true,
         0,
         30,
         true,
         4},
        {"unknown kind is still held to the target",
         {ACHIEVEMENT_TYPE_NONE, 9},
         12,
         true,
         0,
         30,
         false,
         9},
    };
    for (const auto& c : cases) {
        // A tracker with this one row makes it row 0, so the case does not depend on where such a
        // row stands in the real table.
        const AchievementTracker tracker({c.row});
        int32_t progress = c.before;
        tracker.UpdateProgress(0, progress, c.caught, c.fishType, c.ounces, c.perfect);
        EXPECT_EQ(progress, c.after) << c.what;
    }
}

// Tries every species kind against every fish type. The fish type is the kind less 9, so kind 12
// counts fish of type 3 and no other. The two lists must therefore stay in the same order.
TEST(AchievementProgress, SpeciesKindsCountOnlyTheirOwnFish) {
    for (int32_t kind = ACHIEVEMENT_TYPE_CATCH_X_TOTAL_LARGEMOUTH_BASS;
         kind <= ACHIEVEMENT_TYPE_CATCH_X_TOTAL_STRIPED_BASS; ++kind) {
        // The target of 50 is well above 11, so holding the progress to the target cannot hide a
        // fish that was wrongly counted.
        const AchievementTracker tracker({{static_cast<ACHIEVEMENT_TYPE>(kind), 50}});
        for (int32_t fish = 0; fish < PlayerProfile::kFishTypeCount; ++fish) {
            int32_t landed = 10;
            tracker.UpdateProgress(0, landed, true, fish, 30, false);
            EXPECT_EQ(landed, fish == kind - 9 ? 11 : 10) << "kind " << kind << " fish " << fish;
            // Losing a fish of the right species takes nothing away. In this the species kinds
            // differ from the in-a-row kind, which starts again from zero.
            int32_t lost = 10;
            tracker.UpdateProgress(0, lost, false, fish, 0, false);
            EXPECT_EQ(lost, 10) << "kind " << kind << " fish " << fish;
        }
    }
}

TEST(AchievementProgress, IndexesOutsideTheTableChangeNothing) {
    const AchievementTracker tracker;
    // The values stand just outside both ends of the table and at the ends of the int range, where
    // a check that first did arithmetic on the index could overflow.
    for (int32_t index : {-1, -296, INT32_MIN, 296, 297, INT32_MAX}) {
        int32_t progress = 3;
        tracker.UpdateProgress(index, progress, true, 0, 500, true);
        EXPECT_EQ(progress, 3) << index;
        EXPECT_FALSE(tracker.IsIndexValid(index)) << index;
        // The largest possible progress is passed so that the answer can come from the index
        // alone: without a row there is no target to reach.
        EXPECT_FALSE(tracker.IsComplete(index, INT32_MAX)) << index;

        // The calls below take the index from the profile instead of as an argument, so they need
        // the same check of their own.
        PlayerProfile p = At(index, 3);
        EXPECT_EQ(tracker.GetCurrentType(p), ACHIEVEMENT_TYPE_NONE) << index;
        tracker.ResetProgress(p);
        tracker.RecordFishingResult(p, true, 0, 500, true);
        tracker.RecordVisit(p, ACHIEVEMENT_TYPE_VISIT_FACEBOOK);
        EXPECT_EQ(p.achievementValue, 3) << index;
        // With the tutorial flag off the badge would be hidden anyway. Setting it leaves the
        // missing row as the one reason for the answer.
        p.achievementsTutorialShown = true;
        EXPECT_FALSE(tracker.BadgeShown(p)) << index;
        EXPECT_FALSE(tracker.ClaimReward(p)) << index;
        EXPECT_FALSE(tracker.SkipVisit(p)) << index;
        // A refused claim or skip must not move the player on, or a bad index would drift by one
        // with every attempt.
        EXPECT_EQ(p.achievementID, index);
        EXPECT_EQ(p.coins, 0);
    }
    EXPECT_TRUE(tracker.IsIndexValid(0));
    EXPECT_TRUE(tracker.IsIndexValid(295));
}

TEST(AchievementProgress, AWeightNearTheTopOfAnIntStopsAtTheTarget) {
    const AchievementTracker tracker({{ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES, 72000}});
    // The two numbers add up to more than an int can hold, and a wrapped sum would be negative.
    // The progress has to be added in a wider type or limited first, so that it ends at 72000.
    int32_t progress = INT32_MAX - 10;
    tracker.UpdateProgress(0, progress, true, 0, INT32_MAX, false);
    EXPECT_EQ(progress, 72000);
}

// UpdateProgress completes a visit row on any event, even a lost fish. RecordFishingResult
// therefore has to leave such rows alone, or the next cast would earn the reward of a page that
// was never opened.
TEST(AchievementFishing, ResultsLeaveVisitRowsForTheVisit) {
    const AchievementTracker tracker;
    PlayerProfile visit = At(8, 0);  // the Facebook row
    tracker.RecordFishingResult(visit, true, 0, 200, true);
    tracker.RecordFishingResult(visit, false, 0, 0, false);
    EXPECT_EQ(visit.achievementValue, 0);
    // The value is still 0 and the tutorial has not been shown, yet the badge is on, since the
    // player can act on a visit row without fishing first.
    EXPECT_TRUE(tracker.BadgeShown(visit)) << "a visit row is ready at once";

    // A visit to the other network's page does not complete it; its own does.
    tracker.RecordVisit(visit, ACHIEVEMENT_TYPE_VISIT_TWITTER);
    EXPECT_EQ(visit.achievementValue, 0);
    tracker.RecordVisit(visit, ACHIEVEMENT_TYPE_VISIT_FACEBOOK);
    EXPECT_TRUE(tracker.IsCurrentComplete(visit));

    // A visit is no lost fish: an in-a-row count keeps going.
    PlayerProfile inARow = At(3, 2);
    // A visit handed on as an event without a catch would set this count back to 0. RecordVisit
    // must therefore change nothing unless the current row is the matching visit.
    tracker.RecordVisit(inARow, ACHIEVEMENT_TYPE_VISIT_FACEBOOK);
    EXPECT_EQ(inARow.achievementValue, 2);
    tracker.RecordFishingResult(inARow, true, 0, 20, false);
    EXPECT_EQ(inARow.achievementValue, 3);
    EXPECT_TRUE(tracker.IsCurrentComplete(inARow));
}

// Progress on a contest row has to be made within one tournament, so an unfinished count goes back
// to 0 at the end. A finished one is kept because the player may not have claimed it yet, and the
// other kinds carry on across tournaments.
TEST(AchievementFishing, ATournamentEndResetsOnlyAnUnfinishedContestRow) {
    const AchievementTracker tracker;
    const struct {
        int32_t id;
        int32_t value;
        int32_t after;
    } cases[] = {
        {1, 5, 0},  // contest row, 5 of 7
        {1, 7, 7},  // contest row, complete: the reward waits
        {3, 2, 2},  // in a row
        {0, 90, 90},
    };
    for (const auto& c : cases) {
        PlayerProfile p = At(c.id, c.value);
        tracker.ResetContestProgressIfIncomplete(p);
        EXPECT_EQ(p.achievementValue, c.after) << "row " << c.id;
    }
}

// Row 2 pays 500 coins on top of 120, which makes 620, and row 3 pays 5 orbs on top of 7, which
// makes 12. Both leave the next row current, and the value goes back to 0 so that old progress
// does not count towards the new target.
TEST(AchievementClaim, PaysTheRowAndMakesTheNextOneCurrentFromZero) {
    const AchievementTracker tracker;
    PlayerProfile coins = At(2, 5);  // 5 bass, 500 coins
    coins.coins = 120;
    ASSERT_TRUE(tracker.ClaimReward(coins));
    EXPECT_EQ(coins.coins, 620);
    EXPECT_EQ(coins.achievementID, 3);
    EXPECT_EQ(coins.achievementValue, 0);

    PlayerProfile orbs = At(3, 3);  // 3 in a row, 5 orbs
    orbs.SetOrbs(7);
    ASSERT_TRUE(tracker.ClaimReward(orbs));
    EXPECT_EQ(orbs.GetOrbs(), 12);
    EXPECT_EQ(orbs.achievementID, 4);

    // One bass short of the target: the claim is refused and leaves both the position and the
    // coins as they were.
    PlayerProfile early = At(2, 4);
    EXPECT_FALSE(tracker.ClaimReward(early));
    EXPECT_EQ(early.achievementID, 2);
    EXPECT_EQ(early.coins, 0);

    // A gems reward (the table has none) pays nothing but still moves on.
    const AchievementTracker gems(
        {{ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 1, 0, CURRENCY_TYPE_GEMS, 40},
         {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS, 1, 0, kCoins, 1}});
    PlayerProfile g = At(0, 1);
    // A claim that pays into neither balance still succeeds and moves on. If it were refused, the
    // player would stay on this row for good.
    ASSERT_TRUE(gems.ClaimReward(g));
    EXPECT_EQ(g.coins, 0);
    EXPECT_EQ(g.GetOrbs(), 0);
    EXPECT_EQ(g.achievementID, 1);
}

TEST(AchievementClaim, BalancesNearTheTopStayWithinAnInt) {
    const AchievementTracker tracker;
    PlayerProfile p = At(2, 5);
    // The balance is 100 below the largest int and the reward is 500, so a plain sum would wrap to
    // a negative balance. The coins stop at the largest int, and the rest of the reward is lost.
    p.coins = INT32_MAX - 100;
    ASSERT_TRUE(tracker.ClaimReward(p));
    EXPECT_EQ(p.coins, INT32_MAX);
}

// A skip moves past a visit row with no reward, so a player who does not want to open the page is
// not held up. The 5 orbs of row 8 are paid by a claim after the visit and not here.
TEST(AchievementClaim, SkippingIsForVisitRowsOnlyAndPaysNothing) {
    const AchievementTracker tracker;
    PlayerProfile visit = At(8, 0);
    ASSERT_TRUE(tracker.SkipVisit(visit));
    EXPECT_EQ(visit.achievementID, 9);
    EXPECT_EQ(visit.achievementValue, 0);
    EXPECT_EQ(visit.GetOrbs(), 0);

    PlayerProfile fishing = At(9, 640);  // complete, but earned: it is claimed, not skipped
    EXPECT_FALSE(tracker.SkipVisit(fishing));
    EXPECT_EQ(fishing.achievementID, 9);
    EXPECT_EQ(fishing.achievementValue, 640);
}

// Claiming row 295 leaves the index at 296, one past the end. The tracker has no separate mark for
// a finished table: this index fails the range check, so the calls that follow find no row, and
// neither progress nor a second claim can move the player further.
TEST(AchievementClaim, TheLastRowLeavesNoAchievementCurrent) {
    const AchievementTracker tracker;
    PlayerProfile p = At(295, 240);
    // Shows that the badge was on before the claim, so its absence afterwards comes from running
    // out of rows and not from the flag.
    p.achievementsTutorialShown = true;
    EXPECT_TRUE(tracker.BadgeShown(p));
    ASSERT_TRUE(tracker.ClaimReward(p));
    EXPECT_EQ(p.achievementID, 296);
    EXPECT_EQ(p.GetOrbs(), 5);
    EXPECT_EQ(tracker.GetCurrentType(p), ACHIEVEMENT_TYPE_NONE);
    EXPECT_FALSE(tracker.IsCurrentComplete(p));
    EXPECT_FALSE(tracker.BadgeShown(p));
    tracker.RecordFishingResult(p, true, 0, 500, true);
    EXPECT_EQ(p.achievementValue, 0);
    EXPECT_FALSE(tracker.ClaimReward(p));
    EXPECT_EQ(p.achievementID, 296);
}

// A fishing row needs two things for its badge: the target reached and the tutorial shown. Row 8,
// a visit row, needs neither, and an index outside the table has no badge whatever the flag says.
TEST(AchievementBadge, ShowsACompleteRowOnceTheAchievementsWereShown) {
    const AchievementTracker tracker;
    const struct {
        int32_t id;
        int32_t value;
        bool tutorialShown;
        bool badge;
    } cases[] = {
        {2, 5, true, true},  {2, 5, false, false},  {2, 4, true, false},
        {8, 0, false, true}, {296, 0, true, false}, {-1, 0, true, false},
    };
    for (const auto& c : cases) {
        PlayerProfile p = At(c.id, c.value);
        p.achievementsTutorialShown = c.tutorialShown;
        EXPECT_EQ(tracker.BadgeShown(p), c.badge)
            << "row " << c.id << " at " << c.value << (c.tutorialShown ? " shown" : "");
    }
}

// The index is put right first and the value is then held to the target of the row it names. Index
// -7 becomes row 0, whose target is 176, so a progress of 12 stays 12; on row 2, 9999 comes down
// to 5 and -40 goes up to 0. An index past the end is kept, because it means that the table is
// finished, and its progress becomes 0.
TEST(AchievementLogin, TheServersPositionIsBroughtWithinTheTable) {
    const AchievementTracker tracker;
    const struct {
        int32_t id;
        int32_t value;
        int32_t idAfter;
        int32_t valueAfter;
    } cases[] = {
        {2, 3, 2, 3},
        {2, -40, 2, 0},
        {2, 9999, 2, 5},
        {0, INT32_MIN, 0, 0},
        {-7, 12, 0, 12},
        {296, 55, 296, 0},
        {INT32_MAX, -1, INT32_MAX, 0},
    };
    for (const auto& c : cases) {
        PlayerProfile p = At(c.id, c.value);
        tracker.BoundProgress(p);
        EXPECT_EQ(p.achievementID, c.idAfter) << c.id << "/" << c.value;
        EXPECT_EQ(p.achievementValue, c.valueAfter) << c.id << "/" << c.value;
    }
}

// Weights are stored in ounces and shown in pounds, at 16 ounces to the pound. Row 0 asks for 176
// ounces, shown as 11 lb, and row 129 for fish of 320 ounces, shown as 20 lb. Large numbers get a
// comma between the thousands. An index without a row gives the plain word Achievement, so a
// screen can show the text without checking the index.
TEST(AchievementDescription, NamesTheTargetInCountsOrPoundsAndOunces) {
    const AchievementTracker tracker;
    const struct {
        int32_t index;
        std::string text;
    } cases[] = {
        {0, "Catch 11 lb of Bass"},
        {1, "Catch 7 Bass Before the Tournament Ends"},
        {2, "Catch 5 Bass"},
        {3, "Catch 3 Bass in a Row"},
        {8, "Visit Us on Facebook"},
        {13, "Land 1 Bass With a Perfect Double Hook Set"},
        {117, "Catch 4,500 lb of Bass"},
        {122, "Catch 25 Largemouth Bass"},
        {128, "Catch 10 Striped Bass"},
        {129, "Catch 30 Bass of 20 lb or More"},
        {137, "Catch 30 Bass of 23 lb or More"},
        {-1, "Achievement"},
        {296, "Achievement"},
    };
    for (const auto& c : cases) EXPECT_EQ(tracker.GetDescription(c.index), c.text) << c.index;

    // Holds texts that the samples above do not reach: a kind that does not exist, the second
    // visit kind, and a weight that is not a whole number of pounds. For the last one, 170 ounces
    // is 10 pounds with 10 ounces left, and the ounces are named because they are not zero.
    const AchievementTracker odd({{static_cast<ACHIEVEMENT_TYPE>(42), 3},
                                  {ACHIEVEMENT_TYPE_VISIT_TWITTER, 1},
                                  {ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES, 170}});
    EXPECT_EQ(odd.GetDescription(0), "Achievement");
    EXPECT_EQ(odd.GetDescription(1), "Follow Us on Twitter");
    EXPECT_EQ(odd.GetDescription(2), "Catch 10 lb 10 oz of Bass");
}

}  // namespace
