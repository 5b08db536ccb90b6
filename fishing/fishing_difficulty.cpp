/*
 * Builds the fishing tuning table by copying fixed rows and then writing the later lakes' own
 * weight limits over the zeros in rows 5 and up. Callers turn a lake index into a row with
 * DifficultyRowForLake and read it through GetDifficultyRow.
 */
#include "fishing/fishing_difficulty.h"

#include <algorithm>

namespace {

// Rows from this one on take their weight range from lake row - 1.
constexpr int kFirstRowWeighedByLake = 5;

constexpr DifficultyTable kDifficultyRows = {{
    {0, 32, 160, 160, 0.6f, 0.6f, 170, 170, 90, 120, 40, 60, 1, 1, 1, 1, 10, 10},
    {33, 80, 105, 140, 0.6f, 1.3f, 90, 160, 90, 140, 71, 90, 1, 1.1f, 1, 1.2f, 12, 14},
    {81, 160, 75, 100, 1.15f, 1.25f, 80, 100, 115, 154, 115, 154, 1.3f, 1.45f, 1.3f, 1.45f, 13, 15},
    {161, 208, 70, 80, 1.4f, 1.6f, 70, 85, 140, 165, 140, 165, 1.4f, 1.55f, 1.4f, 1.55f, 14, 20},
    {209, 256, 45, 65, 1.8f, 2.2f, 60, 72, 170, 195, 170, 195, 1.4f, 1.6f, 1.4f, 1.6f, 20, 26},
    {0, 0, 40, 60, 2, 2.4f, 50, 70, 200, 220, 200, 220, 1.5f, 1.9f, 1.5f, 1.9f, 24, 30},
    {0, 0, 38, 60, 2, 2.4f, 48, 70, 200, 225, 200, 225, 1.5f, 1.9f, 1.5f, 1.9f, 24, 33},
    {0, 0, 36, 60, 2, 2.4f, 46, 70, 200, 230, 200, 230, 1.5f, 1.9f, 1.5f, 1.9f, 24, 35},
    {0, 0, 32, 54, 2, 2.4f, 40, 64, 220, 240, 220, 240, 1.5f, 1.9f, 1.5f, 1.9f, 24, 35},
    {0, 0, 32, 54, 2.2f, 2.6f, 38, 60, 230, 250, 230, 250, 1.5f, 1.9f, 1.5f, 1.9f, 24, 37},
    {0, 0, 32, 52, 2.2f, 2.6f, 38, 60, 230, 250, 230, 250, 1.5f, 1.9f, 1.5f, 1.9f, 24, 37},
}};

}  // namespace

DifficultyTable BuildDifficultyTable(const LakeCatalog& lakes) {
    DifficultyTable table = kDifficultyRows;
    // Row 5 takes the range of lakes[4], row 6 that of lakes[5], and so on to the last lake. Rows
    // 0 to 4 keep the literal weights above.
    for (int row = kFirstRowWeighedByLake; row < kNumDifficultyRows; ++row) {
        const LakeDefinition& lake = lakes[row - 1];
        table[row].rowMinWeight = lake.minWeight;
        table[row].rowMaxWeight = lake.maxWeight;
    }
    return table;
}

int DifficultyRowForLake(int lakeIndex) {
    return BoundLakeIndex(lakeIndex) + 1;
}

const FishingDifficulty& GetDifficultyRow(const DifficultyTable& table, int row) {
    // With eleven rows, -3 reads row 0 and 20 reads row 10.
    return table[std::clamp(row, kFirstFishDifficultyRow, kNumDifficultyRows - 1)];
}
