// Hook-set and fight tuning: one row for the very first fish and one per lake.
#pragma once

#include <array>

#include "fishing/lake_definition.h"

// The small and large values apply to the lightest and the heaviest fish of the row; the game
// blends them by where the fish's weight lies in its lake's range.
struct FishingDifficulty {
    // Weight range of the row, in ounces.
    int rowMinWeight = 0;
    int rowMaxWeight = 0;
    // First hook-set zone width.
    int hookZoneLarge = 0;
    int hookZoneSmall = 0;
    float hookBarSpeedSmall = 0.0f;
    float hookBarSpeedLarge = 0.0f;
    // Fight safe-bar width.
    int safeBarLarge = 0;
    int safeBarSmall = 0;
    // Fight marker speed while the reel is held.
    int reelSpeedSmall = 0;
    int reelSpeedLarge = 0;
    // Fight marker speed while the reel is released.
    int letGoSpeedSmall = 0;
    int letGoSpeedLarge = 0;
    // Upper bounds of the random factors drawn at each release and each press (lower bound 1).
    float letGoRandomSmall = 1.0f;
    float letGoRandomLarge = 1.0f;
    float holdRandomSmall = 1.0f;
    float holdRandomLarge = 1.0f;
    // Fight duration, in seconds.
    float fightTimeSmall = 0.0f;
    float fightTimeLarge = 0.0f;
};

// Row 0 serves the player's very first fish; row k serves lake k - 1.
inline constexpr int kFirstFishDifficultyRow = 0;
inline constexpr int kNumDifficultyRows = LakeDefinition::MAX_NUM_LAKES + 1;

using DifficultyTable = std::array<FishingDifficulty, kNumDifficultyRows>;

// The eleven rows. The upper lakes' rows take their weight ranges from the lakes, so the lake
// catalog is built first and handed in.
DifficultyTable BuildDifficultyTable(const LakeCatalog& lakes);

// The row that serves a lake (LAKE_ERIE is served by row 2). The index is bounded as GetLake
// bounds it, so a bad lake index tunes the fight for the lake actually shown.
int DifficultyRowForLake(int lakeIndex);

// The row at an index, clamped into the table: below 0 gives the first-fish row, past the end
// the last lake's row.
const FishingDifficulty& GetDifficultyRow(const DifficultyTable& table, int row);
