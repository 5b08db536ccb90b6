// The game manager's gear and lures: the upgrade table, the lure on the line and its spin, the
// buttons that open the gear and orbs pages, and the HUD's money.
#include <cmath>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "core/trace.h"
#include "engine/world.h"
#include "fishing/rod_power_name.h"
#include "profile/shop_scene_names.h"

void GameManagerScript::BuildUpgradeTable() {
    upgradeTable = BuildUpgradeTableRows();
    FindShopReferences();
    FillShopHudHooks();
}

// Each reference is looked up only while it is unset, so one that is already filled is kept and a
// repeated call can find what an earlier one missed.
void GameManagerScript::FindShopReferences() {
    if (lureModels.empty() && lure) {
        for (int i = 0; i < kLureModelCount; ++i) {
            ObjectHandle model = lure->Find(LureModelName(i));
            // Stopping at the first missing name keeps a model's position equal to its lure
            // number. If model 2 were skipped instead, model 3 would sit at position 2 and
            // ShowCurrentLure would show the wrong one.
            if (!model) break;
            lureModels.push_back(model);
        }
    }
    if (!lureSpinObject) lureSpinObject = lure;
    if (!coinCounter) {
        if (ObjectHandle o = FindSceneObject(world(), CoinCounterName())) {
            coinCounter = o->GetComponent<UICurrencyScript>();
        }
    }
    if (!orbCounter) {
        if (ObjectHandle o = FindSceneObject(world(), OrbCounterName())) {
            orbCounter = o->GetComponent<UICurrencyScript>();
        }
    }
}

void GameManagerScript::FillShopHudHooks() {
    engine::Handle<GameManagerScript> self(this);
    if (!hudHooks.gearBadgeShown) {
        hudHooks.gearBadgeShown = [self] {
            return self && profile && AnyGearAffordable(self->upgradeTable, *profile);
        };
    }
    if (!hudHooks.rodPowerName) {
        // The hook holds a handle and tests it at each call, answering with an empty string once
        // the manager is gone.
        hudHooks.rodPowerName = [self] {
            return self ? RodPowerName(self->rodPowerIndex, self->rodRanges.size()) : std::string();
        };
    }
}

GearPriceLists GameManagerScript::GearPrices() {
    return {upgradeTable[LURE].prices, upgradeTable[ATTRACTANT].prices, upgradeTable[SONAR].prices};
}

// Every model is switched off before one is switched on, so at most one shows, whichever was
// visible before. Without a profile none does.
void GameManagerScript::ShowCurrentLure() {
    for (const ObjectHandle& model : lureModels) {
        if (model) model->SetActive(false);
    }
    if (!profile) return;
    // The profile is outside input: an index past the models shows none rather than another.
    const int current = profile->currentLure;
    if (current >= 0 && current < static_cast<int>(lureModels.size()) &&
        lureModels[static_cast<std::size_t>(current)]) {
        lureModels[static_cast<std::size_t>(current)]->SetActive(true);
    }
}

void GameManagerScript::ButtonPressedUpgradeLure() {
    StartPopup(buyGearPopup, false, 0);
}

void GameManagerScript::ButtonPressedUpgradeOrbs() {
    StartPopup(orbsStorePopup, true, 0);
}

void GameManagerScript::ButtonPressedChangeLure() {
    if (!profile) return;
    // The new choice is stored first, because ShowCurrentLure reads it back from the profile.
    profile->currentLure = NextOwnedLure(profile->currentLure, profile->lureLevel);
    ShowCurrentLure();
    SaveUserID();
    Trace("lure", {{"current", std::to_string(profile->currentLure)}});
    if (lureSpinObject)
        SpinLureOverTime(engine::Handle<engine::Transform>(&lureSpinObject->transform()), 0.25f);
    PlaySound(AUDIO_CLIP_WHOOSH_FAST_WIND_RR3);
}

void GameManagerScript::SpinLureOverTime(engine::Handle<engine::Transform> target, float seconds) {
    StartSequence(LureSpinSequence(std::move(target), seconds));
}

// Turns the target once around its vertical axis, a step per frame, and ends on the angles it
// started from. The target can disappear between frames, so the handle is tested again after each
// wait, and every way out once the turn has begun clears lureSpinRunning; left set, it would block
// all later spins.
engine::Sequence GameManagerScript::LureSpinSequence(engine::Handle<engine::Transform> target,
                                                     float seconds) {
    // One spin at a time: a second would take a half-turned angle as its start and leave the lure
    // there. A press during a spin still changes the lure, only without a new turn.
    if (lureSpinRunning || !target) co_return;
    const glm::vec3 start = target->eulerAngles();
    lureSpinRunning = true;
    const float startTime = world().time().time();
    const float endYaw = start.y - 360.0f;
    float fraction = 0.0f;
    while (true) {
        if (!target) {
            lureSpinRunning = false;
            co_return;
        }
        // Tested at the top of the loop, so the last step stays for a frame before the exact
        // starting angles are put back. A start yaw of 30 ends at -330, the same direction but a
        // different number.
        if (fraction >= 1.0f) {
            lureSpinRunning = false;
            target->SetEulerAngles(start);
            co_return;
        }
        // With 0.25 seconds and 0.1 elapsed the fraction is 0.4, so a yaw that began at 30 is now
        // 30 - 144 = -114. A duration of 0 or less counts as finished at once, which also avoids
        // the division.
        fraction =
            seconds > 0.0f ? std::min(1.0f, (world().time().time() - startTime) / seconds) : 1.0f;
        const float yaw = start.y + (endYaw - start.y) * std::max(fraction, 0.0f);
        target->SetEulerAngles({start.x, yaw, start.z});
        co_await engine::NextFrame();
    }
}

std::int32_t GameManagerScript::GetOrbsPerLevel() const {
    return session ? session->orbsPerLevel : 0;
}

std::int32_t GameManagerScript::GetGemsPerLevelMax() const {
    return session ? session->gemsPerLevelMax : 0;
}

void GameManagerScript::InitializeCurrencyDisplay() {
    for (const engine::Handle<UICurrencyScript>& counter : {coinCounter, orbCounter}) {
        if (counter) counter->Initialize();
    }
}

// The wish is stored before it is applied, so KeepCurrencyCounting can be called again later and
// bring a counter found in the meantime into line.
void GameManagerScript::AllowCurrencyCounting(bool allowed) {
    currencyCountingAllowed = allowed;
    KeepCurrencyCounting();
}

void GameManagerScript::KeepCurrencyCounting() {
    for (const engine::Handle<UICurrencyScript>& counter : {coinCounter, orbCounter}) {
        // Only a counter whose state differs is told, so repeated calls do not disturb one that
        // already agrees.
        if (counter && counter->countingAllowed != currencyCountingAllowed) {
            counter->AllowCounting(currencyCountingAllowed);
        }
    }
}
