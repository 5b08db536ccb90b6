// What the Target Time bonus round's faces are worth; its tutorial page shows the same numbers.
#pragma once

// An X face costs its lake points times this.
inline constexpr int kTargetTimeXPenaltyMultiplier = 2;
inline constexpr int kTargetTimeGemPoints = 1;

// The points of a coin face by the player's highest unlocked lake.
constexpr int TargetTimeLakePoints(int highestUnlockedLake) {
    switch (highestUnlockedLake) {
        case 0:
            return 50;
        case 1:
            return 75;
        case 2:
        case 3:
            return 100;
        default:
            return 200;
    }
}
