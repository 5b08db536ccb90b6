// The first-time steps of the fishing run, each remembered once shown in the profile's
// tutorialDone.
#pragma once

#include "profile/player_profile.h"

// Scoped: the tutorial popup's page kinds (core/tutorial_type.h) share the first spellings, and
// from value 8 on the two lists mean different things.
enum class FISHING_TUTORIAL_TYPE : int {
    TUTORIAL_TYPE_WELCOME = 0,
    TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE = 1,
    TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST = 2,
    TUTORIAL_TYPE_FIND_A_FISH = 3,
    TUTORIAL_TYPE_HOW_TO_CAST = 4,
    TUTORIAL_TYPE_SET_HOOK_METER_1 = 5,
    TUTORIAL_TYPE_SET_HOOK_METER_2 = 6,
    TUTORIAL_TYPE_FIGHT_FISH_METER = 7,
    TUTORIAL_TYPE_CAUGHT_FIRST_FISH = 8,
    MAX_NUM_TUTORIALS = 9,
};

static_assert(static_cast<int>(FISHING_TUTORIAL_TYPE::MAX_NUM_TUTORIALS) ==
              PlayerProfile::kTutorialStepCount);

inline bool TutorialStepDone(const PlayerProfile& profile, FISHING_TUTORIAL_TYPE step) {
    return profile.tutorialDone[static_cast<std::size_t>(step)];
}

inline void MarkTutorialStepDone(PlayerProfile& profile, FISHING_TUTORIAL_TYPE step) {
    profile.tutorialDone[static_cast<std::size_t>(step)] = true;
}
