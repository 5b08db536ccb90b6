// The kinds of bonus round, how many there are, and the names the trace gives them.
#pragma once

#include <string_view>

#include "core/session_record.h"

using BonusRoundType = SessionRecord::BONUS_ROUND_TYPE;

// TYPE_NONE to TYPE_PRESS_YER_LUCK. MAX_NUM_BONUS_ROUND_TYPES is the last type itself, not the
// count: a table with one entry per type is sized by this.
inline constexpr int kNumBonusRoundTypes = 6;
// The postponed-offer value that stands for the choice popup rather than one round.
inline constexpr int kPostponedChooseBonusRound = 249;

// A real round: TYPE_BOBBIN_BOBBER to TYPE_PRESS_YER_LUCK.
constexpr bool IsBonusRound(int value) {
    return value >= static_cast<int>(BonusRoundType::TYPE_BOBBIN_BOBBER) &&
           value <= static_cast<int>(BonusRoundType::TYPE_PRESS_YER_LUCK);
}

// "TYPE_BIG_SPIN" and so on; "TYPE_NONE" for anything that is not a round.
std::string_view BonusRoundTypeName(BonusRoundType type);
