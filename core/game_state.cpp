// The game states' names, for the trace.
#include "core/game_state.h"

#include <array>

// The names are listed by value, so entry 0 must be GAME_STATE_FISHING_INIT. A state added or
// moved in the enumeration has to be added or moved here too: a list that is too short still
// compiles and leaves null pointers at its end.
const char* GameStateName(int state) {
    static constexpr std::array<const char*, MAX_NUM_GAME_STATES + 1> kNames{
        "GAME_STATE_FISHING_INIT",
        "GAME_STATE_FISHING_RUN",
        "GAME_STATE_FISHING_CLEANUP",
        "GAME_STATE_CAST_INIT",
        "GAME_STATE_CAST_RUN",
        "GAME_STATE_CAST_CLEANUP",
        "GAME_STATE_CAST_MISSED_INIT",
        "GAME_STATE_CAST_MISSED_RUN",
        "GAME_STATE_CAST_MISSED_CLEANUP",
        "GAME_STATE_STRIKE_INIT",
        "GAME_STATE_STRIKE_RUN",
        "GAME_STATE_STRIKE_CLEANUP",
        "GAME_STATE_SET_HOOK_INIT",
        "GAME_STATE_SET_HOOK_RUN",
        "GAME_STATE_SET_HOOK_CLEANUP",
        "GAME_STATE_FIGHT_FISH_INIT",
        "GAME_STATE_FIGHT_FISH_RUN",
        "GAME_STATE_FIGHT_FISH_CLEANUP",
        "MAX_NUM_GAME_STATES"};
    // MAX_NUM_GAME_STATES itself passes, since the array holds one entry more for it: 18 is valid,
    // 19 is not.
    if (state < 0 || state > MAX_NUM_GAME_STATES) return "GAME_STATE_UNKNOWN";
    return kNames[static_cast<std::size_t>(state)];
}
