/*
 * Builds the fixed table of talents and answers questions about it for a given profile.
 * BuildTalentDefinitions writes each talent as a row with a flat number list and turns the rows
 * into definitions, with the talent's number as the index. The lookups below go through
 * FindTalent, which turns a number outside the table into null, so callers may pass an unchecked
 * one. Levels come from the profile, and nothing here changes it.
 */
#include "profile/talent_catalog.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/hidden_string.h"

namespace {

// One talent as written below: its texts, its requirement and its levels as one flat list of
// value, coin cost and minutes, level after level.
struct TalentRow {
    std::string displayName;
    std::string description;
    std::string effectLabel;
    TalentRequirement requirement;
    // The length should be a multiple of three: nine levels take 27 numbers.
    std::vector<int32_t> numbers;
};

// Level k starts at number 3 * k. In the first row below, k = 1 reads 2, 2500 and 60: value 2 for
// 2500 coins and 60 minutes. An empty list gives no levels.
std::vector<TalentLevel> LevelsFromNumbers(const std::vector<int32_t>& numbers) {
    // A list that is not a whole number of triples drops its incomplete tail.
    const std::size_t count = numbers.size() / 3;
    std::vector<TalentLevel> levels;
    levels.reserve(count);
    const int32_t* n = numbers.data();
    for (std::size_t k = 0; k < count; ++k) {
        levels.push_back({n[3 * k], n[3 * k + 1], n[3 * k + 2]});
    }
    return levels;
}

// The requirement check stops at TALENT_TYPE_NONE, so the 0 beside it is not compared with
// anything.
constexpr TalentRequirement kNone{TALENT_TYPE_NONE, 0};

// The level must be exceeded, not just reached: After(talent, 0) asks for level 1 and
// After(talent, 1) for level 2. Keep levelAbove below the number of levels the named talent has,
// or the table offers no level that meets it.
constexpr TalentRequirement After(TALENT_TYPE talent, int32_t levelAbove) {
    return {talent, levelAbove};
}

}  // namespace

