/*
 * Checks the talent table on its own and through the functions that read it with a player's
 * levels. One table is built on first use and shared by the tests, while each test makes its own
 * profile and writes levels straight into it. The same level number is read in two ways: a
 * talent's value comes from the row already bought, and the next price from the row after it.
 * Values outside the talents or their levels must give a plain refusal, zero or null.
 */
#include "profile/talent_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "profile/player_profile.h"

namespace {

// The shared table is const, so a test that needs a damaged one has to copy it first.
const TalentTable& Table() {
    static const TalentTable table = BuildTalentDefinitions();
    return table;
}

TEST(TalentCatalog, EveryTalentHasItsLevelsTextsAndTheWholeTableItsTotals) {
    // One count per talent, in the order of the talents' numeric values, because the loop reads
    // both lists with the same index.
    const std::vector<std::size_t> counts = {9, 12, 12, 9, 9, 9, 12, 9, 5, 14, 10, 10, 7};
    std::int64_t coins = 0;
    std::int64_t minutes = 0;
    for (std::size_t t = 0; t < Table().size(); ++t) {
        const TalentDefinition& talent = Table()[t];
        EXPECT_EQ(talent.levels.size(), counts[t]) << t;
        EXPECT_FALSE(talent.displayName.empty()) << t;
        EXPECT_FALSE(talent.description.empty()) << t;
        EXPECT_FALSE(talent.effectLabel.empty()) << t;
        for (const TalentLevel& level : talent.levels) {
            coins += level.coinCost;
            minutes += level.minutes;
        }
    }
    // The two sums cover the rows that are not checked field by field. A change to one cost or
    // time moves its total, so a deliberate rebalance has to update these numbers as well.
    EXPECT_EQ(coins, 38092600);
    EXPECT_EQ(minutes, 132665);
    // The first and the last level of the table, field by field.
    const TalentLevel& first = Table()[TALENT_TYPE_HEARTY_FISHERMAN].levels.front();
    EXPECT_EQ(first.value, 1);
    EXPECT_EQ(first.coinCost, 100);
    EXPECT_EQ(first.minutes, 5);
    const TalentLevel& last = Table()[TALENT_TYPE_ALBINO_TREASURE].levels.back();
    EXPECT_EQ(last.value, 35);
    EXPECT_EQ(last.coinCost, 500000);
    EXPECT_EQ(last.minutes, 1440);
}

TEST(TalentCatalog, TheTreeHangsFromHeartyFisherman) {
    const struct {
        TALENT_TYPE talent;
        int32_t requiredTalent;
        // The required talent must stand above this level, not at it: 0 is met from level 1, and 1
        // only from level 2.
        int32_t requiredLevel;
    } cases[] = {
        {TALENT_TYPE_HEARTY_FISHERMAN, TALENT_TYPE_NONE, 0},
        {TALENT_TYPE_HOOKSET_SPECIALIST, TALENT_TYPE_MASTER_ANGLER, 1},
        {TALENT_TYPE_MASTER_ANGLER, TALENT_TYPE_HEARTY_FISHERMAN, 0},
        {TALENT_TYPE_RICH_FISHERMAN, TALENT_TYPE_HEARTY_FISHERMAN, 0},
        {TALENT_TYPE_STAMINA_EFFICIENCY, TALENT_TYPE_WISE_FISHERMAN, 1},
        {TALENT_TYPE_EXPERT_REELER, TALENT_TYPE_HEARTY_FISHERMAN, 0},
        {TALENT_TYPE_LIGHTNING_REFLEXES, TALENT_TYPE_EXPERT_REELER, 1},
        {TALENT_TYPE_WISE_FISHERMAN, TALENT_TYPE_RICH_FISHERMAN, 1},
        {TALENT_TYPE_FISH_FRENZY, TALENT_TYPE_HOOKSET_SPECIALIST, 2},
        {TALENT_TYPE_FRENZY_EFFICIENCY, TALENT_TYPE_FISH_FRENZY, 1},
        {TALENT_TYPE_EPIC_ANGLER, TALENT_TYPE_LIGHTNING_REFLEXES, 2},
        {TALENT_TYPE_PERFECT_ANGLER, TALENT_TYPE_HEARTY_FISHERMAN, 0},
        {TALENT_TYPE_ALBINO_TREASURE, TALENT_TYPE_PERFECT_ANGLER, 2},
    };
    for (const auto& c : cases) {
        // The talent's numeric value is its index in the table.
        const TalentRequirement& r = Table()[static_cast<std::size_t>(c.talent)].requirement;
        EXPECT_EQ(r.requiredTalent, c.requiredTalent) << c.talent;
        EXPECT_EQ(r.requiredLevel, c.requiredLevel) << c.talent;
    }
}

// Collects the open talents in ascending numeric order, so an expected list must follow that order
// too. A talent's own level does not take it off the list.
std::vector<int> Available(const PlayerProfile& profile) {
    std::vector<int> open;
    for (int t = 0; t < MAX_NUM_TALENT_TYPES; ++t) {
        if (TalentRequirementMet(Table(), profile, t)) open.push_back(t);
    }
    return open;
}

TEST(TalentRequirement, ANewPlayerMayUpgradeHeartyFishermanAloneAndItsFirstLevelOpensFour) {
    PlayerProfile profile;
    // All the others need a talent above some level, and a new profile has none, so only the root
    // of the tree is open.
    EXPECT_EQ(Available(profile), std::vector<int>{TALENT_TYPE_HEARTY_FISHERMAN});

    profile.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 1;
    EXPECT_EQ(Available(profile),
              (std::vector<int>{TALENT_TYPE_HEARTY_FISHERMAN, TALENT_TYPE_MASTER_ANGLER,
                                TALENT_TYPE_RICH_FISHERMAN, TALENT_TYPE_EXPERT_REELER,
                                TALENT_TYPE_PERFECT_ANGLER}));

    // "Level above 1": Master Angler at 1 is not enough for Hookset Specialist, at 2 it is.
    profile.talentLevels[TALENT_TYPE_MASTER_ANGLER] = 1;
    EXPECT_FALSE(TalentRequirementMet(Table(), profile, TALENT_TYPE_HOOKSET_SPECIALIST));
    profile.talentLevels[TALENT_TYPE_MASTER_ANGLER] = 2;
    EXPECT_TRUE(TalentRequirementMet(Table(), profile, TALENT_TYPE_HOOKSET_SPECIALIST));
}

TEST(TalentRequirement, AValueThatIsNoTalentIsNeverMetAndABadRequirementIsNotMet) {
    PlayerProfile profile;
    // With every level at 20 no refusal below can come from a level that is too low; only the bad
    // talent number is left to cause it.
    profile.talentLevels.fill(20);
    for (int bad : {-1, 13, 1000, -1000}) EXPECT_FALSE(TalentRequirementMet(Table(), profile, bad));

    TalentTable broken = Table();
    // 42 is no talent's number. The required level of 0 is one that any of the profile's real
    // levels would pass.
    broken[TALENT_TYPE_RICH_FISHERMAN].requirement = {42, 0};
    EXPECT_FALSE(TalentRequirementMet(broken, profile, TALENT_TYPE_RICH_FISHERMAN));
}

TEST(TalentValues, ReadTheLevelsRowAndHeartyFishermanRaisesTheMaximumOfCasts) {
    PlayerProfile profile;
    // At level 0 nothing is bought, so the value is 0 and not that of the first row.
    EXPECT_EQ(profile.TalentValue(Table(), TALENT_TYPE_MASTER_ANGLER), 0);
    profile.talentLevels[TALENT_TYPE_MASTER_ANGLER] = 3;
    // Level 3 reads the third row, index 2. This talent gives 15 there and 60 at level 12.
    EXPECT_EQ(profile.TalentValue(Table(), TALENT_TYPE_MASTER_ANGLER), 15);
    profile.talentLevels[TALENT_TYPE_MASTER_ANGLER] = 12;
    EXPECT_EQ(profile.TalentValue(Table(), TALENT_TYPE_MASTER_ANGLER), 60);
    profile.talentLevels[TALENT_TYPE_FRENZY_EFFICIENCY] = 14;
    EXPECT_EQ(profile.TalentValue(Table(), TALENT_TYPE_FRENZY_EFFICIENCY), 75);

    profile.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 9;
    // MaxCasts is not handed the table, so its result is held against the table's value on the
    // next line: 15 with the talent's 9 leaves 6 without it.
    EXPECT_EQ(profile.MaxCasts(), 15);
    EXPECT_EQ(profile.TalentValue(Table(), TALENT_TYPE_HEARTY_FISHERMAN), 9);

    // The table bounds the levels the profile accepts.
    EXPECT_FALSE(profile.SetTalentLevel(Table(), TALENT_TYPE_FISH_FRENZY, 6));
    // Five is the talent's last level and is accepted, where 6 was refused just above.
    EXPECT_TRUE(profile.SetTalentLevel(Table(), TALENT_TYPE_FISH_FRENZY, 5));
}

TEST(TalentCatalog, TheNextLevelIsTheEntryAtTheCurrentLevelUntilTheMaximum) {
    PlayerProfile profile;
    const TalentLevel* next = NextTalentLevel(Table(), profile, TALENT_TYPE_HEARTY_FISHERMAN);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->coinCost, 100);
    // Eight levels bought make index 8, the ninth and last row, the next one to buy. At level 9
    // that index would lie past the rows.
    profile.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 8;
    next = NextTalentLevel(Table(), profile, TALENT_TYPE_HEARTY_FISHERMAN);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->coinCost, 250000);
    // At the maximum, beyond it (an unbounded server level), below 0, or no talent: nothing.
    for (int level : {9, 40, -1}) {
        profile.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = level;
        EXPECT_EQ(NextTalentLevel(Table(), profile, TALENT_TYPE_HEARTY_FISHERMAN), nullptr)
            << level;
    }
    EXPECT_EQ(NextTalentLevel(Table(), profile, 13), nullptr);
    // A number that is no talent counts as having no levels, so a loop bounded by this count does
    // nothing.
    EXPECT_EQ(TalentLevelCount(Table(), -1), 0);
}

}  // namespace
