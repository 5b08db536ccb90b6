// The talent kinds and the shape of the talent table the game manager builds at wake-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Indexes the talent table and the profile's talentLevels.
enum TALENT_TYPE : int32_t {
    TALENT_TYPE_NONE = -1,
    TALENT_TYPE_HEARTY_FISHERMAN = 0,
    TALENT_TYPE_HOOKSET_SPECIALIST = 1,
    TALENT_TYPE_MASTER_ANGLER = 2,
    TALENT_TYPE_RICH_FISHERMAN = 3,
    TALENT_TYPE_STAMINA_EFFICIENCY = 4,
    TALENT_TYPE_EXPERT_REELER = 5,
    TALENT_TYPE_LIGHTNING_REFLEXES = 6,
    TALENT_TYPE_WISE_FISHERMAN = 7,
    TALENT_TYPE_FISH_FRENZY = 8,
    TALENT_TYPE_FRENZY_EFFICIENCY = 9,
    TALENT_TYPE_EPIC_ANGLER = 10,
    TALENT_TYPE_PERFECT_ANGLER = 11,
    TALENT_TYPE_ALBINO_TREASURE = 12,
    MAX_NUM_TALENT_TYPES = 13,
};

// One buyable level: the talent's value once bought, its price and how long the upgrade takes.
struct TalentLevel {
    int32_t value = 0;
    int32_t coinCost = 0;
    int32_t minutes = 0;
};

// The talent that must be upgraded past requiredLevel before this one can be.
struct TalentRequirement {
    int32_t requiredTalent = TALENT_TYPE_NONE;
    int32_t requiredLevel = 0;
};

struct TalentDefinition {
    std::string displayName;
    std::string description;
    std::string effectLabel;
    std::vector<TalentLevel> levels;
    TalentRequirement requirement;
};

using TalentTable = std::array<TalentDefinition, MAX_NUM_TALENT_TYPES>;
