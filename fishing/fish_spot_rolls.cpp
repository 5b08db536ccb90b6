#include "fishing/fish_spot_rolls.h"

#include <algorithm>

#include "engine/random.h"

namespace {

// How far a weight sits in its range; a range of one weight counts as the lightest end, so its
// spots are placed anywhere rather than only far out.
float FractionOfRange(int weight, FishSizeRange range) {
    if (range.max == range.min) return 0.0f;
    return static_cast<float>(weight - range.min) / static_cast<float>(range.max - range.min);
}

// The pounds an epic fish adds over a giant; the upper lakes keep a rare heavier roll.
float EpicExtraPounds(int lake, bool forceBiggest, engine::Random& random) {
    if (lake <= 3) return 2.0f;
    const bool rare = random.Range(0, 100) < 10;
    if (lake == 4) return rare || forceBiggest ? 4.0f : 3.4f;
    if (lake == 5) return rare || forceBiggest ? 3.05f : 3.0f;
    return rare || forceBiggest ? 3.05f : 2.6f;
}

// The pound band of a giant or epic fish on this lake, before it is scaled to the lake: fixed
// bands on the first four lakes, just above the lake's heaviest fish on the others.
void GiantPoundBand(int lake, float extra, float rowPounds, float& low, float& high) {
    static constexpr float kFirstLakeBands[4][2] = {
        {6.5f, 8.0f}, {11.0f, 12.0f}, {14.0f, 15.0f}, {17.0f, 18.0f}};
    if (lake >= 0 && lake < 4) {
        low = extra + kFirstLakeBands[lake][0];
        high = extra + kFirstLakeBands[lake][1];
        return;
    }
    low = extra + rowPounds + 1.0f;
    high = extra + rowPounds + 2.001f;
}

}  // namespace

FishSizeRange SpotSizeRange(bool caughtFirstFish, int curLevel, int lakeMin, int lakeMax,
                            int tutorialFishSize) {
    if (!caughtFirstFish) return {tutorialFishSize, tutorialFishSize};
    FishSizeRange range{lakeMin, lakeMax};
    if (curLevel <= 1) range.max = range.min + (range.max - range.min) / 4;
    return range;
}

FishRoll RollFish(const FishRollInputs& in, engine::Random& random) {
    const int min = in.range.min;
    const int max = in.range.max;
    const bool forced = in.forceGiant || in.forceEpic;

    int bonus = (in.sonarLevel >= 1 && in.sonarLevel <= 5) ? 5 * in.sonarLevel : 0;
    if (in.boostedSpot) bonus += 10;
    const int roll = random.Range(0, 101);
    if (!(in.frenzy || roll >= 80 - bonus || forced)) {
        return {random.Range(min, (min + max) / 2), false, false};
    }

    FishRoll fish;
    fish.weight = static_cast<int>(static_cast<float>(max - min) * random.Range(0.81f, 1.0f)) + min;
    const bool candidate = in.frenzy || in.curLevel >= 2 || forced;
    if (!candidate) return fish;
    const bool giant = random.Range(0, 100) < 30 || in.frenzy || forced;
    if (!giant) return fish;

    fish.giant = true;
    if (!in.forceGiant) {
        const int chance =
            in.epicChancePercent + (in.epicAnglerLevel >= 1 ? in.epicAnglerLevel + 1 : 0);
        fish.epic =
            (random.Range(0, 100) < chance && in.curLevel >= in.epicFishMinLevel) || in.forceEpic;
    }
    const float extra = fish.epic ? EpicExtraPounds(in.lake, in.forceBiggest, random) : 0.0f;
    // A row without weights cannot scale the band; the fish then takes the top of the range.
    if (in.rowMaxOunces <= 0) {
        fish.weight = max;
        return fish;
    }
    const float rowPounds = static_cast<float>(in.rowMaxOunces) / 16.0f;
    float low = 0.0f;
    float high = 0.0f;
    GiantPoundBand(in.lake, extra, rowPounds, low, high);
    fish.weight =
        static_cast<int>(random.Range(low / rowPounds, high / rowPounds) * static_cast<float>(max));
    return fish;
}

int SplashDistanceIndex(int weight, FishSizeRange range, std::size_t rangeCount,
                        engine::Random& random) {
    const int n = static_cast<int>(rangeCount);
    if (n <= 0) return 0;
    const float g = FractionOfRange(weight, range);
    const int skipped = g > 0.8f ? n - 2 : (g > 0.4f ? n - 4 : 0);
    return random.Range(std::max(skipped, 0), n);
}
