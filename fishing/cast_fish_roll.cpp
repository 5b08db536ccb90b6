/*
 * Turns a fish's weight and a few random draws into what the cast hooks. RollCastFish measures the
 * weight against all lakes and against the size lake, which decides the heavier or lighter side,
 * and SpeciesForRoll then picks a kind that the fished lake holds. The two lakes may differ: one
 * gives the size, the other the species.
 */
#include "fishing/cast_fish_roll.h"

#include <algorithm>

using FishType = SessionRecord::FISH_TYPE;

// The limits are tested in rising order, so a missing kind leaves its rolls to the next one
// present. With all three flags, 0-9 is striped, 10-29 peacock, 30-39 smallmouth and 40-100
// largemouth; without striped, peacock takes 0-29.
FishType SpeciesForRoll(bool largemouthSide, const LakeDefinition& lake, int r) {
    if (largemouthSide) {
        if (r <= 9 && lake.hasStriped) return FishType::FISH_TYPE_STRIPED_BASS;
        if (r <= 29 && lake.hasPeacock) return FishType::FISH_TYPE_PEACOCK_BASS;
        if (r <= 39 && lake.hasSmallmouth) return FishType::FISH_TYPE_SMALLMOUTH_BASS;
        return FishType::FISH_TYPE_LARGEMOUTH_BASS;
    }
    if (lake.hasRedeye && lake.hasShoal) {
        if (r < 30) return FishType::FISH_TYPE_SHOAL_BASS;
        if (r <= 59) return FishType::FISH_TYPE_REDEYE_BASS;
    } else if (lake.hasRedeye) {
        if (r <= 49) return FishType::FISH_TYPE_REDEYE_BASS;
    } else if (lake.hasShoal) {
        if (r <= 49) return FishType::FISH_TYPE_SHOAL_BASS;
    }
    return FishType::FISH_TYPE_SPOTTED_BASS;
}

CastFishRoll RollCastFish(const CastFishContext& context, const LakeCatalog& lakes,
                          engine::Random& random) {
    CastFishRoll roll;
    // Stays false for the first fish, which therefore comes from the lighter side, with its kind
    // still set by the lake's flags.
    bool largemouthSide = false;
    if (context.firstFishCaught) {
        const int lowest = lakes.front().minWeight;
        const int highest = lakes.back().maxWeight;
        // Equal bounds would divide by zero, so the middle value stands in.
        roll.fractionAll = highest == lowest ? 0.5f
                                             : static_cast<float>(context.ounces - lowest) /
                                                   static_cast<float>(highest - lowest);
        const LakeDefinition& sizeLake = GetLake(lakes, context.sizeLake);
        if (sizeLake.minWeight == sizeLake.maxWeight) {
            roll.fractionLake = 0.5f;
            largemouthSide = true;
        } else {
            // In a lake of 10 to 60 ounces, a 35-ounce fish gives 0.5 and the largemouth side, a
            // 20-ounce one 0.2 and the lighter side. An 80-ounce fish gives 1.4, which is stored
            // as 1.
            const float x = static_cast<float>(context.ounces - sizeLake.minWeight) /
                            static_cast<float>(sizeLake.maxWeight - sizeLake.minWeight);
            roll.fractionLake = std::min(x, 1.0f);
            largemouthSide = x > 0.4f;
        }
    } else {
        // The very first fish is a small spotted bass.
        roll.fractionAll = 0.2f;
        roll.fractionLake = 0.0f;
    }
    const int r = random.Range(0, 101);
    roll.type = SpeciesForRoll(largemouthSide, GetLake(lakes, context.currentLake), r);
    // The albino draw is made only when the first two tests pass, so other casts use up one random
    // number, not two. 100 of the 5000 values win, a 2% chance.
    if (roll.type == FishType::FISH_TYPE_LARGEMOUTH_BASS && context.totalBassCount > 5 &&
        random.Range(0, 5000) <= 99) {
        roll.albino = 1;
    }
    return roll;
}

const char* FishTypeName(FishType type) {
    switch (type) {
        case FishType::FISH_TYPE_LARGEMOUTH_BASS:
            return "FISH_TYPE_LARGEMOUTH_BASS";
        case FishType::FISH_TYPE_SPOTTED_BASS:
            return "FISH_TYPE_SPOTTED_BASS";
        case FishType::FISH_TYPE_SMALLMOUTH_BASS:
            return "FISH_TYPE_SMALLMOUTH_BASS";
        case FishType::FISH_TYPE_REDEYE_BASS:
            return "FISH_TYPE_REDEYE_BASS";
        case FishType::FISH_TYPE_SHOAL_BASS:
            return "FISH_TYPE_SHOAL_BASS";
        case FishType::FISH_TYPE_PEACOCK_BASS:
            return "FISH_TYPE_PEACOCK_BASS";
        case FishType::FISH_TYPE_STRIPED_BASS:
            return "FISH_TYPE_STRIPED_BASS";
        case FishType::MAX_NUM_FISH_TYPES:
            break;
    }
    return "FISH_TYPE_UNKNOWN";
}
