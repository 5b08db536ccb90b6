/*
 * Asks whether to stop the running frenzy. Either button only sets answered, and Update closes the
 * popup on its next open frame; until then the flag makes further presses do nothing.
 */
#include "ui/popup_cancel_fish_frenzy_script.h"

#include "core/game_manager_script.h"

PopupCancelFishFrenzyScript::PopupCancelFishFrenzyScript() {
    RegisterMessage("ButtonPressedYes", [this] { ButtonPressedYes(); });
    RegisterMessage("ButtonPressedNo", [this] { ButtonPressedNo(); });
}

void PopupCancelFishFrenzyScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    answered = false;
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupCancelFishFrenzyScript::Update() {
    if (isOpen && answered) PopupCleanup();
    GenericPopupScript::Update();
}

void PopupCancelFishFrenzyScript::ButtonPressedYes() {
    if (answered) return;
    PlayClickSound();
    // Zeroing the end time is what stops the frenzy; without a session the popup still closes.
    if (GameManagerScript::session) GameManagerScript::session->fishFrenzyEndTime = 0;
    answered = true;
}

void PopupCancelFishFrenzyScript::ButtonPressedNo() {
    if (answered) return;
    PlayClickSound();
    answered = true;
}
