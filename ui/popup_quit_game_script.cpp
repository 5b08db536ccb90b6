/*
 * Hides the fishing screen while the quit question is open; yes saves and quits at once, while no
 * sets a flag that the next Update turns into showing the screen again and closing.
 */
#include "ui/popup_quit_game_script.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "engine/scene_object.h"
#include "ui/application_quit.h"

PopupQuitGameScript::PopupQuitGameScript() {
    RegisterMessage("ButtonPressedYes", [this] { ButtonPressedYes(); });
    RegisterMessage("ButtonPressedNo", [this] { ButtonPressedNo(); });
}

void PopupQuitGameScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    closeRequested = false;
    ShowFishingScreen(false);
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupQuitGameScript::ButtonPressedYes() {
    PlayClickSound();
    SaveProfileAndQuit(gameManager.get(), world());
}

void PopupQuitGameScript::ButtonPressedNo() {
    // A second press before that Update is ignored, so the page sound plays once per closing.
    if (closeRequested) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closeRequested = true;
}

void PopupQuitGameScript::Update() {
    if (closeRequested) {
        closeRequested = false;
        ShowFishingScreen(true);
        PopupCleanup();
    }
    GenericPopupScript::Update();
}
