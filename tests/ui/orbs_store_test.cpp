/*
 * Checks the store's two pure price rules with plain numbers, without building a popup. One gives
 * the coin price by player level, the other the orbs needed to cover a missing amount of coins or
 * gems; both must answer a bad server value with something that cannot be sold at.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "ui/popup_upgrades.h"
#include "ui/popup_use_orbs_to_buy_gold_script.h"

namespace {

TEST(OrbsStoreExchange, TheCoinPriceOfTenOrbsGrowsWithTheLevel) {
    // The rows sit on both sides of each step, at levels 14, 24, 39 and 59. The price is the base
    // divided by 5, 4, 3, 2 and then 1, in whole numbers, so 1000 / 3 gives 333.
    const struct {
        std::int32_t level;
        std::int32_t price;
    } cases[] = {{0, 200},  {13, 200}, {14, 250}, {23, 250},  {24, 333},
                 {38, 333}, {39, 500}, {58, 500}, {59, 1000}, {200, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(PopupUpgrades::ExchangePriceForLevel(c.level, 1000), c.price) << c.level;
    }
    // A base price the server left at 0 or below gives a price the store refuses to sell at.
    EXPECT_LE(PopupUpgrades::ExchangePriceForLevel(5, 0), 0);
    EXPECT_LE(PopupUpgrades::ExchangePriceForLevel(70, -300), 0);
}

TEST(UseOrbsPopup, TheOrbCostRoundsUpNeverFallsBelowOneAndRefusesABadRate) {
    using Popup = PopupUseOrbsToBuyGoldScript;
    // Coins are divided by the coin rate and gems multiplied by the gem rate, so 3 gems at 5 cost
    // 15. A refused cost still reads 1, so callers must look at the flag. The last row stops at
    // the largest int instead of wrapping.
    const struct {
        CURRENCY_TYPE currency;
        std::int32_t needed;
        std::int32_t coinsPerOrb;
        std::int32_t orbsPerGem;
        std::int32_t orbs;
        bool refused;
    } cases[] = {
        {CURRENCY_TYPE_COINS, 250, 100, 5, 3, false},  // 2 plus 1 for the remainder
        {CURRENCY_TYPE_COINS, 200, 100, 5, 2, false},
        {CURRENCY_TYPE_COINS, 0, 100, 5, 1, false},
        {CURRENCY_TYPE_COINS, -40, 100, 5, 1, false},
        {CURRENCY_TYPE_GEMS, 3, 100, 5, 15, false},
        {CURRENCY_TYPE_COINS, 250, 0, 5, 1, true},  // never a division by 0
        {CURRENCY_TYPE_COINS, 250, -100, 5, 1, true},
        {CURRENCY_TYPE_GEMS, 3, 100, 0, 1, true},
        {CURRENCY_TYPE_GEMS, std::numeric_limits<std::int32_t>::max(), 100, 5,
         std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const auto& c : cases) {
        const Popup::Cost cost = Popup::OrbCost(c.currency, c.needed, c.coinsPerOrb, c.orbsPerGem);
        EXPECT_EQ(cost.orbs, c.orbs) << c.needed << " at " << c.coinsPerOrb;
        EXPECT_EQ(cost.refused, c.refused) << c.needed << " at " << c.coinsPerOrb;
    }
}

}  // namespace
