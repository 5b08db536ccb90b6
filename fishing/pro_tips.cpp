/*
 * Builds a fixed table of tips keyed by level and catch count, then scans it for the one matching
 * the player's current numbers. The table owns the two condition callables, so whatever they refer
 * to must outlive it.
 */
#include "fishing/pro_tips.h"

#include <utility>

ProTipList BuildProTips(std::function<bool()> lureAvailable,
                        std::function<bool()> noTalentUpgradeUnderWay) {
    // Each callable is moved into a single row; a second row needing the same test would have to
    // copy it before the move. Too many rows fail to compile, while too few leave default entries
    // at the end.
    return {{
        {3, 2, TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY, {}},
        {4, 3, TUTORIAL_TYPE_PRO_TIP_BIGGER_SPLASHES_BIGGER_FISH, {}},
        {5, 3, TUTORIAL_TYPE_PRO_TIP_USE_COINS_TO_UPGRADE_TALENTS,
         std::move(noTalentUpgradeUnderWay)},
        {5, 7, TUTORIAL_TYPE_PRO_TIP_PLAYER_CHOSEN_FISH_FRENZY, {}},
        {6, 3, TUTORIAL_TYPE_PRO_TIP_CHANGE_LURES_ALL_YOU_WANT, std::move(lureAvailable)},
        {7, 3, TUTORIAL_TYPE_PRO_TIP_VIEW_YOUR_BEST_AND_LIFETIME_STATS, {}},
        {8, 2, TUTORIAL_TYPE_PRO_TIP_UPGRADE_ELECTRONICS, {}},
        {8, 5, TUTORIAL_TYPE_PRO_TIP_THESE_TALENTS_WILL_HELP_YOU_CATCH_MORE_FISH, {}},
        {9, 3, TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID, {}},
        {9, 8, TUTORIAL_TYPE_PRO_TIP_UPGRADE_FRENZY_MASTER_FOR_FISH_FRENZIES, {}},
        {10, 5, TUTORIAL_TYPE_PRO_TIP_UPGRADE_ATTRACTANT, {}},
        {11, 5, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH, {}},
        {12, 5, TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY, {}},
        {13, 6, TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID, {}},
        {20, 5, TUTORIAL_TYPE_PRO_TIP_THESE_TALENTS_WILL_HELP_YOU_CATCH_MORE_FISH, {}},
        {21, 5, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH, {}},
        {31, 3, TUTORIAL_TYPE_PRO_TIP_UPGRADE_EPIC_ANGLER_FOR_MORE_EPIC_FISH, {}},
    }};
}

std::optional<TUTORIAL_TYPE> FindDueProTip(const ProTipList& tips, int curLevel,
                                           int catchesSinceLevelUp) {
    // Both numbers must match exactly: row {5, 3} is due only at curLevel 4 with 3 catches. If its
    // condition fails then, a fourth catch no longer matches. Conditions run last, only for rows
    // whose numbers match.
    for (const ProTip& tip : tips) {
        // Compared as level - 1 so that no outside level can overflow the sum.
        if (tip.level - 1 == curLevel && tip.fishAtLevel == catchesSinceLevelUp &&
            tip.ConditionHolds()) {
            return tip.tipType;
        }
    }
    return std::nullopt;
}
