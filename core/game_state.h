// The game-state machine's states and the reasons an attempt at a fish can fail.
#pragma once

#include <cstdint>

// Kept unscoped: the values are stored as plain ints (the static game state, popups that reset
// it) and MAX_NUM_GAME_STATES doubles as "no state".
enum GAME_STATE : std::int32_t {
    GAME_STATE_FISHING_INIT = 0,
    GAME_STATE_FISHING_RUN = 1,
    GAME_STATE_FISHING_CLEANUP = 2,
    GAME_STATE_CAST_INIT = 3,
    GAME_STATE_CAST_RUN = 4,
    GAME_STATE_CAST_CLEANUP = 5,
    GAME_STATE_CAST_MISSED_INIT = 6,
    GAME_STATE_CAST_MISSED_RUN = 7,
    GAME_STATE_CAST_MISSED_CLEANUP = 8,
    GAME_STATE_STRIKE_INIT = 9,
    GAME_STATE_STRIKE_RUN = 10,
    GAME_STATE_STRIKE_CLEANUP = 11,
    GAME_STATE_SET_HOOK_INIT = 12,
    GAME_STATE_SET_HOOK_RUN = 13,
    GAME_STATE_SET_HOOK_CLEANUP = 14,
    GAME_STATE_FIGHT_FISH_INIT = 15,
    GAME_STATE_FIGHT_FISH_RUN = 16,
    GAME_STATE_FIGHT_FISH_CLEANUP = 17,
    MAX_NUM_GAME_STATES = 18,
};

enum MISS_FISH_REASON : std::int32_t {
    REASON_NONE = 0,
    REASON_CAST = 1,
    REASON_SET_HOOK_LEFT = 2,
    REASON_SET_HOOK_RIGHT = 3,
    REASON_FIGHT_FISH = 4,
    MAX_NUM_MISS_FISH_REASONS = 5,
};

// The enumerator's own spelling, for the trace; "GAME_STATE_UNKNOWN" outside the enumeration.
const char* GameStateName(int state);
