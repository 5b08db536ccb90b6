// The currencies a price or a reward is counted in.
#pragma once

// Kept unscoped: the values index per-currency arrays and travel as plain ints in saves and
// server replies.
enum CURRENCY_TYPE : int {
    CURRENCY_TYPE_UNKNOWN = -1,
    CURRENCY_TYPE_COINS = 0,
    // Only ever a price currency: the player holds no gems balance.
    CURRENCY_TYPE_GEMS = 1,
    CURRENCY_TYPE_ORBS = 2,
    MAX_NUM_CURRENCY_TYPES = 3,
};
