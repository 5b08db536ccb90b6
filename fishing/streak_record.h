// The on-fire streak: landed fish in a row, and the coin bonus the streak pays.
#pragma once

struct StreakRecord {
    static constexpr int kFirstStep = 5;
    static constexpr int kSecondStep = 15;
    static constexpr int kFirstBonusPercent = 5;
    static constexpr int kSecondBonusPercent = 10;

    int count = 0;

    // 10 from the second step on, 5 from the first, 0 below it.
    int BonusPercent() const;
    // True only on the very catch that reached a step, so the on-fire page shows once per step.
    bool StepReached() const;
    // A landed fish; answers whether it just reached a step.
    bool AddCatch();
    // Any miss ends the streak.
    void Reset() { count = 0; }
};
