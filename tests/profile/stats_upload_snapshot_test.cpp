/*
 * Fills a PlayerProfile and a StatsUploadContext, takes one snapshot of the pair and compares its
 * fields with what went in. Most cases pick values that change shape on the way: a contest list
 * becomes five ids, fish records become bit fields of one integer, and a reason is held back by a
 * flag. The tests share no state, as each starts from a default profile.
 */
#include "profile/stats_upload_snapshot.h"

#include <gtest/gtest.h>

namespace {

TEST(StatsUploadSnapshot, PreviousContestsGoOutAsFiveIds) {
    const struct {
        std::vector<int64_t> held;
        std::array<int64_t, 5> sent;
    } cases[] = {
        {{11, 12, 13, 14, 15, 16, 17, 18}, {11, 12, 13, 14, 15}},
        {{21, 22}, {21, 22, 0, 0, 0}},
        {{}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        p.previousContests = c.held;
        EXPECT_EQ(TakeStatsUploadSnapshot(p, {}).previousContests, c.sent) << c.held.size();
    }
}

TEST(StatsUploadSnapshot, BiggestFishIsPackedNineBitsPerSpecies) {
    PlayerProfile p;
    p.SetBiggestFish(511, 0);
    p.SetBiggestFish(1, 1);
    // Species 0 fills bits 0 to 8 with 511, and species 1 starts at bit 9, so its 1 counts as 512.
    EXPECT_EQ(TakeStatsUploadSnapshot(p, {}).biggestFishPacked, 511u + 512u);
    p.SetBiggestFish(3, 6);
    // Species 6 starts at bit 6 × 9 = 54, beyond 32 bits, hence the 64-bit literal. The 1023 is
    // the two earlier records, still in place.
    EXPECT_EQ(TakeStatsUploadSnapshot(p, {}).biggestFishPacked, 1023u + (3ull << 54));
}

TEST(StatsUploadSnapshot, TheMissReasonGoesOutOnlyWithTheMissedFishUpload) {
    PlayerProfile p;
    StatsUploadContext context;
    context.missReason = 3;
    // The reason is already 3 here, yet 0 goes out while the flag is off.
    EXPECT_EQ(TakeStatsUploadSnapshot(p, context).updateMissFish, 0);
    context.updateMissFish = true;
    EXPECT_EQ(TakeStatsUploadSnapshot(p, context).updateMissFish, 3);
}

TEST(StatsUploadSnapshot, TakesTheProfileAndTheMomentsValues) {
    PlayerProfile p;
    p.userID = "u-1";
    p.lakeUnlocked[2] = 1;
    p.SetOrbs(9);
    p.buyGemsTutorialShown = true;
    p.talentLevels[12] = 4;
    StatsUploadContext context;
    context.updateBracket = true;
    context.thisFishWeight = 37;
    context.heartsAdWatched = 1;
    context.priorBattleID = 5;
    context.battleID = 6;
    context.updateBattleData = true;
    const auto s = TakeStatsUploadSnapshot(p, context);
    EXPECT_EQ(s.userID, "u-1");
    EXPECT_TRUE(s.updateBracket);
    EXPECT_FALSE(s.updateContestData);
    // Bit 2 is the lake unlocked above; bit 0 is set although the test never unlocks lake 0.
    EXPECT_EQ(s.lakesUnlocked, 0b101);
    EXPECT_EQ(s.orbs, 9);
    EXPECT_EQ(s.castsRemaining, 6);
    EXPECT_TRUE(s.tutorialFlags[6]);
    EXPECT_EQ(s.talentLevels[12], 4);
    EXPECT_EQ(s.thisFishWeight, 37);
    EXPECT_EQ(s.heartsAdWatched, 1);
    EXPECT_EQ(s.priorBattleID, 5);
    EXPECT_EQ(s.battleID, 6);
    EXPECT_TRUE(s.updateBattleData);
    EXPECT_EQ(s.currentTalentUpgrade, TALENT_TYPE_NONE);
}

}  // namespace
