#include "fishing/lake_unlocks.h"

#include <gtest/gtest.h>

#include <array>

#include "profile/player_profile.h"

namespace {

// The catalog's unlock levels (level shown = curLevel + 1): 0, 8, 20, 30, ..., 90.
const LakeCatalog& Lakes() {
    static const LakeCatalog lakes = BuildLakeDefinitions();
    return lakes;
}

PlayerProfile AtLevel(int curLevel) {
    PlayerProfile profile;
    profile.curLevel = curLevel;
    return profile;
}

TEST(LakeUnlocks, ALakeIsReachableOnceTheShownLevelReachesItsUnlockLevel) {
    struct Case {
        int curLevel;
        int lake;
        bool reachable;
    };
    const Case cases[] = {
        {0, 0, true},
        {6, 1, false},
        {7, 1, true},
        {69, 7, true},
        {69, 8, false},
        {89, 9, true},
        {0, -1, false},
        {1000, 10, false},
        // A level at the int limit must not wrap round to below every lake.
        {2147483647, 9, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLakeReachable(Lakes(), AtLevel(c.curLevel), c.lake), c.reachable)
            << "level " << c.curLevel << " lake " << c.lake;
    }
}

TEST(LakeUnlocks, OpeningByLevelFreesReachableLakesUpToTheSeventhOnly) {
    PlayerProfile profile = AtLevel(99);
    EXPECT_TRUE(UnlockFreeLakesByLevel(Lakes(), profile));
    for (int lake = 0; lake < LakeDefinition::MAX_NUM_LAKES; ++lake) {
        EXPECT_EQ(profile.lakeUnlocked[static_cast<std::size_t>(lake)], lake <= 6 ? 1 : 0) << lake;
    }
    EXPECT_FALSE(UnlockFreeLakesByLevel(Lakes(), profile));

    PlayerProfile young = AtLevel(7);
    UnlockFreeLakesByLevel(Lakes(), young);
    EXPECT_EQ(young.lakeUnlocked[1], 1);
    EXPECT_EQ(young.lakeUnlocked[2], 0);
}

TEST(LakeUnlocks, TheHighestLakeNeedsTheLevelAndUnlessToldTheUnlock) {
    PlayerProfile profile = AtLevel(69);
    UnlockFreeLakesByLevel(Lakes(), profile);
    EXPECT_EQ(HighestReachableLake(Lakes(), profile, false), 6);
    EXPECT_EQ(HighestReachableLake(Lakes(), profile, true), 7);
    // A lake unlocked by a server record but out of the level's reach does not count.
    profile.lakeUnlocked[9] = 1;
    EXPECT_EQ(HighestReachableLake(Lakes(), profile, false), 6);
    // A flag other than 1 is not an unlock.
    PlayerProfile fresh = AtLevel(0);
    fresh.lakeUnlocked[0] = 7;
    EXPECT_EQ(HighestReachableLake(Lakes(), fresh, false), 0);
}

TEST(LakeUnlocks, OnlyTheLakeOnSaleIsBoughtAndOnlyWithEnoughOrbs) {
    PlayerProfile profile = AtLevel(89);
    UnlockFreeLakesByLevel(Lakes(), profile);
    ASSERT_EQ(FirstLakeForSale(Lakes(), profile), 7);
    const int price = Lakes()[7].unlockPrice;

    profile.SetOrbs(price - 1);
    EXPECT_FALSE(BuyLakeWithOrbs(Lakes(), profile, 7));
    EXPECT_EQ(profile.GetOrbs(), price - 1);
    EXPECT_EQ(profile.lakeUnlocked[7], 0);

    profile.SetOrbs(price + 1000);
    // Past the one on sale, an open lake, and indices outside the catalog: nothing is spent.
    for (int lake : {8, 9, 3, 0, -1, 10, 1 << 30}) {
        EXPECT_FALSE(BuyLakeWithOrbs(Lakes(), profile, lake)) << lake;
    }
    EXPECT_EQ(profile.GetOrbs(), price + 1000);

    EXPECT_TRUE(BuyLakeWithOrbs(Lakes(), profile, 7));
    EXPECT_EQ(profile.GetOrbs(), 1000);
    EXPECT_EQ(profile.lakeUnlocked[7], 1);
    // A second press of the same button never pays twice.
    EXPECT_FALSE(BuyLakeWithOrbs(Lakes(), profile, 7));
    EXPECT_EQ(profile.GetOrbs(), 1000);
    EXPECT_EQ(FirstLakeForSale(Lakes(), profile), 8);

    PlayerProfile everything = AtLevel(99);
    everything.lakeUnlocked.fill(1);
    EXPECT_EQ(FirstLakeForSale(Lakes(), everything), -1);
}

}  // namespace
