// The game's thirteen talents: texts, buyable levels (value, price, minutes) and requirements.
#pragma once

#include <cstdint>

#include "profile/player_profile.h"
#include "profile/talent_definition.h"

// The whole table, in TALENT_TYPE order. Built once when the main scene wakes.
TalentTable BuildTalentDefinitions();

// True for a talent without a requirement, or when the required talent's level is above the
// required level. False for a value that is not a talent of the table, and for a requirement
// that names no talent of the table.
bool TalentRequirementMet(const TalentTable& table, const PlayerProfile& profile, int32_t talent);

// Levels the talent can be bought to; 0 for a value that is not a talent.
int32_t TalentLevelCount(const TalentTable& table, int32_t talent);

// The level the player would buy next (the entry at the current level), or null when the talent
// is at its maximum, is not a talent, or the profile's level lies outside the table.
const TalentLevel* NextTalentLevel(const TalentTable& table, const PlayerProfile& profile,
                                   int32_t talent);

// The talent's definition, or null for a value that is not a talent.
const TalentDefinition* FindTalent(const TalentTable& table, int32_t talent);
