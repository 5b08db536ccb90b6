#include "core/bonus_round_type.h"

#include <array>

std::string_view BonusRoundTypeName(BonusRoundType type) {
    static constexpr std::array<std::string_view, kNumBonusRoundTypes> kNames = {
        "TYPE_NONE",     "TYPE_BOBBIN_BOBBER", "TYPE_TARGET_TIME", "TYPE_SWATTIN_SKEETERS",
        "TYPE_BIG_SPIN", "TYPE_PRESS_YER_LUCK"};
    const int index = static_cast<int>(type);
    return IsBonusRound(index) ? kNames[static_cast<std::size_t>(index)] : kNames[0];
}
