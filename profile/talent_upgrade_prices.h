// What a talent upgrade costs: the coin price after the video discount, and the orb price of
// finishing a running upgrade early.
#pragma once

#include <cstdint>

// The share of a talent price the rewarded video (or infinite hearts) takes off.
inline constexpr float kTalentWatchAdDiscount = 0.1f;

// The coin price after the discount, worked in single precision so that every price of the
// table comes out at exactly nine tenths.
int32_t TalentDiscountedPrice(int32_t cost);

// Orbs to finish an upgrade with `remainingSeconds` left. Up to a day left, the price follows
// the curve (remaining share of a day) ^ exponent, scaled to one orb per `minutesPerOrb` of a
// full day; beyond a day it is one orb per `minutesPerOrb` minutes. Either way one orb is added,
// so the price is never below 1. A remaining time below 0 prices as 0 left. The settings come
// from the server: a `minutesPerOrb` of 0 or less prices every finish at 1, and a curve that
// leaves the numbers (an exponent that makes it infinite) prices at the largest value, which
// no balance covers.
int32_t TalentFinishOrbCost(int64_t remainingSeconds, float exponent, int32_t minutesPerOrb);
