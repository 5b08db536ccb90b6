// A display of a profile balance that can count towards a new one in ticking steps.
#pragma once

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui_text.h"
#include "fishing/ui_effect_scale_over_time.h"

class GameManagerScript;

class UICurrencyScript : public engine::Component {
  public:
    engine::Handle<engine::Text> valueText;
    // Seconds between two counting steps.
    float stepInterval = 0.1f;
    CURRENCY_TYPE currencyType = CURRENCY_TYPE_COINS;
    // A step of less than 1 counts as 1, so counting always arrives.
    int stepAmount = 200;
    AUDIO_CLIP countUpSound = AUDIO_CLIP_NONE;
    AUDIO_CLIP countDownSound = AUDIO_CLIP_NONE;
    // Switched off once the display has caught up.
    engine::Handle<UIEffectScaleOverTime> pulseEffect;
    bool counting = false;
    float lastStepTime = 0.0f;
    int displayedValue = 0;
    int targetValue = 0;
    // Off: the display follows the balance in the same frame.
    bool countingAllowed = false;
    engine::Handle<GameManagerScript> gameManager;

    // The display jumps to the balance now.
    void Initialize();
    void AllowCounting(bool allow) { countingAllowed = allow; }
    // The balance this display shows: coins or orbs; never gems, which the player does not hold.
    int ShownValue() const;

    void Start() override;
    void Update() override;

  private:
    void CountStep();
};
