// What a cast on a targeted fish hooks: its size fractions, its species and whether it is albino.
#pragma once

#include "core/session_record.h"
#include "engine/random.h"
#include "fishing/lake_definition.h"

struct CastFishRoll {
    SessionRecord::FISH_TYPE type = SessionRecord::FISH_TYPE::FISH_TYPE_LARGEMOUTH_BASS;
    // Where the weight lies between the lightest fish of the first lake and the heaviest of the
    // last one.
    float fractionAll = 0.5f;
    // Where the weight lies in the size lake's range; negative for a fish lighter than its
    // lightest, never above 1.
    float fractionLake = 0.5f;
    int albino = 0;
};

struct CastFishContext {
    int ounces = 0;
    // The lake whose weights measure the fish (the highest unlocked one or the current one).
    int sizeLake = 0;
    // The lake fished: its species flags decide the other kinds of bass.
    int currentLake = 0;
    bool firstFishCaught = false;
    int totalBassCount = 0;
};

// The species for a species roll r in 0..100 on the heavier (largemouth) or lighter (spotted)
// side of the lake.
SessionRecord::FISH_TYPE SpeciesForRoll(bool largemouthSide, const LakeDefinition& lake, int r);

// The whole roll of a cast: draws the species roll from [0, 101) and, for a largemouth of a
// player past his sixth fish, the albino roll from [0, 5000). Lake indices are bounded.
CastFishRoll RollCastFish(const CastFishContext& context, const LakeCatalog& lakes,
                          engine::Random& random);

// The species' name, for the log.
const char* FishTypeName(SessionRecord::FISH_TYPE type);
