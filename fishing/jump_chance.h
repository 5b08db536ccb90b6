// How likely a hooked fish is to leap: the chance each fight starts with.
#pragma once

struct JumpChance {
    int base = 10;
    int start = 10;
};

// A player's second and third fish (the first to fight once the lessons are over) always leap,
// so every new player sees a jump; later fish start at the plain chance, which grows leg by leg.
inline JumpChance PrimedJumpChance(int totalBassCount) {
    constexpr int kSure = 100;
    constexpr int kPlain = 10;
    JumpChance chance;
    chance.base = totalBassCount == 1 ? kSure : kPlain;
    chance.start = totalBassCount == 1 || totalBassCount == 2 ? kSure : chance.base;
    return chance;
}
