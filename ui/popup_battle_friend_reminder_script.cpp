/*
 * Asks a yes-or-no question and acts on the answer a step later. Each button records its choice in
 * goToBattlePage and sets closeRequested; the next Update opens the battle page for a Yes, then
 * cleans up.
 */
#include "ui/popup_battle_friend_reminder_script.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"

PopupBattleFriendReminderScript::PopupBattleFriendReminderScript() {
    RegisterMessage("ButtonPressedYes", [this] { ButtonPressedYes(); });
    RegisterMessage("ButtonPressedNo", [this] { ButtonPressedNo(); });
}

void PopupBattleFriendReminderScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    // The flag stays set after a close, so without this reset a second opening would close on its
    // first Update and ignore both buttons.
    closeRequested = false;
    goToBattlePage = false;
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

// The first press of the frame wins: a second one changes nothing.
void PopupBattleFriendReminderScript::ButtonPressedYes() {
    if (closeRequested) return;
    closeRequested = true;
    goToBattlePage = true;
}

void PopupBattleFriendReminderScript::ButtonPressedNo() {
    if (closeRequested) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closeRequested = true;
    goToBattlePage = false;
}

void PopupBattleFriendReminderScript::Update() {
    if (isOpen && closeRequested) {
        if (goToBattlePage && gameManager) gameManager->GotoFullBattlePage();
        PopupCleanup();
    }
    GenericPopupScript::Update();
}
