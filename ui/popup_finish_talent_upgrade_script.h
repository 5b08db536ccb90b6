// The question whether to finish the running talent upgrade now, for orbs (free in the talent
// tutorial). The talents popup reads `confirmed` when it closes.
#pragma once

#include <cstdint>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class GameManagerScript;

class PopupFinishTalentUpgradeScript : public GenericPopupScript {
  public:
    PopupFinishTalentUpgradeScript();

    // The orb price for `remainingSeconds` left, on the session's minutes-per-orb curve.
    static std::int32_t CalculateOrbCost(std::int64_t remainingSeconds, float exponent);
    // The game settings' curve exponent.
    static float FinishExponent(const GameManagerScript& manager);

    void Update() override;
    using GenericPopupScript::PopupInitialize;
    // The launch parameter is 1 when the upgrade being finished is the selected talent, 0 when
    // another talent is upgrading.
    void PopupInitialize(const engine::MessageArg& launch) override;

    // Nothing when the orbs do not cover the price.
    void ButtonPressedOk();
    void ButtonPressedQuit();

    // ===== Scene parts (set by the scene) =====
    engine::Handle<engine::Text> questionText;
    engine::Handle<engine::Text> priceText;
    // Shows the orb price; hidden in the talent tutorial, where finishing is free.
    engine::Handle<engine::SceneObject> priceButton;

    // ===== This opening =====
    std::int32_t orbPrice = 0;
    bool confirmed = false;
    bool okPressed = false;
    bool quitPressed = false;
    bool sameTalent = false;
    // Finishing costs nothing now (the tutorial's price curve came out at 0).
    bool freeNow = false;

  private:
    // The price and its text for the time left now.
    void RefreshPrice();
};
