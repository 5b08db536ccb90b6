// The attention badges of the fishing screen: lakes, achievements, talents, gear, battle, gift,
// frenzy.
#include <cstdint>

#include "core/game_manager_script.h"
#include "core/hud_badges.h"
#include "core/scene_toggle.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "engine/ui_button.h"

namespace {

// A hook nobody has set counts as "no" and its badge stays hidden; calling an empty std::function
// would throw.
bool Answer(const std::function<bool()>& query) {
    return query && query();
}

bool Interactable(const GameManagerScript::ObjectHandle& buttonObject) {
    if (!buttonObject) return false;
    const auto button = buttonObject->GetComponent<engine::Button>();
    return button && button->interactable();
}

}  // namespace

void GameManagerScript::HideAttentionBadges() {
    for (const ObjectHandle& badge : {achievementsBadge, lakesBadge, talentsBadge, gearBadge,
                                      spareBadge, battleBadge, giftBadge, fishFrenzyBadge}) {
        SetShown(badge, false);
    }
}

void GameManagerScript::UpdateAlertBadges() {
    // Whether the lakes button can be pressed right now is one of the inputs, so the answer may
    // change without any change in the profile.
    SetShown(lakesBadge, LakesBadgeShown(lakeDefinitions, *profile, Interactable(lakesButton)));
    SetShown(achievementsBadge, Answer(hudHooks.achievementBadgeShown));
    SetShown(talentsBadge,
             TalentsBadgeShown(talentTable, *profile, hudHooks.isTalentRequirementMet));
    SetShown(gearBadge, Answer(hudHooks.gearBadgeShown));
    SetShown(spareBadge, false);
    SetShown(battleBadge, Answer(hudHooks.battleBadgeShown));
    UpdateGiftBadge();
    // Minutes become seconds to match the server clock: 30 minutes give 1800. The widening happens
    // before the multiplication, so the product is computed in 64 bits.
    const std::int64_t frenzyWait =
        std::int64_t{GameSettings().chosenFrenzyMinutesBetweenFrenzies} * 60;
    SetShown(
        fishFrenzyBadge,
        !IsFishFrenzyOn() && session->serverTimeNow - profile->fishFrenzyStartTime >= frenzyWait);
}

void GameManagerScript::UpdateGiftBadge() {
    // The comparison is strict: in the very second the gift becomes available the badge is still
    // off, and it turns on one second later.
    const bool due = profile->nextGiftAvailableTic < session->serverTimeNow;
    // Only a switch restarts or pauses the pulse; restarting it every frame would freeze it.
    if (!SetShown(giftBadge, due)) return;
    const auto pulse = giftBadge->GetComponent<engine::Tween>();
    if (due) {
        // A paused pulse stops wherever it was, so the badge goes back to its stored scale before
        // the pulse plays again.
        giftBadge->transform().SetLocalScale(giftBadgeScale);
        if (pulse) pulse->Play();
    } else if (pulse) {
        pulse->Pause();
    }
}
