/*
 * Checks the gear table's contents and the rules that read it: the price of the next level, the
 * entry a page shows, the badge for affordable gear and the cycling through owned lures. A level
 * counts what is bought, so the same number is the index of the next entry until the table ends.
 * Each test that needs the table builds a fresh one, which lets one of them change a price without
 * touching the others.
 */
#include "profile/upgrade_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "profile/player_profile.h"

namespace {

TEST(UpgradeTable, HoldsNineLuresAndFiveLevelsOfAttractantAndSonarAtTheirPrices) {
    const UpgradeTable table = BuildUpgradeTableRows();
    EXPECT_EQ(table[LURE].levelCount, 9);
    EXPECT_EQ(table[LURE].prices,
              (std::vector<std::int32_t>{5, 20, 50, 100, 150, 300, 300, 300, 300}));
    for (const UpgradeType kind : {ATTRACTANT, SONAR}) {
        EXPECT_EQ(table[kind].levelCount, 5);
        EXPECT_EQ(table[kind].prices, (std::vector<std::int32_t>{5, 20, 50, 100, 150}));
    }
    for (const UpgradeDefinition& kind : table) {
        // Names, descriptions and prices are parallel lists read with one index, so their lengths
        // must agree.
        EXPECT_EQ(kind.names.size(), kind.prices.size());
        EXPECT_EQ(kind.descriptions.size(), kind.prices.size());
    }
    // Every lure's description ends with the same closing sentence.
    const std::string& first = table[LURE].descriptions.front();
    // Adding 1 skips the full stop but keeps the space after it, so the closing text starts at the
    // second sentence with its leading space.
    const std::string closing = first.substr(first.find(". ") + 1);
    for (const std::string& d : table[LURE].descriptions) {
        EXPECT_EQ(d.substr(d.size() - closing.size()), closing) << d;
    }
}

TEST(UpgradeTable, TheNextPriceFollowsTheLevelAndNeverIndexesPastTheTable) {
    UpgradeTable table = BuildUpgradeTableRows();
    table[SONAR].prices[1] = 0;  // a price the server sent as 0
    struct Case {
        int type;
        std::int32_t level;
        // No value means there is nothing to buy, which keeps that case apart from a price of 0.
        std::optional<std::int32_t> price;
    };
    const Case cases[] = {
        {LURE, 0, 5},
        {LURE, 8, 300},
        {LURE, 9, std::nullopt},   // every lure bought
        {LURE, 40, std::nullopt},  // a level the table does not hold
        {LURE, -3, std::nullopt},
        {ATTRACTANT, 4, 150},
        {ATTRACTANT, 5, std::nullopt},
        {SONAR, 1, std::nullopt},  // never free
        {MAX_NUM_UPGRADE_TYPES, 0, std::nullopt},
        {-1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        PlayerProfile p;
        // All three levels get the same number, so the case holds whichever of them the type
        // selects.
        p.lureLevel = p.attractantLevel = p.sonarLevel = c.level;
        // The level indexes the prices: lure level 8 reads the ninth price, 300, and level 9 has
        // none left.
        EXPECT_EQ(NextGearPrice(table, p, c.type), c.price) << c.type << " at " << c.level;
    }
}

TEST(UpgradeTable, APageShowsTheNextEntryOrTheLastOnceAllAreBought) {
    const UpgradeTable table = BuildUpgradeTableRows();
    const struct {
        UpgradeType type;
        std::int32_t level;
        std::int32_t shown;
    } cases[] = {
        {LURE, 0, 0}, {LURE, 8, 8}, {LURE, 9, 8}, {LURE, 99, 8}, {SONAR, 5, 4}, {SONAR, -2, 0},
    };
    // The level is held between 0 and the last index: 99 shows entry 8 of nine lures, and -2 shows
    // entry 0.
    for (const auto& c : cases) EXPECT_EQ(ShownGearEntry(table[c.type], c.level), c.shown);
    // A kind without entries still gives 0, never the -1 that "last index" would work out to.
    EXPECT_EQ(ShownGearEntry(UpgradeDefinition{}, 3), 0);
}

TEST(UpgradeTable, TheBadgeShowsWhenSomeNextLevelIsAffordable) {
    const UpgradeTable table = BuildUpgradeTableRows();
    PlayerProfile p;
    p.SetOrbs(4);
    // Every kind starts at 5 orbs, so 4 buys nothing, and exactly 5 is enough.
    EXPECT_FALSE(AnyGearAffordable(table, p));
    p.SetOrbs(5);
    EXPECT_TRUE(AnyGearAffordable(table, p));
    // The lure is bought out; attractant and sonar wait at 100 orbs.
    p.lureLevel = 9;
    p.attractantLevel = p.sonarLevel = 3;
    p.SetOrbs(99);
    EXPECT_FALSE(AnyGearAffordable(table, p));
    p.SetOrbs(100);
    EXPECT_TRUE(AnyGearAffordable(table, p));
}

TEST(UpgradeTable, TheChangeLureButtonCyclesTheOwnedLures) {
    const struct {
        std::int32_t lureLevel;
        std::vector<std::int32_t> visits;
    } cases[] = {
        {2, {1, 2, 0, 1}},
        {0, {0, 0}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
    };
    for (const auto& c : cases) {
        // Lures 0 up to and including lureLevel are owned. Each result is fed back in as the
        // current lure, so level 2 gives 1, 2, 0 and then 1 again.
        std::int32_t current = 0;
        std::vector<std::int32_t> seen;
        for (std::size_t i = 0; i < c.visits.size(); ++i) {
            current = NextOwnedLure(current, c.lureLevel);
            seen.push_back(current);
        }
        EXPECT_EQ(seen, c.visits) << c.lureLevel;
    }
    // A lure past the owned ones (a stale profile) goes back to the first.
    EXPECT_EQ(NextOwnedLure(7, 3), 0);
    EXPECT_EQ(NextOwnedLure(-5, 3), 0);
}

}  // namespace
