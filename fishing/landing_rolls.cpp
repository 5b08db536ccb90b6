#include "fishing/landing_rolls.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "fishing/popup_hook_set_results_script.h"

void AdvanceRain(RainState& rain, const RainRules& rules, engine::Random& random) {
    if (rain.catchesLeft > 0) {
        if (rain.catchesLeft == 1) rain.catchesSinceRain = 0;
        rain.catchesLeft = std::max(rain.catchesLeft - 1, 0);
        return;
    }
    // Without a rain chance from the server the range is empty: its low end, 0, would read as a
    // hit on every catch, so no chance means no rain.
    const bool chance = rules.oneIn > 0 && random.Range(0, rules.oneIn) == 0;
    if (chance && rules.level > 2 && rain.catchesSinceRain >= rules.minCatchesBetweenRains) {
        rain.catchesLeft = random.Range(5, 10);
    }
}

bool RollFishFrenzy(int talentLevel, int talentValue, engine::Random& random) {
    if (talentLevel <= 0) return false;
    return random.Range(0, 80) < talentValue;
}

bool RollAlbinoTreasure(bool albino, bool atTopLake, int talentValue, engine::Random& random) {
    if (!albino || !atTopLake || talentValue <= 0) return false;
    return !(talentValue + 1 < random.Range(0, 100));
}

namespace {

// Settings from the server times a weight can pass what an int holds; the sum saturates instead.
int WithBonus(int ounces, int perOunce, int bonusPercent) {
    const std::int64_t base = std::int64_t{ounces} * perOunce;
    const std::int64_t total = (100 + std::int64_t{bonusPercent}) * base / 100;
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

CatchPayout ComputeCatchPayout(const CatchPayoutInputs& in) {
    // Summed in hundredths, so that 5 % of 100 coins is 5 coins and never 4.99.
    const int lure = static_cast<int>(
        PopupHookSetResultsScript::LureBonusFraction(in.lureLevel) * 100.0f + 0.5f);
    const int experienceBonus = lure + std::max(in.wiseFisherman, 0);
    int coinBonus = lure + std::max(in.richFisherman, 0) + std::max(in.streakPercent, 0);
    if (in.perfectCount == 2) {
        coinBonus += 15;
    } else if (in.perfectCount == 1) {
        coinBonus += 5;
    }
    return {WithBonus(in.ounces, in.experiencePerOunce, experienceBonus),
            WithBonus(in.ounces, in.coinsPerOunce, coinBonus)};
}
