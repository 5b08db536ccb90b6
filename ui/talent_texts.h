// The texts and colours the talent popups show for a talent: values, requirement, level bar.
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

#include "profile/talent_definition.h"

// Every two-character backslash-n of a stored text becomes a line break.
std::string WithLineBreaks(std::string text);

// "Level <n>": how a talent's level is written wherever it shows.
std::string TalentLevelText(int level);

// The value now and after the next level: Hearty Fisherman as the maximum of casts, every
// other talent as a percentage ("0%" before the first level). `level` is below the talent's
// level count.
struct TalentValuePair {
    std::string current;
    std::string next;
};
TalentValuePair TalentValueTexts(const TalentDefinition& talent, int talentType, int level,
                                 std::int64_t maxCasts);

// The value at the maximum level, marked "(MAX)".
std::string TalentMaxValueText(const TalentDefinition& talent, int talentType,
                               std::int64_t maxCasts);

// "Requires <talent>\nLevel <n>", the level shown counted from 1.
std::string TalentRequirementText(const TalentTable& table, int talentType);

// Green at the maximum level, yellow below it.
glm::vec4 TalentLevelBarColor(int level, int levelCount);
