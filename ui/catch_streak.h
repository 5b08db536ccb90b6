// The run of fish landed in a row: the coin bonus it pays and the catches that reach a new tier.
#pragma once

// Held by the game manager and never saved: a restart begins a fresh run.
struct CatchStreak {
    int count = 0;
    int tier1Threshold = 5;
    int tier2Threshold = 15;
    int tier1BonusPercent = 5;
    int tier2BonusPercent = 10;

    // The second tier's bonus from its threshold on, the first tier's from its own, else 0.
    int GetCoinBonusPercent() const;
    // True only on the very catch that reached a tier, so each tier is celebrated once a run.
    bool IsTierStart() const;
    // A landed fish; answers whether it just reached a tier.
    bool AddCatch();
    // Any miss ends the run.
    void Reset() { count = 0; }
};
