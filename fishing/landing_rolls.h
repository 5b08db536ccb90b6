// The landing's chances and sums: rain, the talents' awards, and what a landed fish pays.
#pragma once

#include "engine/random.h"

struct RainState {
    int catchesLeft = 0;
    int catchesSinceRain = 0;
};

struct RainRules {
    // One chance in this many per catch; 0 or less: it never rains.
    int oneIn = 0;
    int level = 0;
    int minCatchesBetweenRains = 20;
};

// After a landing (catchesSinceRain already counts it): a rain running counts down, and its last
// catch restarts the count between rains; otherwise a new rain of 5 to 9 catches may start.
void AdvanceRain(RainState& rain, const RainRules& rules, engine::Random& random);

// The Fish Frenzy talent: a draw from [0, 80) below the talent value starts one.
bool RollFishFrenzy(int talentLevel, int talentValue, engine::Random& random);

// The Albino Treasure orb: only for an albino, and only at the player's top lake; draws from
// [0, 100) only when it applies.
bool RollAlbinoTreasure(bool albino, bool atTopLake, int talentValue, engine::Random& random);

struct CatchPayout {
    int experience = 0;
    int coins = 0;
};

struct CatchPayoutInputs {
    int ounces = 0;
    int experiencePerOunce = 0;
    int coinsPerOunce = 0;
    int lureLevel = 0;
    // Talent values in percent.
    int wiseFisherman = 0;
    int richFisherman = 0;
    int perfectCount = 0;
    int streakPercent = 0;
};

// Experience and coins of a landed fish with every bonus applied, by the results page's lure
// bonus (levels past its table pay as the first level).
CatchPayout ComputeCatchPayout(const CatchPayoutInputs& inputs);
