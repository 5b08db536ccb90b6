// The dice of a new fish spot: its weight range, its weight and kind, and how far out it lands.
#pragma once

#include <cstddef>

namespace engine {
class Random;
}

// The weights a new spot may take. Until the first fish is landed every fish weighs the tutorial
// size; the first two levels draw from the lightest quarter of the lake.
struct FishSizeRange {
    int min = 0;
    int max = 0;
};
FishSizeRange SpotSizeRange(bool caughtFirstFish, int curLevel, int lakeMin, int lakeMax,
                            int tutorialFishSize);

// Everything the weight-and-kind roll depends on, gathered by the caller.
struct FishRollInputs {
    FishSizeRange range;
    int lake = 0;
    // Heaviest weight of the lake's difficulty row, in ounces.
    int rowMaxOunces = 0;
    bool frenzy = false;
    int curLevel = 0;
    int sonarLevel = 0;
    bool boostedSpot = false;
    int epicChancePercent = 0;
    int epicAnglerLevel = 0;
    int epicFishMinLevel = 0;
    bool forceGiant = false;
    bool forceEpic = false;
    bool forceBiggest = false;
};

struct FishRoll {
    int weight = 0;
    bool giant = false;
    bool epic = false;
};

// Every draw goes through engine::Random's ranges, so an empty range (a chance setting of 0, a
// range of one weight) gives its low end instead of failing.
FishRoll RollFish(const FishRollInputs& in, engine::Random& random);

// Where along the lane of rod ranges the spot lands: heavy fish sit far out. With fewer ranges
// than the heavy bands leave out, the band starts at the nearest range; with none it is 0.
int SplashDistanceIndex(int weight, FishSizeRange range, std::size_t rangeCount,
                        engine::Random& random);