TalentTable BuildTalentDefinitions() {
    using engine::HiddenString;
    // Row order is the lookup key: each row must stand at the position of its TALENT_TYPE value,
    // or a talent gets another one's texts, costs and requirement. A row too many does not
    // compile, but a row too few does, and leaves the last talent with empty texts and no levels.
    // When adding a requirement, keep the chains free of loops. They all lead back to Hearty
    // Fisherman, the one row that uses kNone.
    const TalentRow rows[MAX_NUM_TALENT_TYPES] = {
        {HiddenString("Hearty Fisherman").Reveal(),
         HiddenString("Carry more casts with you.\\nEvery level adds one cast to your maximum.")
             .Reveal(),
         HiddenString("Maximum Casts").Reveal(),
         kNone,
         {1, 100,    5,    2, 2500,   60,   3, 25000,  240,  4, 50000,  480, 5, 75000, 720,
          6, 100000, 1440, 7, 150000, 1440, 8, 200000, 1440, 9, 250000, 1440}},
        {HiddenString("Hookset Specialist").Reveal(),
         HiddenString("A wider zone for your first hook set.\\nStrike with confidence!").Reveal(),
         HiddenString("Hook Set Zone Bonus").Reveal(),
         After(TALENT_TYPE_MASTER_ANGLER, 1),
         {5,  10000,  60,   10, 25000,  240,  15, 50000,  480,  20, 75000,  720,
          22, 100000, 960,  25, 150000, 1440, 28, 200000, 1440, 30, 300000, 1440,
          35, 400000, 1440, 40, 500000, 1440, 45, 600000, 1440, 50, 700000, 1440}},
        {HiddenString("Master Angler").Reveal(),
         HiddenString("A wider safe bar while you fight a fish.\\nKeep the line tight!").Reveal(),
         HiddenString("Safe Bar Bonus").Reveal(),
         After(TALENT_TYPE_HEARTY_FISHERMAN, 0),
         {5,  10000,  60,   10, 25000,  240,  15, 50000,  480,  20, 75000,  720,
          25, 100000, 960,  30, 150000, 1440, 35, 200000, 1440, 40, 300000, 1440,
          45, 400000, 1440, 50, 500000, 1440, 55, 600000, 1440, 60, 700000, 1440}},
        {HiddenString("Rich Fisherman").Reveal(),
         HiddenString("More coins for every fish you land.").Reveal(),
         HiddenString("Coin Bonus").Reveal(),
         After(TALENT_TYPE_HEARTY_FISHERMAN, 0),
         {5,  10000,  60,   10, 50000,  240,  15, 100000, 480,  20, 150000, 720, 22, 200000, 960,
          24, 300000, 1200, 26, 400000, 1440, 28, 500000, 1440, 30, 750000, 1440}},
        {HiddenString("Stamina Efficiency").Reveal(),
         HiddenString("Your casts come back sooner.\\nLess waiting, more fishing.").Reveal(),
         HiddenString("Faster Cast Refill").Reveal(),
         After(TALENT_TYPE_WISE_FISHERMAN, 1),
         {5,  50000,  60,   10, 100000, 120,  15, 150000, 240,  20, 200000, 720, 25, 300000, 1080,
          30, 400000, 1200, 35, 500000, 1440, 40, 750000, 1440, 50, 750000, 1440}},
        {HiddenString("Expert Reeler").Reveal(),
         HiddenString("Bring every fish in faster.\\nFights end sooner.").Reveal(),
         HiddenString("Shorter Fights").Reveal(),
         After(TALENT_TYPE_HEARTY_FISHERMAN, 0),
         {5,  10000,  60,   10, 50000,  240,  15, 100000, 480,  20, 150000, 720, 22, 200000, 960,
          25, 300000, 1200, 28, 400000, 1440, 30, 500000, 1440, 35, 600000, 1440}},
        {HiddenString("Lightning Reflexes").Reveal(),
         HiddenString("The hook set bar and the fight markers move slower.").Reveal(),
         HiddenString("Slower Meters").Reveal(),
         After(TALENT_TYPE_EXPERT_REELER, 1),
         {5,  50000,  240,  10, 75000,  480,  15, 100000, 720,  20, 150000, 960,
          25, 200000, 1200, 30, 250000, 1440, 35, 300000, 1440, 40, 400000, 1440,
          45, 500000, 1440, 50, 600000, 1440, 55, 700000, 1440, 60, 800000, 1440}},
        {HiddenString("Wise Fisherman").Reveal(),
         HiddenString("More experience for every fish you land.").Reveal(),
         HiddenString("Experience Bonus").Reveal(),
         After(TALENT_TYPE_RICH_FISHERMAN, 1),
         {5,  50000,  60,   10, 100000, 480,  15, 150000, 600,  20, 200000,  720, 22, 300000, 1080,
          25, 400000, 1440, 28, 500000, 1440, 30, 750000, 1440, 35, 1000000, 1440}},
        {HiddenString("Fish Frenzy").Reveal(),
         HiddenString("A chance to start a Fish Frenzy\\nwhenever you land a fish.").Reveal(),
         HiddenString("Frenzy Chance").Reveal(),
         After(TALENT_TYPE_HOOKSET_SPECIALIST, 2),
         {2, 100000, 480, 4, 150000, 720, 6, 200000, 1440, 7, 300000, 1440, 8, 500000, 1440}},
        {HiddenString("Frenzy Efficiency").Reveal(),
         HiddenString("Your Fish Frenzies last longer.").Reveal(),
         HiddenString("Longer Frenzies").Reveal(),
         After(TALENT_TYPE_FISH_FRENZY, 1),
         {5,  100000, 240,  10, 125000, 480,  15, 150000, 720,  20, 175000, 960,  25, 200000, 1200,
          30, 225000, 1440, 35, 250000, 1440, 40, 300000, 1440, 50, 350000, 1440, 55, 400000, 1440,
          60, 450000, 1440, 65, 500000, 1440, 70, 600000, 1440, 75, 700000, 1440}},
        {HiddenString("Epic Angler").Reveal(),
         HiddenString("Better odds of hooking an epic fish.").Reveal(),
         HiddenString("Epic Fish Chance").Reveal(),
         After(TALENT_TYPE_LIGHTNING_REFLEXES, 2),
         {1, 100000, 480,  2, 150000, 720,  3, 200000, 960,  4, 250000, 1440, 5,  300000, 1440,
          6, 400000, 1440, 7, 500000, 1440, 8, 600000, 1440, 9, 700000, 1440, 10, 800000, 1440}},
        {HiddenString("Perfect Angler").Reveal(),
         HiddenString("A chance of a bonus orb for a perfect hook set\\nat your newest lake.")
             .Reveal(),
         HiddenString("Bonus Orb Chance").Reveal(),
         After(TALENT_TYPE_HEARTY_FISHERMAN, 0),
         {5,      50000, 240,    10,     100000, 480,    15,     150000, 720,    20,
          200000, 1440,  25,     300000, 1440,   30,     400000, 1440,   35,     500000,
          1440,   40,    600000, 1440,   45,     700000, 1440,   50,     800000, 1440}},
        {HiddenString("Albino Treasure").Reveal(),
         HiddenString("A chance of a bonus orb for every albino fish\\nat your newest lake.")
             .Reveal(),
         HiddenString("Bonus Orb Chance").Reveal(),
         After(TALENT_TYPE_PERFECT_ANGLER, 2),
         {5,    100000, 480,    10,   150000, 720,    15,   200000, 1440,   20,  250000,
          1440, 25,     300000, 1440, 30,     400000, 1440, 35,     500000, 1440}},
    };

    TalentTable table{};
    // The same index reads rows and writes table, so both must have the same length.
    for (std::size_t t = 0; t < table.size(); ++t) {
        TalentDefinition& talent = table[t];
        talent.displayName = rows[t].displayName;
        talent.description = rows[t].description;
        talent.effectLabel = rows[t].effectLabel;
        talent.requirement = rows[t].requirement;
        talent.levels = LevelsFromNumbers(rows[t].numbers);
    }
    return table;
}

