/*
 * Counts catches and tests the higher threshold first, so 15 catches in a row pay 10 percent, not
 * 5.
 */
#include "ui/catch_streak.h"

int CatchStreak::GetCoinBonusPercent() const {
    if (count >= tier2Threshold) return tier2BonusPercent;
    if (count >= tier1Threshold) return tier1BonusPercent;
    return 0;
}

bool CatchStreak::IsTierStart() const {
    return count == tier1Threshold || count == tier2Threshold;
}

bool CatchStreak::AddCatch() {
    ++count;
    return IsTierStart();
}
