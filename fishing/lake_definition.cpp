/*
 * Builds the lake catalog by joining two private tables, the numbers in kLakeValues and the texts
 * from RevealLakeTexts, purely by position. A row's position is also the lake's id, so both tables
 * must stay in LAKE_ID order. BuildLakeDefinitions starts from placeholder lakes, overwrites their
 * fields and returns the catalog by value for the caller to keep. The index helpers turn an
 * arbitrary number into one that can be used to read it.
 */
#include "fishing/lake_definition.h"

#include "engine/hidden_string.h"

namespace {

// Everything of a lake but its texts, in the record's field order.
struct LakeValues {
    // The rows below are filled by position, so a field added or moved here must be added or moved
    // in each row too. The first row reads: striped bass as the only extra species, level 0, price
    // 0, 33 to 80 oz, fog from 100 to 2500, rain factor 0.5, fog on.
    bool hasSmallmouth, hasRedeye, hasShoal, hasPeacock, hasStriped;
    int unlockLevel;
    int unlockPrice;
    int minWeight, maxWeight;
    float fogStartDistance, fogEndDistance;
    float rainFogPerc;
    bool fogOn;
};

// A row too many fails to compile, but a missing one would be filled with zeros without an error.
constexpr std::array<LakeValues, LakeDefinition::MAX_NUM_LAKES> kLakeValues = {{
    {false, false, false, false, true, 0, 0, 33, 80, 100, 2500, 0.5f, true},
    {true, false, false, false, false, 8, 5, 81, 160, 300, 900, 0.75f, true},
    {false, false, false, true, true, 20, 20, 161, 208, 200, 1000, 0.7f, true},
    {true, true, true, false, true, 30, 50, 209, 256, 400, 2000, 0.7f, true},
    {true, false, false, false, false, 40, 100, 257, 320, 0, 2000, 0.5f, true},
    {true, false, false, false, true, 50, 100, 257, 352, 0, 2000, 0.5f, true},
    // Clear skies all year: the distances are kept but never used.
    {true, false, false, false, true, 60, 100, 257, 368, 0, 2000, 0.5f, false},
    {true, true, false, false, true, 70, 100, 241, 384, 0, 2000, 0.5f, true},
    {true, false, true, false, true, 80, 250, 241, 400, 0, 2000, 0.5f, true},
    {true, true, true, false, true, 90, 500, 256, 400, 500, 2000, 0.5f, true},
}};

// The same two lights go to each lake; the underwater one replaces the placeholder's 0.5 grey with
// full white.
constexpr glm::vec3 kSurfaceLight{0.5f, 0.5f, 0.5f};
constexpr glm::vec3 kUnderwaterLight{1.0f, 1.0f, 1.0f};

struct LakeTexts {
    std::string name, shortName, description;
};

std::array<LakeTexts, LakeDefinition::MAX_NUM_LAKES> RevealLakeTexts() {
    using engine::HiddenString;
    // Row i belongs to row i of kLakeValues. A missing row would leave that lake with empty texts.
    return {{
        {HiddenString("Cedar Hollow Lake").Reveal(), HiddenString("Cedar Hollow").Reveal(),
         HiddenString("A quiet home water full of largemouth and spotted bass, with striped bass "
                      "roaming the open channel.")
             .Reveal()},
        {HiddenString("Greywater Lake").Reveal(), HiddenString("Greywater").Reveal(),
         HiddenString("Cold, wide and windy. Smallmouth hold on every rock pile.").Reveal()},
        {HiddenString("Sawgrass Flats").Reveal(), HiddenString("Sawgrass").Reveal(),
         HiddenString("Warm shallow grass flats where peacock and striped bass hunt beside the "
                      "largemouth.")
             .Reveal()},
        {HiddenString("Milfoil Bend Reservoir").Reveal(), HiddenString("Milfoil Bend").Reveal(),
         HiddenString("Miles of weed beds and river ledges holding smallmouth, redeye, shoal and "
                      "striped bass.")
             .Reveal()},
        {HiddenString("Glassbrook Lake").Reveal(), HiddenString("Glassbrook").Reveal(),
         HiddenString("Water so clear you can watch the smallmouth turn on your lure.").Reveal()},
        {HiddenString("Twin Fork Reservoir").Reveal(), HiddenString("Twin Fork").Reveal(),
         HiddenString("Flooded timber where trophy largemouth grow fat.").Reveal()},
        {HiddenString("Pinecrest Lake").Reveal(), HiddenString("Pinecrest").Reveal(),
         HiddenString("A bright mountain lake under clear skies, deep and full of big bass.")
             .Reveal()},
        {HiddenString("Redclay Reservoir").Reveal(), HiddenString("Redclay").Reveal(),
         HiddenString("Red clay banks and deep points where redeye and striped bass roam.")
             .Reveal()},
        {HiddenString("Northmere Lake").Reveal(), HiddenString("Northmere").Reveal(),
         HiddenString("A long northern lake with shoal bass in the rocks and giants in the deep.")
             .Reveal()},
        {HiddenString("Ironbridge Lake").Reveal(), HiddenString("Ironbridge").Reveal(),
         HiddenString("Fast tailwater below the old dam, home of the heaviest bass of all.")
             .Reveal()},
    }};
}

}  // namespace

