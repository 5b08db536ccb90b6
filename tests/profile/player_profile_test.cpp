/*
 * Checks the rules PlayerProfile applies to its own data: the starting values, what each reset
 * clears, the bounds in its setters, and the packed forms of fish weights and lakes. Many tests
 * write the public fields directly to plant values the setters would refuse, then call one method
 * and read the result back. Talent lookups take the table as an argument, so they run against the
 * small one built here. Where limits matter, a table of cases gives each one a fresh profile.
 */
#include "profile/player_profile.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A small table with the shape of the game's: talent 0 has three levels, talent 1 none.
TalentTable SmallTalentTable() {
    // Level n reads row n - 1, and the first number of a row is the value the tests expect back:
    // level 3 of TALENT_TYPE_MASTER_ANGLER gives 15. Talents not filled in here have no rows,
    // which one of the cases below relies on.
    TalentTable table;
    table[TALENT_TYPE_HEARTY_FISHERMAN].levels = {{1, 100, 5}, {2, 2500, 60}, {3, 25000, 240}};
    table[TALENT_TYPE_MASTER_ANGLER].levels = {{5, 10000, 60}, {10, 25000, 240}, {15, 50000, 480}};
    return table;
}

TEST(PlayerProfile, NewProfileIsANewGame) {
    const PlayerProfile p;
    EXPECT_EQ(p.GetLevel(), 0);
    EXPECT_EQ(p.GetCastsRemaining(), 6);
    EXPECT_EQ(p.GetMaxCasts(), 6);
    EXPECT_EQ(p.GetCoins(), 0);
    EXPECT_EQ(p.GetOrbs(), 0);
    EXPECT_EQ(p.userID, "0000");
    EXPECT_EQ(p.rankTitle, "Beginner");
    // Bit 0 is set, so lake 0 is open from the start; a mask of 0 would mean no lake at all.
    EXPECT_EQ(p.LakesUnlockedMask(), 1);
    EXPECT_EQ(p.currentTalentUpgrade, TALENT_TYPE_NONE);
    EXPECT_EQ(p.adsLeftInBlock, 3);
    EXPECT_EQ(p.whatsNewSeen, -1);
    EXPECT_EQ(p.currentLure, -1);
    // Lake 0 is a real lake, so "none shown yet" needs a value outside the range.
    EXPECT_EQ(p.shownLake, -1);
    EXPECT_FALSE(p.firstRun);
    for (bool done : p.tutorialDone) EXPECT_FALSE(done);
}

TEST(PlayerProfile, ResetGameClearsProgressButKeepsWhatItDoesNotOwn) {
    PlayerProfile p;
    p.SetLevel(12);
    p.SetCoins(900);
    p.SetOrbs(40);
    p.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 2;
    p.SetCastsRemaining(1);
    p.lakeUnlocked[4] = 1;
    p.previousContests = {11, 12};
    p.tutorialDone[3] = true;
    p.SetBiggestFish(90, 2);
    p.battleOunces = 70;
    p.battleJoined = 1;
    p.userID = "abc";
    p.whatsNewSeen = 69;
    // Not the reset's to change.
    p.totalBassCount = 33;
    p.currentSpot = 2;
    p.frenzyDay = 120;
    p.fishSizeChoice = CHOOSE_FISH_TYPE_HIGHEST_LAKE;
    p.welcomeTutorialShown = true;
    p.adsLeftInBlock = 1;

    p.ResetProfile();

    EXPECT_EQ(p.GetLevel(), 0);
    EXPECT_EQ(p.GetCoins(), 0);
    EXPECT_EQ(p.GetOrbs(), 0);
    EXPECT_EQ(p.GetTotalTalentLevels(), 0);
    // The planted talent level 2 would allow 8 casts. The reset must give 6, the maximum at level
    // 0, and not a count based on the old level.
    EXPECT_EQ(p.GetCastsRemaining(), 6);
    EXPECT_EQ(p.LakesUnlockedMask(), 1);
    EXPECT_TRUE(p.previousContests.empty());
    EXPECT_FALSE(p.tutorialDone[3]);
    EXPECT_EQ(p.BiggestFish(2), 0);
    EXPECT_EQ(p.battleOunces, 0);
    EXPECT_EQ(p.battleJoined, 0);
    EXPECT_EQ(p.userID, "0000");
    EXPECT_EQ(p.whatsNewSeen, -1);
    EXPECT_EQ(p.currentTalentUpgradeLevel, 0);

    EXPECT_EQ(p.totalBassCount, 33);
    EXPECT_EQ(p.currentSpot, 2);
    EXPECT_EQ(p.frenzyDay, 120);
    EXPECT_EQ(p.fishSizeChoice, CHOOSE_FISH_TYPE_HIGHEST_LAKE);
    EXPECT_TRUE(p.welcomeTutorialShown);
    // The count stays at 1 and is not refilled to the 3 of a new profile, so a reset doesn't hand
    // out more ads.
    EXPECT_EQ(p.adsLeftInBlock, 1);
}

