/*
 * Runs the title page from its opening to its destruction. Opening switches off the fishing
 * screen's areas, decides whether how to play is offered and sets the page's scale; the buttons
 * and the entry animation then call in through messages registered by name. ButtonPressedOk
 * changes the music and raises closeRequested, and the next Update does the closing. How to play
 * only hides the content, and the close handler given to the tutorial brings content and music
 * back.
 */
#include "ui/popup_title_page.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "core/ui_area.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace {

// The scale of the page on screens taller than 1.8 times their width.
constexpr float kSuperHighDefScale = 0.9f;

}  // namespace

PopupTitlePage::PopupTitlePage() {
    RegisterMessage("StartMusic", [this] { StartMusic(); });
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedHowToPlay", [this] { ButtonPressedHowToPlay(); });
}

void PopupTitlePage::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (titleEffect) titleEffect->SetEnabled(true);
    closeRequested = false;

    ShowObject(howToPlayButton, false);
    if (gameManager) {
        for (int area :
             {UI_AREA_MAIN_GAME, UI_AREA_SET_HOOK, UI_AREA_FIGHT_FISH, UI_AREA_SET_HOOK_RESULTS}) {
            gameManager->ShowUIArea(false, area);
        }
    }
    // A first start goes straight to fishing; how to play is offered from the second.
    const auto& profile = GameManagerScript::profile;
    // A loginCount of 1 leaves the button hidden and 2 shows it; without a profile it stays hidden
    // as well.
    ShowObject(howToPlayButton, profile && profile->loginCount > 1);
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_TITLE_ENTRY);

    if (gameManager && gameManager->IsDeviceSuperHighDef()) {
        ScalePopup(true, kSuperHighDefScale);
    } else {
        ScalePopup(false, 1.0f);
    }
    PopupInitializePost(launch);
}

void PopupTitlePage::StartMusic() {
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_TITLE);
}

void PopupTitlePage::ButtonPressedOk() {
    if (closeRequested || !gameManager) return;
    PlayClickSound();
    gameManager->titlePageDismissed = true;
    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, AUDIO_MUSIC_TITLE);
    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_MAIN_THEME);
    // Only a request: the page is destroyed from Update, not from inside its own button handler.
    // Until then the flag turns away further presses of either button.
    closeRequested = true;
}

void PopupTitlePage::ButtonPressedHowToPlay() {
    // Without the tutorial popup the content would stay hidden with nothing over it.
    if (closeRequested || !gameManager || !gameManager->tutorialPopup ||
        gameManager->tutorialPopup->activeInHierarchy()) {
        return;
    }
    PlayClickSound();
    ShowObject(titleContent, false);
    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, AUDIO_MUSIC_TITLE);
    // The callback holds a handle instead of a bare pointer, so if this page is gone when the
    // tutorial closes, it does nothing.
    engine::Handle<PopupTitlePage> self(this);
    gameManager->StartPopup(gameManager->tutorialPopup, false, TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY,
                            [self](engine::Transform& page) {
                                if (self) self->HowToPlayPageClosed(page);
                            });
}

void PopupTitlePage::HowToPlayPageClosed(engine::Transform& /*page*/) {
    ShowObject(titleContent, true);
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_TITLE);
}

void PopupTitlePage::Update() {
    if (closeRequested) {
        // Lowered before the cleanup, so one request closes the page once.
        closeRequested = false;
        if (titleEffect) titleEffect->SetEnabled(false);
        PopupCleanup();
    }
    GenericPopupScript::Update();
}

void PopupTitlePage::PopupCleanup() {
    // The base cleanup and the rest of Update still run on this object afterwards, so the code
    // relies on Destroy leaving it usable until they return.
    if (isOpen) world().Destroy(&gameObject());
    GenericPopupScript::PopupCleanup();
}
