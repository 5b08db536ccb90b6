// The achievement kinds and the shape of one row of the achievement table.
#pragma once

#include <cstdint>

#include "core/currency_type.h"

// Kept unscoped: the values are stored in the table rows and travel as plain ints.
enum ACHIEVEMENT_TYPE : int32_t {
    // No achievement is current (every one has been taken).
    ACHIEVEMENT_TYPE_NONE = 0,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS = 1,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES = 2,
    ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS = 3,
    ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_ROW = 4,
    ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_CONTEST = 5,
    ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS = 6,
    ACHIEVEMENT_TYPE_VISIT_FACEBOOK = 7,
    ACHIEVEMENT_TYPE_VISIT_TWITTER = 8,
    // One kind per species, in FISH_TYPE order from the largemouth (9) to the striped bass (15).
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_LARGEMOUTH_BASS = 9,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_SPOTTED_BASS = 10,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_SMALLMOUTH_BASS = 11,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_REDEYE_BASS = 12,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_SHOAL_BASS = 13,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_PEACOCK_BASS = 14,
    ACHIEVEMENT_TYPE_CATCH_X_TOTAL_STRIPED_BASS = 15,
    MAX_NUM_ACHIEVEMENT_TYPES = 16,
};

// One achievement: what advances it, the progress that completes it and what claiming pays.
struct AchievementDefinition {
    ACHIEVEMENT_TYPE type = ACHIEVEMENT_TYPE_NONE;
    // A count of fish or hook sets, a weight in ounces, or 1 for a visit.
    int32_t target = 0;
    // The least weight a fish must have to count, for ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS only.
    int32_t minimumOunces = 0;
    int32_t rewardCurrency = CURRENCY_TYPE_COINS;
    int32_t rewardAmount = 0;

    friend bool operator==(const AchievementDefinition&, const AchievementDefinition&) = default;
};
