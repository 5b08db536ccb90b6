/*
 * Completes the talent upgrade noted in the profile as soon as the popup opens: the level goes up,
 * the running upgrade is cleared and the result is sent to the server. Update then holds the
 * player on a waiting sign until the upload succeeds, and only then offers the OK button.
 * PopupInitialize pauses the main theme and blurs the background, and the closing step in Update
 * undoes both.
 */
#include "ui/popup_talent_upgrade_complete_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "fishing/image_array_script.h"
#include "profile/notification_manager.h"
#include "profile/talent_catalog.h"
#include "profile/talent_notification.h"
#include "ui/popup_tutorial_main.h"
#include "ui/talent_texts.h"
#include "ui/tutorial_access.h"

PopupTalentUpgradeCompleteScript::PopupTalentUpgradeCompleteScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

void PopupTalentUpgradeCompleteScript::Awake() {
    GenericPopupScript::Awake();
    if (!talentIcon) talentIcon = gameObject().GetComponentInChildren<ImageArrayScript>(true);
}

void PopupTalentUpgradeCompleteScript::PopupInitialize(const engine::MessageArg& launch) {
    PlayerProfile* profile = GameManagerScript::profile.get();
    // Read before the upgrade is cleared further down; the picture, the level, the texts and the
    // reminder all depend on it.
    const int t = profile ? profile->currentTalentUpgrade : TALENT_TYPE_NONE;
    const int old = profile ? profile->GetTalentLevel(t) : 0;
    GenericPopupScript::PopupInitialize(launch);
    if (gameManager) {
        // A tutorial still open is closed first, so it does not stand along with this popup.
        if (PopupTutorialMain* tutorial = OpenTutorialPopup(*gameManager)) tutorial->PopupCleanup();
    }
    closing = false;
    // Must be read before talentTutorialShown is set to true below, or the tutorial would never
    // follow.
    openTutorialOnClose = profile && !profile->talentTutorialShown;

    const TalentDefinition* talent =
        gameManager ? FindTalent(gameManager->talentTable, t) : nullptr;
    const std::string name = talent ? talent->displayName : std::string();
    if (gameManager && GameManagerScript::IsProductionBuild() &&
        gameManager->platform().analytics && talent) {
        gameManager->platform().analytics->SendEvent(
            engine::HiddenString("TALENT_UpgradeComplete").Reveal(),
            {{engine::HiddenString("Talent").Reveal(), engine::AnalyticsValue(name)},
             {engine::HiddenString("Level").Reveal(),
              engine::AnalyticsValue(static_cast<std::int64_t>(old))}});
    }
    // A talent already at its maximum (a stale upgrade) keeps its level; the upgrade still ends.
    if (profile && gameManager) profile->SetTalentLevel(gameManager->talentTable, t, old + 1);
    // Read back instead of taken as old + 1, so the text shows the stored level: 3 becomes 4, but
    // a talent at its maximum shows that maximum.
    const int level = profile ? profile->GetTalentLevel(t) : 0;
    if (t != TALENT_TYPE_NONE && talentIcon) talentIcon->imageIndex = t;
    if (levelText) levelText->SetText(TalentLevelText(level));
    if (nameText) nameText->SetText(name + engine::HiddenString(" Upgraded!").Reveal());

    if (gameManager) {
        // Paused, not stopped, so that the theme can be resumed at closing.
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_TALENT_UPGRADE_COMPLETE);
        // The first Hearty Fisherman level takes minutes and never had a reminder to cancel.
        const bool firstHeartyLevel = t == TALENT_TYPE_HEARTY_FISHERMAN && level < 2;
        // The level is already the raised one here, so below 2 means the step from 0 to 1 has just
        // ended.
        if (!firstHeartyLevel) {
            CancelTalentUpgradeNotification(gameManager->notificationManager.get());
        }
    }
    if (profile) {
        // Cleared only after the level is raised; a later opening then finds no upgrade to apply
        // again.
        profile->currentTalentUpgrade = TALENT_TYPE_NONE;
        profile->talentTutorialShown = true;
    }
    if (GameManagerScript::session) {
        // Asked for after the profile changes, so that the upload can carry the new level.
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }

    ShowObject(okGroup, false);
    ShowObject(waitingIndicator, true);
    if (gameManager) gameManager->BlurBackground();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupTalentUpgradeCompleteScript::Update() {
    SessionRecord* session = GameManagerScript::session.get();
    if (isOpen && gameManager && session) {
        // The new level is the server's before the player may leave.
        if (session->statsUploadResult == 1) {
            ShowObject(okGroup, true);
            ShowObject(waitingIndicator, false);
        } else if (session->statsUploadResult == -1) {
            // A failed upload is asked for again, and the waiting sign stays. With any result
            // other than 1 or -1 this step just waits.
            session->RequestStatsUpload(false, false, false, false);
        }
        if (closing) {
            // Cleared at once, so the music, the tutorial and the cleanup are handled once per
            // press.
            closing = false;
            gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
            gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_TALENT_UPGRADE_COMPLETE);
            // Goes by the value kept at opening, since the profile's own flag is already true by
            // now.
            if (openTutorialOnClose) {
                gameManager->StartPopup(gameManager->tutorialPopup, true,
                                        TUTORIAL_TYPE_UPGRADE_TALENT_POST);
            }
            gameManager->UnBlurBackground();
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

void PopupTalentUpgradeCompleteScript::ButtonPressedOk() {
    // A second press before the next frame neither clicks nor closes again.
    if (closing) return;
    PlayClickSound();
    closing = true;
}
