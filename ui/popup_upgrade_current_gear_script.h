// The question before a gear purchase: OK pays the orbs through the buy-gear popup and waits until
// the server has the new level; quit leaves everything as it was.
#pragma once

#include <cstdint>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "profile/upgrade_table.h"
#include "ui/generic_popup_script.h"

class PopupBuyGearScript;

class PopupUpgradeCurrentGearScript : public GenericPopupScript {
  public:
    PopupUpgradeCurrentGearScript();

    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;

    // Once, and only while the orbs cover the price.
    void ButtonPressedOk();
    // A quit after OK still waits for the upload.
    void ButtonPressedQuit();

    // ===== Scene parts (set by the scene) =====
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::SceneObject> buttonGroup;
    engine::Handle<engine::SceneObject> okButton;
    engine::Handle<engine::SceneObject> waitingIndicator;

    // ===== This opening =====
    UpgradeType gearType = LURE;
    std::int32_t levelIndex = 0;
    std::int32_t price = 0;
    bool confirmed = false;
    bool quit = false;

  private:
    PopupBuyGearScript* BuyGear() const;
};
