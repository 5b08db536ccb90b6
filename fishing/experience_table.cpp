#include "fishing/experience_table.h"

namespace {

// The first level is short so that a new player levels up on the first few fish.
constexpr int kFirstLevelExperience = 750;
// Every later row needs a multiple of the product of these two.
constexpr int kExperienceFactorA = 16;
constexpr int kExperienceFactorB = 10;

struct ExperienceStep {
    int startLevel;
    int multiplier;
};

// Rows after the first, with the multiple each needs.
constexpr std::array<ExperienceStep, kNumExperienceRows - 1> kSteps = {{
    {1, 6},     {2, 15},    {3, 15},    {4, 30},    {5, 45},    {6, 80},    {7, 84},    {8, 96},
    {9, 120},   {10, 168},  {13, 196},  {18, 288},  {19, 187},  {20, 220},  {21, 276},  {25, 420},
    {28, 585},  {29, 221},  {30, 308},  {31, 450},  {34, 560},  {38, 720},  {39, 360},  {40, 630},
    {41, 720},  {44, 1200}, {48, 1600}, {49, 1000}, {50, 1200}, {51, 1760}, {52, 2200}, {57, 2530},
    {58, 2760}, {59, 2300}, {61, 2530}, {63, 2760}, {66, 2990}, {68, 3220},
}};

}  // namespace

ExperienceTable BuildExperienceTable() {
    ExperienceTable table;
    table[0] = {0, kFirstLevelExperience};
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        table[i + 1] = {kSteps[i].startLevel,
                        kSteps[i].multiplier * kExperienceFactorA * kExperienceFactorB};
    }
    return table;
}

const ExperiencePerLevelStruct& GetExperienceRow(const ExperienceTable& table, int level) {
    // Scanning from the end: the first row starts at level 0, so only a negative level falls
    // through, and it gets that first row too.
    for (std::size_t i = table.size(); i-- > 1;) {
        if (table[i].startLevel <= level) return table[i];
    }
    return table[0];
}

int GetExperienceNeeded(const ExperienceTable& table, int level) {
    return GetExperienceRow(table, level).experienceNeeded;
}
