// The pro tips: which tutorial tip page is due after a landing, by level and catches.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/tutorial_type.h"

struct ProTip {
    // The player's level + 1 (the level the player sees) at which the tip is due.
    int level = 0;
    // The profile's catches since the last level-up at which the tip is due.
    int fishAtLevel = 0;
    TUTORIAL_TYPE tipType = TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY;
    // When set, the tip is due only while this answers true.
    std::function<bool()> condition;

    bool ConditionHolds() const { return !condition || condition(); }
};

inline constexpr int kNumProTips = 17;

using ProTipList = std::array<ProTip, kNumProTips>;

// The tips in the order they are tried. Two carry a condition: the lure tip waits until a lure
// can be chosen, the talent tip until no talent upgrade is under way; the caller supplies both
// tests, which read the live profile whenever a tip is looked up.
ProTipList BuildProTips(std::function<bool()> lureAvailable,
                        std::function<bool()> noTalentUpgradeUnderWay);

// The page of the first tip, in list order, due for a player at curLevel (counted from 0) with
// that many catches since the last level-up; none when no tip is due.
std::optional<TUTORIAL_TYPE> FindDueProTip(const ProTipList& tips, int curLevel,
                                           int catchesSinceLevelUp);
