/*
 * Asks whether to finish the running talent upgrade at once and keeps the price current while the
 * question is up. PopupInitialize clears the flags of the previous opening and prices the upgrade.
 * Each Update then prices it again from the time left and closes the popup when a button was
 * pressed, when the upgrade is gone or when the computed price is 0. The buttons only set flags;
 * no orbs are spent here, and orbPrice and confirmed hold the outcome.
 */
#include "ui/popup_finish_talent_upgrade_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "profile/talent_catalog.h"
#include "profile/talent_upgrade_prices.h"
#include "ui/talent_texts.h"

PopupFinishTalentUpgradeScript::PopupFinishTalentUpgradeScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

std::int32_t PopupFinishTalentUpgradeScript::CalculateOrbCost(std::int64_t remainingSeconds,
                                                              float exponent) {
    const std::int32_t minutesPerOrb =
        GameManagerScript::session ? GameManagerScript::session->talentFinishMinutesPerOrb : 0;
    return TalentFinishOrbCost(remainingSeconds, exponent, minutesPerOrb);
}

float PopupFinishTalentUpgradeScript::FinishExponent(const GameManagerScript& manager) {
    // The game settings send the curve's exponent in hundredths, as their talent scale.
    return manager.GameSettings().talentUpgradeScale;
}

void PopupFinishTalentUpgradeScript::RefreshPrice() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    // Returning here leaves orbPrice as it was, which is 0 right after PopupInitialize.
    if (!profile || !gameManager) return;
    const std::int64_t remaining = gameManager->TalentUpgradeSecondsLeftNow().value_or(0);
    const std::int32_t price = CalculateOrbCost(remaining, FinishExponent(*gameManager));
    // In the talent tutorial finishing is free.
    orbPrice = profile->talentTutorialShown ? price : 0;
    // In the tutorial a curve price of 4 gives orbPrice 0 and freeNow false, so the popup still
    // waits for a press; a curve price of 0 sets freeNow and the next Update closes it.
    freeNow = !profile->talentTutorialShown && price == 0;
    if (priceText) {
        priceText->SetText(profile->talentTutorialShown ? std::to_string(orbPrice) : "FREE");
    }
}

void PopupFinishTalentUpgradeScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    okPressed = false;
    quitPressed = false;
    confirmed = false;
    orbPrice = 0;
    sameTalent = launchRecord.param == 1;
    const PlayerProfile* profile = GameManagerScript::profile.get();
    ShowObject(priceButton, profile && profile->talentTutorialShown);
    RefreshPrice();
    // Both closing paths in Update undo this, and a new way to close must do the same.
    if (gameManager) gameManager->BlurBackground();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupFinishTalentUpgradeScript::Update() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (isOpen && gameManager && profile) {
        const TalentDefinition* talent =
            FindTalent(gameManager->talentTable, profile->currentTalentUpgrade);
        if (!talent) {
            // The upgrade ended while the question was up: nothing is left to finish.
            gameManager->UnBlurBackground();
            PopupCleanup();
        } else {
            if (questionText) {
                questionText->SetText(
                    sameTalent ? "Finish the upgrade of " + talent->displayName + "?"
                               : WithLineBreaks("You can only upgrade one talent at a time.\n\n"
                                                "Finish upgrade of " +
                                                talent->displayName + " now?"));
            }
            RefreshPrice();
            const bool pressed = quitPressed || okPressed;
            // After the tutorial a price that is not above 0 has nothing to wait for.
            const bool waits = orbPrice > 0 || !profile->talentTutorialShown;
            // After the tutorial a price of 3 keeps the question up, and once the time left brings
            // it to 0 the popup closes by itself. Closing that way leaves confirmed false, as only
            // ButtonPressedOk sets it.
            if (freeNow || pressed || !waits) {
                gameManager->UnBlurBackground();
                PopupCleanup();
            }
        }
    }
    GenericPopupScript::Update();
}

void PopupFinishTalentUpgradeScript::ButtonPressedOk() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    // The price is the one of the last refresh. With 2 orbs against a price of 3 the press is
    // dropped without a sound and the popup stays open; a balance equal to the price is enough.
    if (!profile || profile->GetOrbs() < orbPrice) return;
    confirmed = true;
    PlayClickSound();
    okPressed = true;
}

void PopupFinishTalentUpgradeScript::ButtonPressedQuit() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    quitPressed = true;
}
