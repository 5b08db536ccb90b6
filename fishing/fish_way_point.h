// The kinds of target a hooked fish swims to; each fixed kind is its index in the waypoint list.
#pragma once

#include <cstdint>

// Unscoped: the values are the waypoint list's indices and compared with currentFishWaypoint.
enum FISH_WAY_POINT : std::int32_t {
    FISH_WAY_POINT_TYPE_RANDOM = -1,
    FISH_WAY_POINT_START = 0,
    FISH_WAY_POINT_CAUGHT = 1,
    FISH_WAY_POINT_MISS = 2,
    FISH_WAY_POINT_JUMP = 3,
    // Also the first free-swim index.
    MAX_NUM_FISH_WAY_POINT_TYPES = 4,
};
