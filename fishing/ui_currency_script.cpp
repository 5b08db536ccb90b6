/*
 * Each Update reads the balance from the shared profile and compares it with the number on show. A
 * difference is either taken over at once or, when counting is allowed, worked off by CountStep.
 * Start turns counting off and adopts the current balance, so the display does not count up from
 * zero.
 */
#include "fishing/ui_currency_script.h"

#include <algorithm>
#include <cstdint>

#include "core/game_manager_script.h"
#include "core/number_text.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "fishing/game_manager_lookup.h"
#include "fishing/ui_effect_scale_over_time.h"

int UICurrencyScript::ShownValue() const {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    // Without a profile the balance reads as 0.
    if (!profile) return 0;
    switch (currencyType) {
        case CURRENCY_TYPE_ORBS:
            return profile->GetOrbs();
        case CURRENCY_TYPE_GEMS:
            return 0;
        default:
            return profile->GetCoins();
    }
}

void UICurrencyScript::Initialize() {
    displayedValue = targetValue = ShownValue();
}

void UICurrencyScript::Start() {
    countingAllowed = false;
    counting = false;
    gameManager = FindGameManager(world());
    Initialize();
}

void UICurrencyScript::CountStep() {
    const float now = world().time().time();
    if (!counting) {
        // The first step comes at once.
        lastStepTime = now - 1.0f;
        counting = true;
    }
    if (!(now - lastStepTime > stepInterval)) return;
    lastStepTime = now;
    // The direction is chosen anew on each step, so a balance that changes midway can turn the
    // count around.
    const bool up = displayedValue < targetValue;
    // In 64 bits: a step near the int limits must not wrap around.
    const std::int64_t step = std::max(stepAmount, 1);
    std::int64_t next = static_cast<std::int64_t>(displayedValue) + (up ? step : -step);
    // Stops a step from passing the goal: from 900 towards 1000 by 200, next is 1100 and becomes
    // 1000. A step that lands exactly on the goal leaves counting set until the next Update clears
    // it.
    if (up ? next > targetValue : next < targetValue) {
        next = targetValue;
        counting = false;
    }
    displayedValue = static_cast<int>(next);
    const AUDIO_CLIP tick = up ? countUpSound : countDownSound;
    if (tick != AUDIO_CLIP_NONE && gameManager) gameManager->PlaySound(tick);
}

void UICurrencyScript::Update() {
    targetValue = ShownValue();
    if (targetValue == displayedValue) {
        if (pulseEffect && pulseEffect->enabled()) pulseEffect->SetEnabled(false);
        counting = false;
    } else if (countingAllowed) {
        CountStep();
    } else {
        displayedValue = targetValue;
    }
    if (valueText) valueText->SetText(FormatWholeNumber(displayedValue));
}
