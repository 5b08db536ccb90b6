/*
 * Picks one prompt per frame from the facts passed in and the record kept between frames. The
 * checks follow the tutorial steps in order and the first match returns, so a later branch relies
 * on the earlier ones having failed. Only the fish-in-view fields of the record are written here;
 * the slide time and the press count are just read.
 */
#include "fishing/aiming_prompts.h"

namespace {

// Without a targeted fish: point the player toward the nearest one, or at the rod button once
// it lies straight ahead.
AimingPrompt TowardNearestFish(const AimingPromptFacts& facts) {
    return facts.angleToNearestFish > 2.0f ? AimingPrompt::ShowSidewaysHint
                                           : AimingPrompt::ShowPressPrompt;
}

}  // namespace

AimingPrompt NextAimingPrompt(const AimingPromptFacts& facts, FirstRunState& record) {
    if (!facts.rodButtonPreDone && record.slideTimeSet && facts.now - record.slideTime > 2.5f) {
        return AimingPrompt::OpenRodButtonPage;
    }
    // The press count must exceed the threshold: with 3, the page opens from the fourth press on.
    if (!facts.rodButtonPostDone && facts.rodButtonPreDone &&
        record.rodPresses > facts.rodPressPromptThreshold) {
        return AimingPrompt::OpenRodPressedPage;
    }
    if (facts.rodButtonPostDone && !facts.findAFishDone) return AimingPrompt::OpenFindAFishPage;
    if (facts.findAFishDone && !facts.howToCastDone) {
        if (facts.fishTargeted) {
            if (!record.fishInViewSet) {
                record.fishInViewSet = true;
                record.fishInViewTime = facts.now;
                return AimingPrompt::FishCameIntoView;
            }
            return facts.now - record.fishInViewTime > 1.0f ? AimingPrompt::OpenHowToCastPage
                                                            : AimingPrompt::WatchFish;
        }
        // Losing the target clears the flag, so the next targeted fish gives FishCameIntoView
        // again and its one-second watch starts afresh.
        record.fishInViewSet = false;
        return TowardNearestFish(facts);
    }
    // The hints go on until five bass in total and one in this session: a player with 40 bass
    // still gets the upward hint before the session's first catch.
    if ((facts.howToCastDone && !facts.caughtFirstFishDone) || facts.totalBassCount < 5 ||
        facts.fishCaughtThisSession < 1) {
        if (facts.fishTargeted) return AimingPrompt::ShowUpwardHint;
        if (facts.caughtFirstFishDone) return AimingPrompt::HideHint;
        return TowardNearestFish(facts);
    }
    return AimingPrompt::None;
}

bool PromptPlacesCastingRig(AimingPrompt prompt) {
    return prompt != AimingPrompt::OpenRodButtonPage &&
           prompt != AimingPrompt::OpenRodPressedPage && prompt != AimingPrompt::OpenFindAFishPage;
}
