// The talents popup: the talent tree, the chosen talent's values, price and time, and the button
// that starts an upgrade or finishes the running one.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "profile/talent_definition.h"
#include "ui/generic_popup_script.h"

class FillingBarScript;
class ImageArrayScript;

class PopupTalentUpgradesScript : public GenericPopupScript {
  public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    // One talent's button on the tree and the marks drawn on it.
    struct TalentSlot {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Text> levelText;
        engine::Handle<FillingBarScript> levelBar;
        ObjectHandle selectionOverlay;
        ObjectHandle upgradingMarker;
        ObjectHandle lockMarker;
    };

    PopupTalentUpgradesScript();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void PopupCleanup() override;

    // The thirteen talent buttons.
    void ButtonPressedUpgradeHeartyFisherman() { SelectTalent(TALENT_TYPE_HEARTY_FISHERMAN); }
    void ButtonPressedUpgradeExpertStriker() { SelectTalent(TALENT_TYPE_HOOKSET_SPECIALIST); }
    void ButtonPressedUpgradeMasterAngler() { SelectTalent(TALENT_TYPE_MASTER_ANGLER); }
    void ButtonPressedUpgradeRichFisherman() { SelectTalent(TALENT_TYPE_RICH_FISHERMAN); }
    void ButtonPressedUpgradeStaminaEfficiency() { SelectTalent(TALENT_TYPE_STAMINA_EFFICIENCY); }
    void ButtonPressedUpgradeExpertReeler() { SelectTalent(TALENT_TYPE_EXPERT_REELER); }
    void ButtonPressedUpgradeLightningReflexes() { SelectTalent(TALENT_TYPE_LIGHTNING_REFLEXES); }
    void ButtonPressedUpgradeWiseFisherman() { SelectTalent(TALENT_TYPE_WISE_FISHERMAN); }
    void ButtonPressedUpgradeFishFrenzy() { SelectTalent(TALENT_TYPE_FISH_FRENZY); }
    void ButtonPressedUpgradeFrenzyEfficiency() { SelectTalent(TALENT_TYPE_FRENZY_EFFICIENCY); }
    void ButtonPressedUpgradeEpicHunter() { SelectTalent(TALENT_TYPE_EPIC_ANGLER); }
    void ButtonPressedUpgradePerfectAngler() { SelectTalent(TALENT_TYPE_PERFECT_ANGLER); }
    void ButtonPressedUpgradeAlbinoTreasure() { SelectTalent(TALENT_TYPE_ALBINO_TREASURE); }
    // The handler name of each talent's button, in TALENT_TYPE order (for the scene).
    static const char* TalentButtonHandler(int talent);

    // A value outside the table is ignored.
    void SelectTalent(int talent);
    // Upgrade: the confirm popup (or, in the talent tutorial, the upgrade at once); short of
    // coins, the use-orbs popup; while an upgrade runs, the finish-early popup.
    void ButtonPressedUpgradeTalent();
    void ButtonPressedQuit();
    // The selected talent starts upgrading now; its price is already paid.
    void UpgradeCurrentTalent();
    // The use-orbs popup's completion: pays the pending cost and starts the upgrade.
    void BoughtTalentUpgradeCallback(bool success);
    // The finish-early popup's close: a confirmed finish takes its orbs and ends the upgrade.
    void popupUseOrbsToFinishUpgradeCallback(engine::Transform& closedPopup);
    void ShowAllButHeartyFisherman(bool show);
    void ShowTalentLocks();
    void RestoreTalentButtonScale(engine::Transform& button);

    int SelectedTalent() const { return selectedTalent; }
    // The cost the last upgrade press asked for, in coins.
    std::int32_t PendingCost() const { return pendingCost; }

    // ===== Scene parts (set by the scene) =====
    std::array<TalentSlot, MAX_NUM_TALENT_TYPES> talents;
    engine::Handle<ImageArrayScript> selectedIcon;
    engine::Handle<engine::Text> selectedLevelText;
    ObjectHandle selectedUpgradingMarker;
    // Every talent's button but Hearty Fisherman's, hidden through the talent tutorial.
    ObjectHandle allButHeartyFisherman;
    ObjectHandle tutorialArrow;
    ObjectHandle selectionHighlight;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> effectLabelText;
    engine::Handle<engine::Text> valueText;
    engine::Handle<engine::Text> currentValueText;
    engine::Handle<engine::Text> nextValueText;
    ObjectHandle valueArrow;
    ObjectHandle nextLevelGroup;
    engine::Handle<engine::Text> remainingTimeText;
    ObjectHandle priceGroup;
    engine::Handle<engine::Text> priceText;
    ObjectHandle coinIcon;
    engine::Handle<engine::Text> durationText;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Text> buttonCaptionText;
    engine::Handle<engine::Text> finishCaptionText;
    ObjectHandle orbIcon;
    engine::Handle<engine::Text> orbPriceText;
    engine::Handle<engine::Button> quitButton;

  private:
    void ShowTalentTree();
    void ShowSelectedTalent();
    // The detail area for a talent whose requirement is met.
    void ShowUpgradeDetail(const TalentDefinition& talent, int level);
    void ShowUpgradeButton(int level, std::int64_t remaining);
    void OpenFinishPopup(bool sameTalent);
    void OpenUseOrbsPopup(std::int32_t shortfall);
    // While a tutorial page lies over this popup its screens are locked, and the page unlocks the
    // upgrade button alone by making it interactable: the button then takes touches as well.
    void SyncUpgradeButtonTouch();
    // Greys the upgrade button while the selected talent has nothing to buy, so that a press on
    // it is never one that silently does nothing; gives it back once there is something again.
    void GreyUpgradeButtonWhenNothingToBuy(bool nothingToBuy);
    // The pending-popup checks a talents popup runs on top of itself.
    void CheckPopupsOnTop();

    std::int32_t pendingCost = 0;
    bool closing = false;
    // The upgrade button was greyed here because the selected talent has nothing to buy (still
    // locked, or at its last level); any other lock on it (a tutorial page) is left alone.
    bool upgradeGreyedForTalent = false;
    int selectedTalent = TALENT_TYPE_HEARTY_FISHERMAN;
    glm::vec3 savedButtonScale{1.0f};
};