TEST(PlayerProfile, CastsStayWithinZeroAndMaxCasts) {
    // The maximum is 6 plus the talent level: level 2 stores at most 8 and level 9 at most 15.
    // Level -10 makes the maximum -4, and there the lower bound of 0 has to win.
    const struct {
        int32_t heartyLevel;
        int64_t set;
        int64_t stored;
    } cases[] = {
        {2, 10, 8},
        {2, 8, 8},
        {2, 5, 5},
        {0, 7, 6},
        {0, -3, 0},
        {9, 100, 15},
        // A corrupt negative level from the server still never stores a negative count.
        {-10, 3, 0},
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        // Written straight into the array, because SetTalentLevel refuses levels such as -10. It
        // must come before SetCastsRemaining, which clamps with the level at the time of the call.
        p.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = c.heartyLevel;
        p.SetCastsRemaining(c.set);
        EXPECT_EQ(p.GetCastsRemaining(), c.stored) << "level " << c.heartyLevel << " set " << c.set;
    }
}

TEST(PlayerProfile, OrbsNeverGoNegativeCoinsAreStoredAsGiven) {
    PlayerProfile p;
    p.SetOrbs(-5);
    EXPECT_EQ(p.GetOrbs(), 0);
    p.SetOrbs(7);
    EXPECT_EQ(p.GetOrbs(), 7);
    // This setter has no lower bound. ApplyLoginReply is where a negative coin count from the
    // server becomes 0.
    p.SetCoins(-5);
    EXPECT_EQ(p.GetCoins(), -5);
}

TEST(PlayerProfile, TalentValueReadsTheRowOfTheCurrentLevel) {
    const TalentTable table = SmallTalentTable();
    // Reads clamp the level instead of failing: 40 uses the last row and gives 15, while 0 and -2
    // give 0.
    const struct {
        int32_t talent;
        int32_t level;
        int32_t value;
    } cases[] = {
        {TALENT_TYPE_MASTER_ANGLER, 0, 0},
        {TALENT_TYPE_MASTER_ANGLER, 1, 5},
        {TALENT_TYPE_MASTER_ANGLER, 3, 15},
        // Levels the login reply may carry before they are bounded.
        {TALENT_TYPE_MASTER_ANGLER, 40, 15},
        {TALENT_TYPE_MASTER_ANGLER, -2, 0},
        // A talent with no levels in the table has no value.
        {TALENT_TYPE_RICH_FISHERMAN, 2, 0},
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        p.talentLevels[static_cast<std::size_t>(c.talent)] = c.level;
        EXPECT_EQ(p.TalentValue(table, c.talent), c.value) << "level " << c.level;
        EXPECT_EQ(p.GetTalentEffect(table, c.talent), c.value);
    }

    // Ids that stand for no talent must be answered with 0 before they are used as an index.
    const PlayerProfile p;
    EXPECT_EQ(p.TalentValue(table, TALENT_TYPE_NONE), 0);
    EXPECT_EQ(p.TalentValue(table, MAX_NUM_TALENT_TYPES), 0);
    EXPECT_EQ(p.GetTalentLevel(TALENT_TYPE_NONE), 0);
    EXPECT_EQ(p.GetTalentLevel(MAX_NUM_TALENT_TYPES), 0);
}

