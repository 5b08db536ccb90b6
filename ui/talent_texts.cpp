/*
 * Turns a talent's definition and level into the strings and bar colour the popups print, with
 * Hearty Fisherman shown as a cast count and the rest as percentages.
 */
#include "ui/talent_texts.h"

#include <cstddef>

#include "engine/hidden_string.h"
#include "profile/player_profile.h"
#include "profile/talent_catalog.h"

namespace {

constexpr glm::vec4 kFullBar{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kPartBar{1.0f, 0.92156863f, 0.015686275f, 1.0f};

std::string Percent(std::int32_t value) {
    return std::to_string(value) + "%";
}

}  // namespace

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
        // Steps past the break just written, so the search goes on with the text after it.
        ++at;
    }
    return text;
}

std::string TalentLevelText(int level) {
    return engine::HiddenString("Level ").Reveal() + std::to_string(level);
}

TalentValuePair TalentValueTexts(const TalentDefinition& talent, int talentType, int level,
                                 std::int64_t maxCasts) {
    // levels[n] is the step from level n to n + 1: at level 2 the next value is levels[2] and the
    // current one levels[1].
    const std::int32_t next = talent.levels[static_cast<std::size_t>(level)].value;
    if (talentType == TALENT_TYPE_HEARTY_FISHERMAN) {
        // The stored value is a bonus on top of the base, while maxCasts is already a total.
        return {std::to_string(maxCasts), std::to_string(next + PlayerProfile::kBaseMaxCasts)};
    }
    const std::string current =
        level == 0 ? Percent(0) : Percent(talent.levels[static_cast<std::size_t>(level) - 1].value);
    return {current, Percent(next)};
}

std::string TalentMaxValueText(const TalentDefinition& talent, int talentType,
                               std::int64_t maxCasts) {
    if (talentType == TALENT_TYPE_HEARTY_FISHERMAN) return std::to_string(maxCasts) + " (MAX)";
    if (talent.levels.empty()) return "";
    return Percent(talent.levels.back().value) + " (MAX)";
}

std::string TalentRequirementText(const TalentTable& table, int talentType) {
    const TalentDefinition* talent = FindTalent(table, talentType);
    if (!talent) return "";
    const TalentDefinition* required = FindTalent(table, talent->requirement.requiredTalent);
    if (!required) return "";
    return "Requires " + required->displayName + "\nLevel " +
           std::to_string(talent->requirement.requiredLevel + 1);
}

glm::vec4 TalentLevelBarColor(int level, int levelCount) {
    // The count check keeps a talent without levels yellow, as 0 >= 0 would otherwise pass for
    // full.
    return level >= levelCount && levelCount > 0 ? kFullBar : kPartBar;
}
