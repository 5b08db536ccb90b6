/*
 * Asks the player to confirm a gear purchase and keeps the popup open until the stats upload has
 * arrived. Opening fixes the gear type, level and price from the buy-gear popup's current tab and
 * the profile. OK and quit record the answer in two flags, and Update, which runs each frame, does
 * the closing. This code does not touch the orbs or the gear level itself: OK hands the purchase
 * to the buy-gear popup's callback and then requests the upload.
 */
#include "ui/popup_upgrade_current_gear_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "ui/popup_buy_gear_script.h"

PopupUpgradeCurrentGearScript::PopupUpgradeCurrentGearScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

// Null when the game manager, its popup or the component is absent, so callers test the result
// before using it.
PopupBuyGearScript* PopupUpgradeCurrentGearScript::BuyGear() const {
    if (!gameManager || !gameManager->buyGearPopup) return nullptr;
    return gameManager->buyGearPopup->GetComponent<PopupBuyGearScript>().get();
}

void PopupUpgradeCurrentGearScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    const PopupBuyGearScript* buyGear = BuyGear();
    gearType = buyGear ? buyGear->currentTab : LURE;
    levelIndex = GameManagerScript::profile ? GearLevel(*GameManagerScript::profile, gearType) : 0;
    // Stays 0 when the level has no entry in the price list. With 5 prices, levelIndex 4 reads the
    // last one and 5 leaves 0, which ButtonPressedOk refuses.
    price = 0;
    if (gameManager) {
        const UpgradeDefinition& kind = gameManager->upgradeTable[gearType];
        if (levelIndex >= 0 && levelIndex < static_cast<std::int32_t>(kind.prices.size())) {
            price = kind.prices[static_cast<std::size_t>(levelIndex)];
        }
    }
    confirmed = quit = false;
    ShowObject(buttonGroup, true);
    ShowObject(okButton, true);
    ShowObject(waitingIndicator, false);
    SetText(priceText, std::to_string(price));
    if (gameManager) gameManager->BlurBackground();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupUpgradeCurrentGearScript::Update() {
    if (isOpen && gameManager) {
        const bool orbsPopupOpen =
            gameManager->watchedAdForOrbsPopup && gameManager->watchedAdForOrbsPopup->activeSelf();
        if (!orbsPopupOpen) gameManager->PopupCheckForWatchedAdForOrbs();
        const UpgradeDefinition& kind = gameManager->upgradeTable[gearType];
        // A negative level is raised to 0 for the name lookup only; levelIndex itself keeps its
        // value.
        const auto entry =
            static_cast<std::size_t>(ShownGearEntry(kind, std::max<std::int32_t>(levelIndex, 0)));
        const std::string name = entry < kind.names.size() ? kind.names[entry] : std::string();
        SetText(titleText,
                engine::HiddenString("Buy ").Reveal() + name + engine::HiddenString("?").Reveal());

        // After OK the popup waits for the server, whatever quit says.
        const bool close = confirmed ? StatsUploadArrived() : quit;
        if (close) {
            gameManager->UnBlurBackground();
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

void PopupUpgradeCurrentGearScript::ButtonPressedOk() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    // The balance is read at the press, while the price is the one fixed at opening. Setting
    // confirmed makes a second press return here, so the callback runs once per opening.
    if (confirmed || !profile || price <= 0 || profile->GetOrbs() < price) return;
    confirmed = true;
    ShowObject(okButton, false);
    ShowObject(buttonGroup, false);
    ShowObject(waitingIndicator, true);
    if (PopupBuyGearScript* buyGear = BuyGear(); buyGear && buyGear->boughtCallback) {
        buyGear->boughtCallback(true);
    }
    // Requested after the callback, so the purchase has been handed over before the upload is
    // asked for.
    if (GameManagerScript::session) {
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
}

void PopupUpgradeCurrentGearScript::ButtonPressedQuit() {
    if (quit) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    // Only sets the flag. Update ignores it once confirmed is set.
    quit = true;
}
