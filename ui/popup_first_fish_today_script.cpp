/*
 * Shows a page that closes in two steps: the OK press plays the sound and raises closeRequested,
 * and the next Update lowers the flag and runs PopupCleanup before the base update.
 */
#include "ui/popup_first_fish_today_script.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"

PopupFirstFishTodayScript::PopupFirstFishTodayScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

void PopupFirstFishTodayScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    // A flag left from an earlier opening would close the new page on its first Update.
    closeRequested = false;
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupFirstFishTodayScript::ButtonPressedOk() {
    // A second press before the page has gone closes nothing more.
    if (closeRequested) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closeRequested = true;
}

void PopupFirstFishTodayScript::Update() {
    if (closeRequested) {
        closeRequested = false;
        PopupCleanup();
    }
    GenericPopupScript::Update();
}