TEST(PlayerProfile, SetTalentLevelRefusesLevelsOutsideTheTable) {
    const TalentTable table = SmallTalentTable();
    // The accepted range is 0 up to the number of rows, both included, so 3 passes and 4 does not.
    // Unlike a read, a write out of range is refused, not clamped.
    const struct {
        int32_t talent;
        int32_t level;
        bool accepted;
    } cases[] = {
        {TALENT_TYPE_MASTER_ANGLER, 3, true},  {TALENT_TYPE_MASTER_ANGLER, 0, true},
        {TALENT_TYPE_MASTER_ANGLER, 4, false}, {TALENT_TYPE_MASTER_ANGLER, -1, false},
        {TALENT_TYPE_NONE, 1, false},          {MAX_NUM_TALENT_TYPES, 1, false},
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        p.talentLevels[TALENT_TYPE_MASTER_ANGLER] = 2;
        EXPECT_EQ(p.SetTalentLevel(table, c.talent, c.level), c.accepted) << "level " << c.level;
        // The level starts at 2, so a refused call, or one for another talent, must leave 2 in
        // place.
        const int32_t expected = c.accepted && c.talent == TALENT_TYPE_MASTER_ANGLER ? c.level : 2;
        EXPECT_EQ(p.GetTalentLevel(TALENT_TYPE_MASTER_ANGLER), expected) << "level " << c.level;
    }
}

