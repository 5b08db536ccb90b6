/*
 * Shows the weight and id of the current battle and hides the side area, bottom area and fishing
 * HUD while it is open. Next only sets closeRequested; the following Update restores what was
 * hidden and then cleans the popup up.
 */
#include "ui/popup_battle_complete_script.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "server/battle_record.h"

PopupBattleCompleteScript::PopupBattleCompleteScript() {
    RegisterMessage("ButtonPressedNext", [this] { ButtonPressedNext(); });
}

void PopupBattleCompleteScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    const auto& profile = GameManagerScript::profile;
    // Missing data still gives a full page: no profile reads as 0 ounces and no battle as id 0.
    SetText(weightText,
            GameManagerScript::OuncesToString(profile ? profile->battleOunces : 0, true));
    const auto& battle = GameManagerScript::currentBattle;
    SetText(battleIdText, "BATTLE ID: " + std::to_string(battle ? battle->battleID : 0));
    closeRequested = false;
    if (GameManagerScript* manager = gameManager.get()) {
        manager->ShowSideArea(false);
        manager->ShowBottomArea(false);
        ShowObject(manager->fishingHud, false);
    }
    ShowObject(body, true);
    if (gameManager) gameManager->PostponedBonusRoundCheck();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupBattleCompleteScript::ButtonPressedNext() {
    // A second press before the next opening does nothing, so the close sound plays once.
    if (closeRequested) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closeRequested = true;
}

void PopupBattleCompleteScript::Update() {
    if (isOpen && closeRequested) {
        if (GameManagerScript* manager = gameManager.get()) {
            manager->ShowSideArea(true);
            manager->ShowBottomArea(true);
            ShowObject(manager->fishingHud, true);
        }
        PopupCleanup();
    }
    GenericPopupScript::Update();
}
