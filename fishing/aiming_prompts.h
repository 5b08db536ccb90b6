// The first-time prompts that walk a new player through aiming and casting.
#pragma once

// What the prompts remember; made once with the game manager and never reset as a whole.
struct FirstRunState {
    float slideTime = 0.0f;
    bool slideTimeSet = false;
    int rodPresses = 0;
    bool rodButtonIntroduced = false;
    bool talentButtonIntroduced = false;
    float fishInViewTime = 0.0f;
    bool fishInViewSet = false;
};

struct AimingPromptFacts {
    float now = 0.0f;
    bool rodButtonPreDone = false;   // step 1
    bool rodButtonPostDone = false;  // step 2
    bool findAFishDone = false;      // step 3
    bool howToCastDone = false;      // step 4
    bool caughtFirstFishDone = false;
    int rodPressPromptThreshold = 3;
    bool fishTargeted = false;
    // Degrees to the nearest fish, and whether there is one.
    float angleToNearestFish = 0.0f;
    bool nearestFishFound = false;
    int totalBassCount = 0;
    int fishCaughtThisSession = 0;
};

enum class AimingPrompt {
    None,
    // Pages of the tutorial popup; the frame that opens one places no casting rig.
    OpenRodButtonPage,
    OpenRodPressedPage,
    OpenFindAFishPage,
    OpenHowToCastPage,
    // A fish came into view for the first time: the prompts step aside while it is looked at.
    FishCameIntoView,
    // Looking at a fish, not yet long enough for the casting page.
    WatchFish,
    ShowUpwardHint,
    ShowSidewaysHint,
    ShowPressPrompt,
    HideHint,
};

// The prompt of this frame, first match wins; records the fish-in-view time in `record`.
AimingPrompt NextAimingPrompt(const AimingPromptFacts& facts, FirstRunState& record);

// Whether the casting rig is placed after `prompt`.
bool PromptPlacesCastingRig(AimingPrompt prompt);
