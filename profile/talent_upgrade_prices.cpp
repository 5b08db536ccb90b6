/*
 * Works out the coins that start a talent upgrade at the discount and the orbs that finish it
 * early, on a curve up to one day and in whole steps beyond.
 */
#include "profile/talent_upgrade_prices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Half-way values go to the even neighbour; what no 32-bit price can hold saturates.
int32_t RoundedPrice(double value) {
    // One below the 32-bit limit, since the orb price adds 1 to the result and would otherwise
    // overflow.
    constexpr double kMax = std::numeric_limits<int32_t>::max() - 1;
    if (!std::isfinite(value) || value >= kMax) return static_cast<int32_t>(kMax);
    if (value <= 0.0) return 0;
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

int32_t TalentDiscountedPrice(int32_t cost) {
    return static_cast<int32_t>((1.0f - kTalentWatchAdDiscount) * static_cast<float>(cost) + 0.1f);
}

int32_t TalentFinishOrbCost(int64_t remainingSeconds, float exponent, int32_t minutesPerOrb) {
    if (minutesPerOrb <= 0) return 1;
    const int64_t remaining = std::max<int64_t>(remainingSeconds, 0);
    if (remaining <= kSecondsPerDay) {
        const float dayShare =
            std::min(static_cast<float>(remaining) / static_cast<float>(kSecondsPerDay), 1.0f);
        // With exponent 1 and 10 minutes per orb, half a day gives 0.5 * 86400 / 60 / 10 = 72, so
        // 73 orbs.
        const float curve = std::pow(dayShare, exponent) * static_cast<float>(kSecondsPerDay) /
                            60.0f / static_cast<float>(minutesPerOrb);
        return RoundedPrice(curve) + 1;
    }
    return RoundedPrice(static_cast<double>(remaining / 60 / minutesPerOrb)) + 1;
}
