/*
 * Pauses the main theme while a celebration animation plays, takes the animation's two messages to
 * play a sound and to flag the end, and closes on the next Update after that flag, which resumes
 * the theme.
 */
#include "ui/popup_lake_unlocked_exciter.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"

PopupLakeUnlockedExciter::PopupLakeUnlockedExciter() {
    RegisterMessage("ExciterFadeout", [this] { ExciterFadeout(); });
    RegisterMessage("ExciterComplete", [this] { ExciterComplete(); });
}

void PopupLakeUnlockedExciter::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    // Cleared at each opening; left set by the last celebration, it would close this one on its
    // first update.
    exciterDone = false;
    PopupInitializePost(launch);
}

void PopupLakeUnlockedExciter::ExciterFadeout() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_GOAL_REACHED_OUT);
}

void PopupLakeUnlockedExciter::ExciterComplete() {
    exciterDone = true;
}

void PopupLakeUnlockedExciter::Update() {
    if (isOpen && exciterDone) PopupCleanup();
    GenericPopupScript::Update();
}

void PopupLakeUnlockedExciter::PopupCleanup() {
    // Only a closing that happens resumes the theme its opening paused.
    if (isOpen && gameManager) {
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
    }
    GenericPopupScript::PopupCleanup();
}
