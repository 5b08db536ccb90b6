// The gear prices the server sets.
#include "server/gear_price_settings.h"

#include <algorithm>
#include <cstdint>

namespace {

enum UpgradeIndex { kLure = 0, kAttractant = 1, kSonar = 2 };

// Server values are outside input: a sum past the 32-bit range stops at its end.
std::int32_t PlusClamped(std::int32_t price, std::int32_t extra) {
    const std::int64_t sum = static_cast<std::int64_t>(price) + extra;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// A price of 0 or below would give the level away (or pay the player for it): the list keeps the
// price it had.
void SetPrice(std::span<std::int32_t> list, std::size_t level, std::int32_t price) {
    if (price > 0 && level >= 1 && level <= list.size()) list[level - 1] = price;
}

}  // namespace

void ApplyGearPriceSettings(const GameSettingsReply& s, const GearPriceLists& prices) {
    SetPrice(prices[kLure], 1, s.gearPriceLevel1);
    SetPrice(prices[kAttractant], 1, PlusClamped(s.gearPriceLevel1, 5));
    SetPrice(prices[kSonar], 1, PlusClamped(s.gearPriceLevel1, 5));
    const std::int32_t levels2To5[] = {s.gearPriceLevel2, s.gearPriceLevel3, s.gearPriceLevel4,
                                       s.gearPriceLevel5};
    for (const auto& list : prices) {
        for (std::size_t i = 0; i < 4; ++i) SetPrice(list, i + 2, levels2To5[i]);
    }
    const std::int32_t lureExtras[] = {50, 150, 200, 400};
    for (std::size_t i = 0; i < 4; ++i) {
        SetPrice(prices[kLure], i + 6, PlusClamped(s.gearPriceLevel5, lureExtras[i]));
    }
}
