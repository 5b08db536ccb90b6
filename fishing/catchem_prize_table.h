// The catch-rewards prizes: how many lifetime catches each prize waits for.
#pragma once

#include <vector>

class PlayerProfile;

struct CatchemPrizeTable {
    // Lifetime catch counts, one per prize, in the order the prizes are given.
    std::vector<int> prizeCatchCounts;

    // -1 while the table is empty.
    int FirstPrizeCatchCount() const;
    // The profile's catchemRewardsLevel counts the prizes already collected; the next one is due
    // once totalBassCount has reached its catch count. A level past the table (or below 0, as a
    // damaged save may hold) has no prize due.
    bool IsPrizeDue(const PlayerProfile& profile) const;
};