TEST(PlayerProfile, TotalsOfTalentAndGearLevels) {
    PlayerProfile p;
    p.talentLevels[0] = 3;
    p.talentLevels[7] = 2;
    p.talentLevels[12] = 1;
    p.lureLevel = 4;
    p.attractantLevel = 1;
    p.sonarLevel = 2;
    EXPECT_EQ(p.GetTotalTalentLevels(), 6);
    EXPECT_EQ(p.GetTotalGearLevels(), 7);

    // Corrupt server values saturate instead of overflowing.
    p.talentLevels.fill(std::numeric_limits<int32_t>::max());
    // Three of these maxima don't fit in 32 bits, and signed overflow is undefined, so the sums
    // have to stop at the largest int32_t.
    p.lureLevel = p.attractantLevel = p.sonarLevel = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(p.TotalTalentLevels(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.TotalGearLevels(), std::numeric_limits<int32_t>::max());
}

TEST(PlayerProfile, RecordCatchOuncesKeepsTheBestDayAndTheBiggestFish) {
    // The call receives the day's new total, not the weight of the fish, which is the difference:
    // 40 - 25 = 15 beats a biggest of 10 but not one of 20. In the last case the fish is stored as
    // 511, the most nine bits hold, while the day's record keeps the full 700.
    const struct {
        const char* name;
        int32_t todaysBefore, biggestBefore, highestBefore, newTodays, fishType;
        int32_t biggestAfter, highestAfter, highestCountAfter;
    } cases[] = {
        {"heavier fish on a best day", 25, 10, 30, 40, 2, 15, 40, 4},
        {"lighter fish on an ordinary day", 25, 20, 90, 40, 2, 20, 90, 1},
        {"first fish of the day", 0, 0, 0, 33, 0, 33, 33, 4},
        {"a weight too big for the packed form", 0, 0, 0, 700, 2, 511, 700, 4},
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        p.todaysOunces = c.todaysBefore;
        p.SetBiggestFish(c.biggestBefore, c.fishType);
        p.highestDailyOunces = c.highestBefore;
        p.highestDailyBassCount = 1;
        // RecordCatchOunces copies this count into the record when the day is a new best and
        // doesn't raise it itself, so the fish must be counted before the call.
        p.todaysBassCount = 4;
        p.RecordCatchOunces(c.newTodays, c.fishType);
        EXPECT_EQ(p.todaysOunces, c.newTodays) << c.name;
        EXPECT_EQ(p.BiggestFish(c.fishType), c.biggestAfter) << c.name;
        EXPECT_EQ(p.highestDailyOunces, c.highestAfter) << c.name;
        EXPECT_EQ(p.highestDailyBassCount, c.highestCountAfter) << c.name;
    }
}

TEST(PlayerProfile, FishTypesOutsideTheTableAreIgnored) {
    PlayerProfile p;
    // A bad fish type only skips the per-species record; the day's total still follows each call,
    // ending at 60.
    p.RecordCatchOunces(50, 7);
    p.RecordCatchOunces(60, -1);
    p.SetBiggestFish(80, 9);
    EXPECT_EQ(p.todaysOunces, 60);
    EXPECT_EQ(p.BiggestFish(7), 0);
    EXPECT_EQ(p.GetBiggestFishOfType(-1), 0);
    EXPECT_EQ(p.PackedBiggestFish(), 0u);
}

TEST(PlayerProfile, BiggestFishPacksNineBitsPerSpecies) {
    PlayerProfile p;
    p.SetBiggestFish(511, 0);
    p.SetBiggestFish(1, 1);
    // 511 in the low nine bits plus 1 << 9 = 512 gives 1023.
    EXPECT_EQ(p.PackedBiggestFish(), 1023u);

    PlayerProfile all;
    // Each species gets a different weight, so a mix-up of positions would show after the round
    // trip. Type 7 is refused above, so the weights end at 400 or less and none is cut to 511.
    for (int j = 0; j < PlayerProfile::kFishTypeCount; ++j) all.SetBiggestFish(100 + j * 50, j);
    PlayerProfile copy;
    copy.UnpackBiggestFish(all.PackedBiggestFish());
    EXPECT_EQ(copy.biggestFish, all.biggestFish);
    // The top bit stays clear, so the packed value is not negative when held in a signed 64-bit
    // integer.
    EXPECT_EQ(all.PackedBiggestFish() >> 63, 0u);

    // A direct write above the limit must not spill into the next species.
    PlayerProfile direct;
    // Direct writes bypass the limit in SetBiggestFish, so packing has to clamp again: 600 becomes
    // 511 and -4 becomes 0.
    direct.biggestFish[0] = 600;
    direct.biggestFish[2] = -4;
    EXPECT_EQ(direct.PackedBiggestFish(), 511u);
}

TEST(PlayerProfile, LakesMaskOnlyEverUnlocks) {
    PlayerProfile p;
    p.lakeUnlocked[5] = 1;
    // There are ten lakes, so bit 12 matches none and must be ignored. The result is 1 + 8 + 32 =
    // 41, with lake 5 kept though its bit is clear.
    p.UnlockLakesFromMask((1 << 0) | (1 << 3) | (1 << 12));
    EXPECT_EQ(p.lakeUnlocked[0], 1);
    EXPECT_EQ(p.lakeUnlocked[3], 1);
    EXPECT_EQ(p.lakeUnlocked[5], 1);
    EXPECT_EQ(p.LakesUnlockedMask(), (1 << 0) | (1 << 3) | (1 << 5));

    p.UnlockLakesFromMask(0);
    EXPECT_EQ(p.LakesUnlockedMask(), (1 << 0) | (1 << 3) | (1 << 5));
}

TEST(PlayerProfile, DayBattleAndTutorialResetsClearOnlyTheirFields) {
    PlayerProfile p;
    p.todaysBassCount = 5;
    p.todaysOunces = 200;
    p.highestDailyOunces = 300;
    p.battleNoticeShown = 1;
    p.battleJoined = 1;
    p.battleOunces = 44;
    // Every step starts as done, so a single one missed by the clearing loop would be seen.
    p.tutorialDone.fill(true);
    p.welcomeTutorialShown = true;

    p.ResetToday();
    EXPECT_EQ(p.todaysBassCount, 0);
    EXPECT_EQ(p.todaysOunces, 0);
    // The day's reset leaves the best day and the running battle alone; the battle has its own
    // reset.
    EXPECT_EQ(p.highestDailyOunces, 300);
    EXPECT_EQ(p.battleOunces, 44);

    p.ResetBattle();
    EXPECT_EQ(p.battleNoticeShown, 0);
    EXPECT_EQ(p.battleJoined, 0);
    EXPECT_EQ(p.battleOunces, 0);

    p.ClearTutorialDone();
    for (bool done : p.tutorialDone) EXPECT_FALSE(done);
    // The welcome flag is separate from the help steps here: clearing the steps keeps it, although
    // a login reply with the flag set marks them all done.
    EXPECT_TRUE(p.welcomeTutorialShown);
}

}  // namespace
