/*
 * Checks the catch-reward ladder's arithmetic against fixed tables, with no scene or game manager.
 * The first test pins the five milestones and the answer for an index off either end. The second
 * puts a level and a day's fish count on a fresh profile and reads back what the table derives
 * from the pair. The fish count runs on over the whole ladder, so progress is that count less the
 * milestones already collected.
 */
#include "ui/catchem_rewards_table.h"

#include <gtest/gtest.h>

#include "core/currency_type.h"
#include "profile/player_profile.h"

namespace {

TEST(CatchemRewardsTable, FiveMilestonesWithTheirFishAndPrizes) {
    const CatchemRewardsTable table;
    struct Row {
        int fish;
        int currency;
        int amount;
    };
    const Row rows[] = {{10, CURRENCY_TYPE_COINS, 5000},
                        {25, CURRENCY_TYPE_ORBS, 5},
                        {50, CURRENCY_TYPE_COINS, 10000},
                        {75, CURRENCY_TYPE_ORBS, 5},
                        {100, CURRENCY_TYPE_ORBS, 5}};
    for (int i = 0; i < CatchemRewardsTable::kMilestoneCount; ++i) {
        EXPECT_EQ(table.milestones[i].fishNeeded, rows[i].fish) << i;
        EXPECT_EQ(table.milestones[i].currency, rows[i].currency) << i;
        EXPECT_EQ(table.milestones[i].amount, rows[i].amount) << i;
        EXPECT_EQ(table.GetFishNeeded(i), rows[i].fish) << i;
    }
    EXPECT_EQ(table.GetFishNeeded(-1), -1);
    EXPECT_EQ(table.GetFishNeeded(5), -1);
}

// The trip counts at which each milestone is reached exactly: 10, 35, 85, 160, 260.
TEST(CatchemRewardsTable, ProgressRemainingAndTheExactMilestoneByTripAndCollected) {
    const CatchemRewardsTable table;
    struct Case {
        int collected;
        int trip;
        int progress;
        int remaining;
        bool exactly;
        bool more;
    };
    // With one collected and 12 fish, the first milestone's 10 come off, leaving a progress of 2
    // and 25 - 2 = 23 to go. One fish too many, as at 11 with none collected, keeps the remainder
    // at 0 but turns the exact flag off. With all five collected the remainder is -1, which tells
    // a finished ladder from a milestone just reached.
    const Case cases[] = {
        {0, 0, 0, 10, false, true},
        {0, 9, 9, 1, false, true},
        {0, 10, 10, 0, true, true},
        {0, 11, 11, 0, false, true},
        {0, 35, 35, 0, false, true},
        {1, 12, 2, 23, false, true},
        {1, 35, 25, 0, true, true},
        {2, 85, 50, 0, true, true},
        {3, 160, 75, 0, true, true},
        {4, 259, 99, 1, false, true},
        {4, 260, 100, 0, true, true},
        {5, 260, 0, -1, false, false},
        // A profile that holds more collected than fish (or values outside the ladder) reads
        // as a clamped level and a progress of 0, never below.
        {2, 20, 0, 50, false, true},
        {-3, 10, 10, 0, true, true},
        {9, 300, 40, -1, false, false},
    };
    for (const Case& c : cases) {
        PlayerProfile p;
        p.catchemRewardsLevel = c.collected;
        p.todaysBassCount = c.trip;
        const std::string at = std::to_string(c.collected) + "/" + std::to_string(c.trip);
        EXPECT_EQ(table.GetProgress(p), c.progress) << at;
        EXPECT_EQ(table.GetFishRemaining(p), c.remaining) << at;
        EXPECT_EQ(table.IsMilestoneReachedExactly(p), c.exactly) << at;
        EXPECT_EQ(table.HasMoreRewards(p), c.more) << at;
    }
}

}  // namespace
