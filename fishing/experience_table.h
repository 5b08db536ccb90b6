// Experience needed to finish each level.
#pragma once

#include <array>

// From startLevel on, until the next row's startLevel, every level needs experienceNeeded.
// Levels count from 0; the player sees level + 1.
struct ExperiencePerLevelStruct {
    int startLevel = 0;
    int experienceNeeded = 0;
};

inline constexpr int kNumExperienceRows = 39;

using ExperienceTable = std::array<ExperiencePerLevelStruct, kNumExperienceRows>;

// The highest level index a player can hold. The last row covers every level from its start
// on, so the table itself has no top; this one keeps the shown level (index + 1) to three
// digits and every sum over levels far inside 32 bits.
inline constexpr int kHighestLevelIndex = 998;

// The 39 rows, startLevel rising from 0.
ExperienceTable BuildExperienceTable();

// The row that covers a level: the last row whose startLevel is not above it. A level below 0
// (a bad saved or server value) gets the first row; every level past the last row's start
// keeps the last row.
const ExperiencePerLevelStruct& GetExperienceRow(const ExperienceTable& table, int level);

// Experience needed to finish the given level, from GetExperienceRow.
int GetExperienceNeeded(const ExperienceTable& table, int level);
