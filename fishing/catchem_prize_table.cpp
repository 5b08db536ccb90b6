/*
 * Uses the number of prizes collected as the index of the next one: with counts {5, 20}, level 1
 * is due from 20 catches and level 2 has none.
 */
#include "fishing/catchem_prize_table.h"

#include <cstddef>

#include "profile/player_profile.h"

int CatchemPrizeTable::FirstPrizeCatchCount() const {
    return prizeCatchCounts.empty() ? -1 : prizeCatchCounts.front();
}

bool CatchemPrizeTable::IsPrizeDue(const PlayerProfile& profile) const {
    const int next = profile.catchemRewardsLevel;
    if (next < 0 || static_cast<std::size_t>(next) >= prizeCatchCounts.size()) return false;
    return profile.totalBassCount >= prizeCatchCounts[static_cast<std::size_t>(next)];
}
