// The buy-gear popup: one tab per gear kind with the next level's picture, name, description and
// orb price; the buy button asks the confirmation popup, whose OK completes the purchase here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "profile/upgrade_table.h"
#include "ui/fishing_screen_snapshot.h"
#include "ui/generic_popup_script.h"

class PopupBuyGearScript : public GenericPopupScript {
  public:
    using BoughtCallback = std::function<void(bool success)>;

    PopupBuyGearScript();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;

    void ButtonPressedLures();
    void ButtonPressedAttractant();
    void ButtonPressedSonar();
    // Asks the confirmation popup for the next level of the current tab; nothing when the orbs
    // do not cover its price or every level is bought.
    void ButtonPressedBuyUpgade();
    void ButtonPressedHelp();
    void ButtonPressedQuit();
    // Completes a purchase of the current tab's next level at the remembered price.
    void BoughtGearCallback(bool success);
    void RefreshGearPage(UpgradeType tab);

    // ===== Scene values and parts (set by the scene) =====
    bool rebuildOnlyOnTabChange = false;
    std::vector<engine::Handle<engine::SceneObject>> lureImages;
    std::vector<engine::Handle<engine::SceneObject>> attractantImages;
    std::vector<engine::Handle<engine::SceneObject>> sonarImages;
    engine::Handle<engine::SceneObject> buyButton;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> secondLineText;
    engine::Handle<engine::Text> nextLevelText;
    engine::Handle<engine::Text> lureNameText;
    engine::Handle<engine::Text> lureDescriptionText;
    engine::Handle<engine::Text> gearNameText;
    engine::Handle<engine::Text> gearDescriptionText;
    engine::Handle<engine::Text> priceText;

    // ===== This opening =====
    UpgradeType currentTab = LURE;
    UpgradeType lastBuiltTab = LURE;
    bool closing = false;
    std::int32_t lastPrice = 0;
    FishingScreenSnapshot savedScreen;
    // Bound at wake to BoughtGearCallback; the confirmation and the use-orbs popup call it.
    BoughtCallback boughtCallback;

  private:
    void SelectTab(UpgradeType tab);
};
