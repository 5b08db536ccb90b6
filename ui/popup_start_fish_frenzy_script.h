// The fish-frenzy start popup: a frenzy for orbs, for free or for a video, the cooldown between
// two starts, and the price that grows with each paid start of the day.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

// A start does not begin the frenzy: it asks for the frenzy's exciter, whose end starts the clock.
// Every button sets `closing`, and the next frame closes the popup.
class PopupStartFishFrenzyScript : public GenericPopupScript {
  public:
    PopupStartFishFrenzyScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedUseGems();
    void ButtonPressedFreeFrenzy();
    void ButtonPressedWatchAd();
    void ButtonPressedOk();

    // Brings the day's price, the cooldown and the panels up to date.
    void RefreshFrenzyView();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> startPanel;
    engine::Handle<engine::SceneObject> paidPanel;
    engine::Handle<engine::SceneObject> freePanel;
    engine::Handle<engine::Button> watchAdButton;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> notEnoughOrbsText;
    engine::Handle<engine::Text> cooldownText;
    engine::Handle<engine::SceneObject> noAdPlaceholder;
    engine::Handle<engine::SceneObject> cooldownPanel;
    engine::Handle<engine::SceneObject> frenzyOnPanel;

    // ===== This opening =====
    bool closing = false;
    int adType = 0;
    int frenzyCost = 0;

  private:
    // What every start shares: the exciter is asked for, the lake fills, the cooldown begins.
    void StartFrenzy();
    void ShowText(const engine::Handle<engine::Text>& text, bool shown);
};