// Negative numbers are turned away first, so the cast to an unsigned index below cannot wrap to a
// huge one. The result points into the table passed in and is valid only as long as that table is.
const TalentDefinition* FindTalent(const TalentTable& table, int32_t talent) {
    if (talent < 0 || talent >= static_cast<int32_t>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(talent)];
}

// An unknown talent gives 0, the same answer as a known talent without levels.
int32_t TalentLevelCount(const TalentTable& table, int32_t talent) {
    const TalentDefinition* definition = FindTalent(table, talent);
    return definition ? static_cast<int32_t>(definition->levels.size()) : 0;
}

// Gives the level the player would buy next, as a pointer into the table. Null means an unknown
// talent, a negative level or a talent already at its top. Neither the requirement nor the
// player's coins are looked at, so TalentRequirementMet has to be asked separately.
const TalentLevel* NextTalentLevel(const TalentTable& table, const PlayerProfile& profile,
                                   int32_t talent) {
    const TalentDefinition* definition = FindTalent(table, talent);
    if (!definition) return nullptr;
    const int32_t level = profile.GetTalentLevel(talent);
    if (level < 0 || level >= static_cast<int32_t>(definition->levels.size())) return nullptr;
    // The list starts at level 1, so the level already held is the index of the next one. At level
    // 0 this is the first entry, at level 1 the second, and at level 9 of 9 the check above has
    // already returned null.
    return &definition->levels[static_cast<std::size_t>(level)];
}

// Checks only the requirement written in the talent's own row, not those further down the chain.
// An unknown talent counts as not met, while one without a requirement is always met.
bool TalentRequirementMet(const TalentTable& table, const PlayerProfile& profile, int32_t talent) {
    const TalentDefinition* definition = FindTalent(table, talent);
    if (!definition) return false;
    const TalentRequirement& requirement = definition->requirement;
    if (requirement.requiredTalent == TALENT_TYPE_NONE) return true;
    // A requirement that names a talent outside the table can never be met, and the profile is not
    // asked for its level.
    if (!FindTalent(table, requirement.requiredTalent)) return false;
    // Fish Frenzy names Hookset Specialist with 2, so level 2 fails (2 < 2) and level 3 passes (2
    // < 3).
    return requirement.requiredLevel < profile.GetTalentLevel(requirement.requiredTalent);
}
