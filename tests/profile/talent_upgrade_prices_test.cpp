#include "profile/talent_upgrade_prices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "profile/talent_catalog.h"

namespace {

TEST(TalentDiscount, TakesATenthOffEveryPriceOfTheTable) {
    EXPECT_EQ(TalentDiscountedPrice(100), 90);
    EXPECT_EQ(TalentDiscountedPrice(2500), 2250);
    EXPECT_EQ(TalentDiscountedPrice(25000), 22500);
    for (const TalentDefinition& talent : BuildTalentDefinitions()) {
        for (const TalentLevel& level : talent.levels) {
            EXPECT_EQ(TalentDiscountedPrice(level.coinCost) * 10, level.coinCost * 9)
                << level.coinCost;
        }
    }
}

TEST(TalentFinishPrice, FollowsTheCurveUpToADayAndOneOrbPerPeriodBeyond) {
    const struct {
        std::int64_t remaining;
        int32_t price;
    } cases[] = {
        // 24 × √(1/24) ≈ 4.9 rounds to 5, plus one.
        {3600, 6},
        // A whole day is the top of the curve: 24 + 1.
        {86400, 25},
        // One second more takes the long form: 1440 minutes at 60 a orb, plus one.
        {86401, 25},
        {172800, 49},
        // Nothing (or less) left is the one orb every finish costs.
        {0, 1},
        {-500, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TalentFinishOrbCost(c.remaining, 0.5f, 60), c.price) << c.remaining;
    }
    // The price never rises as the time runs down.
    int32_t previous = TalentFinishOrbCost(200000, 0.5f, 60);
    for (std::int64_t left = 200000; left >= 0; left -= 997) {
        const int32_t price = TalentFinishOrbCost(left, 0.5f, 60);
        EXPECT_LE(price, previous) << left;
        previous = price;
    }
}

TEST(TalentFinishPrice, SettingsFromTheServerThatBreakTheCurveNeverMakeItFreeOrNegative) {
    // No minutes per orb: one orb, whichever form applies.
    EXPECT_EQ(TalentFinishOrbCost(3600, 0.5f, 0), 1);
    EXPECT_EQ(TalentFinishOrbCost(200000, 0.5f, 0), 1);
    EXPECT_EQ(TalentFinishOrbCost(200000, 0.5f, -60), 1);
    // An exponent that sends the curve to infinity prices past any balance.
    EXPECT_EQ(TalentFinishOrbCost(0, -1.0f, 60), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TalentFinishOrbCost(3600, std::numeric_limits<float>::quiet_NaN(), 60),
              std::numeric_limits<int32_t>::max());
    // A start time far in the past from a bad save: the long form saturates.
    EXPECT_EQ(TalentFinishOrbCost(std::numeric_limits<std::int64_t>::max(), 0.5f, 1),
              std::numeric_limits<int32_t>::max());
}

}  // namespace
