// The lake catalog: the ten lakes with their species, unlock price, fish weights, fog and light.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "core/currency_type.h"

struct LakeDefinition {
    // The catalog index of each lake.
    enum LAKE_ID : int {
        LAKE_KENTUCKY = 0,
        LAKE_ERIE = 1,
        LAKE_OKEECHOBEE = 2,
        LAKE_GUNTERSVILLE = 3,
        LAKE_CLEAR = 4,
        LAKE_FORK = 5,
        LAKE_MARTIN = 6,
        LAKE_HARTWELL = 7,
        LAKE_CHAMPLAIN = 8,
        PICKWICK_LAKE = 9,
        MAX_NUM_LAKES = 10,
    };

    // A placeholder lake: every species, free, 16 to 32 oz, grey light, fog 250 to 1000.
    LakeDefinition();

    std::string lakeName;
    // Shown on the welcome banner.
    std::string lakeShortName;
    // Species that can strike here besides largemouth and spotted bass.
    bool hasSmallmouth = true;
    bool hasRedeye = true;
    bool hasShoal = true;
    bool hasPeacock = true;
    bool hasStriped = true;
    // The lake can be unlocked once the player's level + 1 reaches this.
    int unlockLevel = 0;
    CURRENCY_TYPE unlockCurrency = CURRENCY_TYPE_GEMS;
    int unlockPrice = 5;
    std::string lakeDescription;
    // Weight range of the lake's fish, in ounces.
    int minWeight = 16;
    int maxWeight = 32;
    float fogStartDistance = 250.0f;
    float fogEndDistance = 1000.0f;
    // Path of the lake's entry in the scene's lake list; the scene builder fills it, empty before.
    std::string lakeObject;
    // Sun colour above water (the fishing states) and below it (from the cast on).
    glm::vec3 lightColorFishing{0.5f, 0.5f, 0.5f};
    glm::vec3 lightColorAction{0.5f, 0.5f, 0.5f};
    // Fog distances are multiplied by this while it rains.
    float rainFogPerc = 0.5f;
    bool fogOn = true;
};

using LakeCatalog = std::array<LakeDefinition, LakeDefinition::MAX_NUM_LAKES>;

// The ten lakes in LAKE_ID order, their names and descriptions revealed from hidden texts.
LakeCatalog BuildLakeDefinitions();

// True for a LAKE_ID of the catalog.
bool IsLakeIndex(int index);

// The index itself when it names a lake; any index outside the catalog (a corrupt save, a bad
// reply) is read as LAKE_KENTUCKY, the free first lake every player has, so a bad value never
// opens a locked lake.
int BoundLakeIndex(int index);

// The lake at BoundLakeIndex(index).
const LakeDefinition& GetLake(const LakeCatalog& lakes, int index);
