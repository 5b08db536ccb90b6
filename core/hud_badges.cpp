/*
 * Two scans compare a catalog with the player's profile and stop at the first entry that decides
 * the badge. Both change nothing, so they can be asked again at any time.
 */
#include "core/hud_badges.h"

#include <algorithm>
#include <cstddef>

bool LakesBadgeShown(const LakeCatalog& lakes, const PlayerProfile& profile,
                     bool lakesButtonInteractable) {
    for (std::size_t i = 1; i < lakes.size(); ++i) {
        // Widened to 64 bits before the 1 is added, so a huge level cannot overflow. At level 4 a
        // lake with unlockLevel 5 counts and one with 6 is skipped.
        if (lakes[i].unlockLevel > std::int64_t{profile.curLevel} + 1) continue;
        if (profile.lakesTutorialShown && profile.lakeUnlocked[i] != 1) {
            return lakesButtonInteractable;
        }
    }
    return false;
}

bool TalentsBadgeShown(const TalentTable& talents, const PlayerProfile& profile,
                       const std::function<bool(int talent)>& requirementMet) {
    if (!profile.talentTutorialShown || profile.currentTalentUpgrade != TALENT_TYPE_NONE) {
        return false;
    }
    for (std::size_t t = 0; t < talents.size(); ++t) {
        const auto& levels = talents[t].levels;
        // A negative level from a bad save still starts the scan at the first level.
        const auto first = static_cast<std::size_t>(std::max(profile.talentLevels[t], 0));
        // Looks beyond the next level, so a cheaper later one counts too.
        for (std::size_t level = first; level < levels.size(); ++level) {
            // The price comes first, so the requirement is asked only for an affordable level; an
            // empty requirementMet counts as not met.
            if (levels[level].coinCost <= profile.coins && requirementMet &&
                requirementMet(static_cast<int>(t))) {
                return true;
            }
        }
    }
    return false;
}
