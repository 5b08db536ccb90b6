/*
 * Checks the game's fixed tables against literal copies of their values, then probes the lookups
 * at, between and beyond the table ends. The difficulty table is built from a lake catalog, so
 * those tests make the lakes first; the experience table and the tip list stand alone. Tests build
 * their own tables and share nothing but constants. A deliberate change to a game value therefore
 * needs the same change in the expected rows here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "fishing/experience_table.h"
#include "fishing/fishing_difficulty.h"
#include "fishing/lake_definition.h"
#include "fishing/pro_tips.h"

namespace {

// The extreme levels and indexes catch lookups that do arithmetic before their range check: adding
// one to the largest int, for instance, overflows.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

using L = LakeDefinition;

// Checked at compile time, so a table that grows or shrinks stops the build until the expectations
// below are brought up to date. Difficulty has one row more than there are lakes, because its row
// 0 belongs to no lake.
static_assert(L::MAX_NUM_LAKES == 10);
static_assert(kNumDifficultyRows == 11);
static_assert(kNumExperienceRows == 39);
static_assert(kNumProTips == 17);

// ---- Lakes ----

TEST(LakeCatalog, EveryLakeHoldsItsValues) {
    // The id is also the index into the catalog, so a row fails if the catalog's order and the
    // lake constants drift apart. Values fill the struct by position: five species flags, then
    // unlock level and price, the weight range, the fog distances and the rain share.
    const struct {
        int id;
        bool smallmouth, redeye, shoal, peacock, striped;
        int unlockLevel, price, minWeight, maxWeight;
        float fogStart, fogEnd, rainFogPerc;
        bool fogOn;
    } expected[] = {
        {L::LAKE_KENTUCKY, 0, 0, 0, 0, 1, 0, 0, 33, 80, 100, 2500, 0.5f, true},
        {L::LAKE_ERIE, 1, 0, 0, 0, 0, 8, 5, 81, 160, 300, 900, 0.75f, true},
        {L::LAKE_OKEECHOBEE, 0, 0, 0, 1, 1, 20, 20, 161, 208, 200, 1000, 0.7f, true},
        {L::LAKE_GUNTERSVILLE, 1, 1, 1, 0, 1, 30, 50, 209, 256, 400, 2000, 0.7f, true},
        {L::LAKE_CLEAR, 1, 0, 0, 0, 0, 40, 100, 257, 320, 0, 2000, 0.5f, true},
        {L::LAKE_FORK, 1, 0, 0, 0, 1, 50, 100, 257, 352, 0, 2000, 0.5f, true},
        // No fog at all, whatever its distances say.
        {L::LAKE_MARTIN, 1, 0, 0, 0, 1, 60, 100, 257, 368, 0, 2000, 0.5f, false},
        {L::LAKE_HARTWELL, 1, 1, 0, 0, 1, 70, 100, 241, 384, 0, 2000, 0.5f, true},
        {L::LAKE_CHAMPLAIN, 1, 0, 1, 0, 1, 80, 250, 241, 400, 0, 2000, 0.5f, true},
        {L::PICKWICK_LAKE, 1, 1, 1, 0, 1, 90, 500, 256, 400, 500, 2000, 0.5f, true},
    };
    const LakeCatalog lakes = BuildLakeDefinitions();
    for (const auto& e : expected) {
        SCOPED_TRACE("lake " + std::to_string(e.id));
        const LakeDefinition& lake = lakes[e.id];
        EXPECT_EQ(lake.hasSmallmouth, e.smallmouth);
        EXPECT_EQ(lake.hasRedeye, e.redeye);
        EXPECT_EQ(lake.hasShoal, e.shoal);
        EXPECT_EQ(lake.hasPeacock, e.peacock);
        EXPECT_EQ(lake.hasStriped, e.striped);
        EXPECT_EQ(lake.unlockLevel, e.unlockLevel);
        // The same for all lakes, like the two light colours below, so it is not a column of the
        // table.
        EXPECT_EQ(lake.unlockCurrency, CURRENCY_TYPE_ORBS);
        EXPECT_EQ(lake.unlockPrice, e.price);
        EXPECT_EQ(lake.minWeight, e.minWeight);
        EXPECT_EQ(lake.maxWeight, e.maxWeight);
        EXPECT_FLOAT_EQ(lake.fogStartDistance, e.fogStart);
        EXPECT_FLOAT_EQ(lake.fogEndDistance, e.fogEnd);
        EXPECT_FLOAT_EQ(lake.rainFogPerc, e.rainFogPerc);
        EXPECT_EQ(lake.fogOn, e.fogOn);
        EXPECT_EQ(lake.lightColorFishing, glm::vec3(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(lake.lightColorAction, glm::vec3(1.0f, 1.0f, 1.0f));
        EXPECT_TRUE(lake.lakeObject.empty()) << "the scene builder fills it";
    }
}

TEST(LakeCatalog, UnlockLevelsRiseWithTheIndex) {
    const LakeCatalog lakes = BuildLakeDefinitions();
    EXPECT_EQ(lakes[0].unlockLevel, 0) << "the first lake is open from the start";
    for (int i = 1; i < L::MAX_NUM_LAKES; ++i) {
        // Strictly greater, so two lakes that open at the same level fail as well.
        EXPECT_GT(lakes[i].unlockLevel, lakes[i - 1].unlockLevel) << "lake " << i;
    }
}

TEST(LakeCatalog, TextsAreRevealedAndDistinct) {
    const LakeCatalog lakes = BuildLakeDefinitions();
    const LakeDefinition placeholder;
    std::set<std::string> names, shortNames;
    for (const LakeDefinition& lake : lakes) {
        EXPECT_FALSE(lake.lakeName.empty());
        EXPECT_FALSE(lake.lakeShortName.empty());
        EXPECT_FALSE(lake.lakeDescription.empty());
        EXPECT_NE(lake.lakeName, placeholder.lakeName);
        EXPECT_LE(lake.lakeShortName.size(), lake.lakeName.size());
        names.insert(lake.lakeName);
        shortNames.insert(lake.lakeShortName);
    }
    // A set drops duplicates, so its size matches the catalog's only when all the names differ.
    EXPECT_EQ(names.size(), lakes.size());
    EXPECT_EQ(shortNames.size(), lakes.size());
}

TEST(LakeCatalog, PlaceholderLake) {
    // The defaults differ from the catalog in visible ways: all five species are present, and the
    // price is 5 gems where the catalog's lakes charge orbs.
    const LakeDefinition lake;
    EXPECT_EQ(lake.lakeName, "Lake");
    EXPECT_EQ(lake.lakeShortName, "Lake Short");
    EXPECT_EQ(lake.lakeDescription, "Description");
    EXPECT_TRUE(lake.hasSmallmouth && lake.hasRedeye && lake.hasShoal && lake.hasPeacock &&
                lake.hasStriped);
    EXPECT_EQ(lake.unlockLevel, 0);
    EXPECT_EQ(lake.unlockCurrency, CURRENCY_TYPE_GEMS);
    EXPECT_EQ(lake.unlockPrice, 5);
    EXPECT_EQ(lake.minWeight, 16);
    EXPECT_EQ(lake.maxWeight, 32);
    EXPECT_FLOAT_EQ(lake.fogStartDistance, 250);
    EXPECT_FLOAT_EQ(lake.fogEndDistance, 1000);
    EXPECT_EQ(lake.lightColorFishing, glm::vec3(0.5f));
    EXPECT_EQ(lake.lightColorAction, glm::vec3(0.5f));
    EXPECT_FLOAT_EQ(lake.rainFogPerc, 0.5f);
    EXPECT_TRUE(lake.fogOn);
    EXPECT_TRUE(lake.lakeObject.empty());
}

TEST(LakeCatalog, BoundedLookup) {
    const LakeCatalog lakes = BuildLakeDefinitions();
    // An index outside the catalog falls back to the first lake from either side. It is not
    // clamped: 10, one past the end, gives lake 0 and not lake 9.
    const struct {
        int index;
        int expected;
    } cases[] = {
        {L::LAKE_KENTUCKY, L::LAKE_KENTUCKY}, {L::LAKE_ERIE, L::LAKE_ERIE},
        {L::PICKWICK_LAKE, L::PICKWICK_LAKE}, {-1, L::LAKE_KENTUCKY},
        {L::MAX_NUM_LAKES, L::LAKE_KENTUCKY}, {kIntMin, L::LAKE_KENTUCKY},
        {kIntMax, L::LAKE_KENTUCKY},
    };
    for (const auto& c : cases) {
        // A valid index is expected to map to itself, so this comparison doubles as the validity
        // flag: 9 gives 9 and is valid, while -1 gives 0 and is not.
        EXPECT_EQ(IsLakeIndex(c.index), c.index == c.expected) << c.index;
        EXPECT_EQ(BoundLakeIndex(c.index), c.expected) << c.index;
        // Comparing addresses proves that the lookup returns the catalog's own element and not a
        // copy with equal values.
        EXPECT_EQ(&GetLake(lakes, c.index), &lakes[c.expected]) << c.index;
    }
}

// ---- Fishing difficulty ----

TEST(FishingDifficulty, RowsHoldTheirValues) {
    const DifficultyTable table = BuildDifficultyTable(BuildLakeDefinitions());
    // A sample of the rows, filled by position, so reordering the struct's members shifts these
    // values into the wrong fields. Row 0 covers weights 0 to 32 and ends just below the first
    // lake's minimum of 33.
    const struct {
        int row;
        FishingDifficulty expected;
    } cases[] = {
        {0, {0, 32, 160, 160, 0.6f, 0.6f, 170, 170, 90, 120, 40, 60, 1, 1, 1, 1, 10, 10}},
        {1, {33, 80, 105, 140, 0.6f, 1.3f, 90, 160, 90, 140, 71, 90, 1, 1.1f, 1, 1.2f, 12, 14}},
        {2,
         {81, 160, 75, 100, 1.15f, 1.25f, 80, 100, 115, 154, 115, 154, 1.3f, 1.45f, 1.3f, 1.45f, 13,
          15}},
        {4,
         {209, 256, 45, 65, 1.8f, 2.2f, 60, 72, 170, 195, 170, 195, 1.4f, 1.6f, 1.4f, 1.6f, 20,
          26}},
        {5,
         {257, 320, 40, 60, 2, 2.4f, 50, 70, 200, 220, 200, 220, 1.5f, 1.9f, 1.5f, 1.9f, 24, 30}},
        {8,
         {241, 384, 32, 54, 2, 2.4f, 40, 64, 220, 240, 220, 240, 1.5f, 1.9f, 1.5f, 1.9f, 24, 35}},
        {10,
         {256, 400, 32, 52, 2.2f, 2.6f, 38, 60, 230, 250, 230, 250, 1.5f, 1.9f, 1.5f, 1.9f, 24,
          37}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        const FishingDifficulty& got = table[c.row];
        const FishingDifficulty& e = c.expected;
        EXPECT_EQ(got.rowMinWeight, e.rowMinWeight);
        EXPECT_EQ(got.rowMaxWeight, e.rowMaxWeight);
        EXPECT_EQ(got.hookZoneLarge, e.hookZoneLarge);
        EXPECT_EQ(got.hookZoneSmall, e.hookZoneSmall);
        // Fractional fields allow for float rounding, while weights and the other whole numbers
        // must match exactly.
        EXPECT_FLOAT_EQ(got.hookBarSpeedSmall, e.hookBarSpeedSmall);
        EXPECT_FLOAT_EQ(got.hookBarSpeedLarge, e.hookBarSpeedLarge);
        EXPECT_EQ(got.safeBarLarge, e.safeBarLarge);
        EXPECT_EQ(got.safeBarSmall, e.safeBarSmall);
        EXPECT_EQ(got.reelSpeedSmall, e.reelSpeedSmall);
        EXPECT_EQ(got.reelSpeedLarge, e.reelSpeedLarge);
        EXPECT_EQ(got.letGoSpeedSmall, e.letGoSpeedSmall);
        EXPECT_EQ(got.letGoSpeedLarge, e.letGoSpeedLarge);
        EXPECT_FLOAT_EQ(got.letGoRandomSmall, e.letGoRandomSmall);
        EXPECT_FLOAT_EQ(got.letGoRandomLarge, e.letGoRandomLarge);
        EXPECT_FLOAT_EQ(got.holdRandomSmall, e.holdRandomSmall);
        EXPECT_FLOAT_EQ(got.holdRandomLarge, e.holdRandomLarge);
        EXPECT_FLOAT_EQ(got.fightTimeSmall, e.fightTimeSmall);
        EXPECT_FLOAT_EQ(got.fightTimeLarge, e.fightTimeLarge);
    }
}

TEST(FishingDifficulty, EachLakeRowSpansThatLakesWeights) {
    const LakeCatalog lakes = BuildLakeDefinitions();
    const DifficultyTable table = BuildDifficultyTable(lakes);
    for (int lake = 0; lake < L::MAX_NUM_LAKES; ++lake) {
        // Covers the rows that the sample above leaves out, and ties weight ranges written into
        // the table to the catalog. Lake 0, for example, maps to row 1, and both must say 33 to
        // 80.
        const FishingDifficulty& row = table[DifficultyRowForLake(lake)];
        EXPECT_EQ(row.rowMinWeight, lakes[lake].minWeight) << "lake " << lake;
        EXPECT_EQ(row.rowMaxWeight, lakes[lake].maxWeight) << "lake " << lake;
    }
}

TEST(FishingDifficulty, UpperRowsFollowTheLakesTheyAreBuiltFrom) {
    // Not const like the other catalogs, as the edits below must be in place before the table is
    // built from it.
    LakeCatalog lakes = BuildLakeDefinitions();
    lakes[L::LAKE_CLEAR].minWeight = 300;
    lakes[L::PICKWICK_LAKE].maxWeight = 480;
    lakes[L::LAKE_GUNTERSVILLE].maxWeight = 999;  // its row keeps its own range
    const DifficultyTable table = BuildDifficultyTable(lakes);
    // Rows 5 and 10 take their weights from the catalog, while row 4 stays at 256 although its
    // lake now says 999. Changing that lake's range in the catalog therefore means changing row 4
    // too, or the span test above fails.
    EXPECT_EQ(table[5].rowMinWeight, 300);
    EXPECT_EQ(table[10].rowMaxWeight, 480);
    EXPECT_EQ(table[4].rowMaxWeight, 256);
}

TEST(FishingDifficulty, RowForLakeAndBoundedLookup) {
    EXPECT_EQ(DifficultyRowForLake(L::LAKE_KENTUCKY), 1);
    EXPECT_EQ(DifficultyRowForLake(L::LAKE_ERIE), 2);
    EXPECT_EQ(DifficultyRowForLake(L::PICKWICK_LAKE), 10);
    // A bad lake index counts as lake 0 and so gives row 1, neither row 0 nor the last row.
    EXPECT_EQ(DifficultyRowForLake(-1), 1);
    EXPECT_EQ(DifficultyRowForLake(L::MAX_NUM_LAKES), 1);

    const DifficultyTable table = BuildDifficultyTable(BuildLakeDefinitions());
    // Row numbers are clamped to the nearest end, unlike lake indexes: 11 gives row 10 and -1
    // gives row 0.
    const struct {
        int row;
        int expected;
    } cases[] = {{0, 0}, {7, 7}, {10, 10}, {-1, 0}, {kIntMin, 0}, {11, 10}, {kIntMax, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(&GetDifficultyRow(table, c.row), &table[c.expected]) << c.row;
    }
}

// ---- Experience ----

TEST(ExperienceTable, EveryRow) {
    // A row holds from its start level up to the next row's, so gaps are intended: 10 is followed
    // by 13. The amounts do not rise steadily either; level 18 needs 46080 and level 19 only
    // 29920.
    const struct {
        int startLevel, experienceNeeded;
    } expected[] = {
        {0, 750},     {1, 960},     {2, 2400},    {3, 2400},    {4, 4800},    {5, 7200},
        {6, 12800},   {7, 13440},   {8, 15360},   {9, 19200},   {10, 26880},  {13, 31360},
        {18, 46080},  {19, 29920},  {20, 35200},  {21, 44160},  {25, 67200},  {28, 93600},
        {29, 35360},  {30, 49280},  {31, 72000},  {34, 89600},  {38, 115200}, {39, 57600},
        {40, 100800}, {41, 115200}, {44, 192000}, {48, 256000}, {49, 160000}, {50, 192000},
        {51, 281600}, {52, 352000}, {57, 404800}, {58, 441600}, {59, 368000}, {61, 404800},
        {63, 441600}, {66, 478400}, {68, 515200},
    };
    // Keeps the two lists equally long, so the loop over the table cannot read past the end of the
    // expected rows.
    static_assert(std::size(expected) == kNumExperienceRows);
    const ExperienceTable table = BuildExperienceTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].startLevel, expected[i].startLevel) << "row " << i;
        EXPECT_EQ(table[i].experienceNeeded, expected[i].experienceNeeded) << "row " << i;
    }
}

TEST(ExperienceTable, LookupByLevel) {
    const ExperienceTable table = BuildExperienceTable();
    // Levels between two start levels read the lower row: 11 and 12 use row 10, and 67 uses the
    // row that starts at 66. From 68 upwards the last row applies without limit.
    const struct {
        int level, experienceNeeded;
    } cases[] = {
        {0, 750},
        {1, 960},
        {9, 19200},
        {10, 26880},
        {11, 26880},
        {12, 26880},
        {13, 31360},
        {14, 31360},
        {17, 31360},
        {18, 46080},
        {67, 478400},
        {68, 515200},
        {500, 515200},
        {kIntMax, 515200},
        // A bad level from outside reads as the first level.
        {-1, 750},
        {kIntMin, 750},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetExperienceNeeded(table, c.level), c.experienceNeeded) << "level " << c.level;
    }
}

// ---- Pro tips ----

TEST(ProTips, ListOrderAndConditions) {
    // The order runs by level and, within a level, by catches, as with the two tips at level 5. A
    // tip type may come back later: the gift tip appears at levels 3 and 12.
    const struct {
        int level, fishAtLevel;
        TUTORIAL_TYPE tipType;
        bool hasCondition;
    } expected[] = {
        {3, 2, TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY, false},
        {4, 3, TUTORIAL_TYPE_PRO_TIP_BIGGER_SPLASHES_BIGGER_FISH, false},
        {5, 3, TUTORIAL_TYPE_PRO_TIP_USE_COINS_TO_UPGRADE_TALENTS, true},
        {5, 7, TUTORIAL_TYPE_PRO_TIP_PLAYER_CHOSEN_FISH_FRENZY, false},
        {6, 3, TUTORIAL_TYPE_PRO_TIP_CHANGE_LURES_ALL_YOU_WANT, true},
        {7, 3, TUTORIAL_TYPE_PRO_TIP_VIEW_YOUR_BEST_AND_LIFETIME_STATS, false},
        {8, 2, TUTORIAL_TYPE_PRO_TIP_UPGRADE_ELECTRONICS, false},
        {8, 5, TUTORIAL_TYPE_PRO_TIP_THESE_TALENTS_WILL_HELP_YOU_CATCH_MORE_FISH, false},
        {9, 3, TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID, false},
        {9, 8, TUTORIAL_TYPE_PRO_TIP_UPGRADE_FRENZY_MASTER_FOR_FISH_FRENZIES, false},
        {10, 5, TUTORIAL_TYPE_PRO_TIP_UPGRADE_ATTRACTANT, false},
        {11, 5, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH, false},
        {12, 5, TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY, false},
        {13, 6, TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID, false},
        {20, 5, TUTORIAL_TYPE_PRO_TIP_THESE_TALENTS_WILL_HELP_YOU_CATCH_MORE_FISH, false},
        {21, 5, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH, false},
        {31, 3, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH, false},
    };
    static_assert(std::size(expected) == kNumProTips);
    // The callbacks stand for a lure being available and for no talent upgrade being under way, in
    // that order. What they return does not matter here.
    const ProTipList tips = BuildProTips([] { return true; }, [] { return true; });
    for (std::size_t i = 0; i < tips.size(); ++i) {
        SCOPED_TRACE("tip " + std::to_string(i));
        EXPECT_EQ(tips[i].level, expected[i].level);
        EXPECT_EQ(tips[i].fishAtLevel, expected[i].fishAtLevel);
        EXPECT_EQ(tips[i].tipType, expected[i].tipType);
        // Tests whether a condition is set, without calling it; a tip that has none depends on
        // level and catches alone.
        EXPECT_EQ(static_cast<bool>(tips[i].condition), expected[i].hasCondition);
    }
}

TEST(ProTips, DueTipByLevelCatchesAndCondition) {
    // Both numbers must match exactly: level 3 is due at two catches, not at three. At curLevel 4,
    // three catches give the coins tip, which needs the talent callback, and seven give the frenzy
    // tip, which has no condition. Cases with one flag false show that each condition reads its
    // own callback, so swapped arguments would fail.
    const struct {
        int curLevel, catches;
        bool lureAvailable, noTalentUpgrade;
        std::optional<TUTORIAL_TYPE> expected;
    } cases[] = {
        // The tip's level is the level the player sees, one above curLevel.
        {2, 2, true, true, TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY},
        {3, 2, true, true, std::nullopt},
        {2, 3, true, true, std::nullopt},
        {4, 3, true, true, TUTORIAL_TYPE_PRO_TIP_USE_COINS_TO_UPGRADE_TALENTS},
        {4, 3, false, true, TUTORIAL_TYPE_PRO_TIP_USE_COINS_TO_UPGRADE_TALENTS},
        {4, 3, true, false, std::nullopt},
        {4, 7, false, false, TUTORIAL_TYPE_PRO_TIP_PLAYER_CHOSEN_FISH_FRENZY},
        {5, 3, true, true, TUTORIAL_TYPE_PRO_TIP_CHANGE_LURES_ALL_YOU_WANT},
        {5, 3, true, false, TUTORIAL_TYPE_PRO_TIP_CHANGE_LURES_ALL_YOU_WANT},
        {5, 3, false, true, std::nullopt},
        {30, 3, false, false, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH},
        {0, 0, true, true, std::nullopt},
        {-1, 2, true, true, std::nullopt},
        {kIntMax, 3, true, true, std::nullopt},
        {kIntMin, 3, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because the callbacks hold a reference to that case's flags.
        const ProTipList tips =
            BuildProTips([&] { return c.lureAvailable; }, [&] { return c.noTalentUpgrade; });
        // An empty optional means that no tip is due, which is also the answer for levels below
        // the first tip and for both int extremes.
        EXPECT_EQ(FindDueProTip(tips, c.curLevel, c.catches), c.expected)
            << "level " << c.curLevel << ", catches " << c.catches << ", lure " << c.lureAvailable
            << ", no upgrade " << c.noTalentUpgrade;
    }
}

TEST(ProTips, ConditionsReadTheStateWhenTheTipIsLookedUp) {
    bool upgradeUnderWay = true;
    // The flag is captured by reference and the list is built once, so a later change to the flag
    // reaches the condition.
    const ProTipList tips = BuildProTips([] { return true; }, [&] { return !upgradeUnderWay; });
    EXPECT_EQ(FindDueProTip(tips, 4, 3), std::nullopt);
    upgradeUnderWay = false;
    // The same list and the same arguments now give a tip. Had the condition been evaluated while
    // building, this lookup would still come back empty.
    EXPECT_EQ(FindDueProTip(tips, 4, 3), TUTORIAL_TYPE_PRO_TIP_USE_COINS_TO_UPGRADE_TALENTS);
}

}  // namespace