// Only the texts are set here; the other fields take the defaults written beside them in the
// struct.
LakeDefinition::LakeDefinition()
    : lakeName(engine::HiddenString("Lake").Reveal()),
      lakeShortName(engine::HiddenString("Lake Short").Reveal()),
      lakeDescription(engine::HiddenString("Description").Reveal()) {}

LakeCatalog BuildLakeDefinitions() {
    // Reveals the texts once, before the loop, rather than once per lake.
    const auto texts = RevealLakeTexts();
    LakeCatalog lakes;
    for (std::size_t i = 0; i < lakes.size(); ++i) {
        const LakeValues& v = kLakeValues[i];
        LakeDefinition& lake = lakes[i];
        lake.lakeName = texts[i].name;
        lake.lakeShortName = texts[i].shortName;
        lake.hasSmallmouth = v.hasSmallmouth;
        lake.hasRedeye = v.hasRedeye;
        lake.hasShoal = v.hasShoal;
        lake.hasPeacock = v.hasPeacock;
        lake.hasStriped = v.hasStriped;
        lake.unlockLevel = v.unlockLevel;
        // Set for each lake because the struct defaults to gems, and BuyLakeWithOrbs refuses a
        // lake that is not priced in orbs.
        lake.unlockCurrency = CURRENCY_TYPE_ORBS;
        lake.unlockPrice = v.unlockPrice;
        lake.lakeDescription = texts[i].description;
        lake.minWeight = v.minWeight;
        lake.maxWeight = v.maxWeight;
        lake.fogStartDistance = v.fogStartDistance;
        lake.fogEndDistance = v.fogEndDistance;
        lake.lightColorFishing = kSurfaceLight;
        lake.lightColorAction = kUnderwaterLight;
        lake.rainFogPerc = v.rainFogPerc;
        lake.fogOn = v.fogOn;
    }
    return lakes;
}

bool IsLakeIndex(int index) {
    return index >= 0 && index < LakeDefinition::MAX_NUM_LAKES;
}

int BoundLakeIndex(int index) {
    // Index 9 comes back as 9, while -1 and 10 both come back as 0.
    return IsLakeIndex(index) ? index : LakeDefinition::LAKE_KENTUCKY;
}

const LakeDefinition& GetLake(const LakeCatalog& lakes, int index) {
    // Bounding first keeps the subscript inside the array, which operator[] does not promise to
    // check. The reference lives only as long as the catalog passed in, so a temporary catalog
    // must not be used here.
    return lakes[BoundLakeIndex(index)];
}
