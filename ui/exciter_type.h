// The kinds of exciter celebration: the launch value the exciter popup opens with.
#pragma once

// Kept unscoped: the values travel as the popup's plain int launch value and index its effects.
enum ExciterType : int {
    EXCITER_TYPE_ON_FIRE = 0,
    EXCITER_TYPE_FISH_FRENZY = 1,
    MAX_NUM_EXCITER_TYPES = 2,
};
