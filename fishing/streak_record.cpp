/*
 * AddCatch counts first and tests afterwards, so with 4 already landed the next catch answers
 * true.
 */
#include "fishing/streak_record.h"

int StreakRecord::BonusPercent() const {
    // The higher step goes first, because 15 also passes the lower test.
    if (count >= kSecondStep) return kSecondBonusPercent;
    if (count >= kFirstStep) return kFirstBonusPercent;
    return 0;
}

bool StreakRecord::StepReached() const {
    return count == kFirstStep || count == kSecondStep;
}

bool StreakRecord::AddCatch() {
    ++count;
    return StepReached();
}
