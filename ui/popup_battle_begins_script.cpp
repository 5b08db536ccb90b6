/*
 * Runs the announcement from opening to closing. PopupInitialize hides the side, bottom and header
 * areas, pauses the main theme and fills in the names; the popup's animation then drives the rest
 * through messages registered by name in the constructor. The sound messages just play a clip,
 * while the completion message raises closeRequested. Update acts on that flag: it brings the
 * areas back, may schedule a local notification and calls PopupCleanup, which resumes the music.
 */
#include "ui/popup_battle_begins_script.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "profile/notification_manager.h"
#include "server/battle_record.h"
#include "server/game_settings_reply.h"

PopupBattleBeginsScript::PopupBattleBeginsScript() {
    RegisterMessage("PlayBattleBeginSound", [this] { PlayBattleBeginSound(); });
    RegisterMessage("PlayHitSound", [this] { PlayHitSound(); });
    RegisterMessage("PlayBattleEndSound", [this] { PlayBattleEndSound(); });
    RegisterMessage("PlayEnteredTournamentBeginSound",
                    [this] { PlayEnteredTournamentBeginSound(); });
    RegisterMessage("AnimationCompleteEvent", [this] { AnimationCompleteEvent(); });
}

void PopupBattleBeginsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    GameManagerScript* manager = gameManager.get();
    if (manager) {
        manager->ShowSideArea(false);
        manager->ShowBottomArea(false);
        manager->ShowHeaderArea(false);
        manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    }
    const auto& profile = GameManagerScript::profile;
    if (profile) SetText(playerNameText, profile->nickname);
    closeRequested = false;
    if (beginsMode == 1) {
        // A total of 1 hides the object and 2 shows it; without a profile it is hidden too. This
        // mode leaves opponentNameText as it is.
        ShowObject(extraObject, profile && profile->totalBassCount > 1);
    } else if (GameManagerScript::currentBattle) {
        SetText(opponentNameText, GameManagerScript::currentBattle->opponentNickname);
    }
    // No scale-in: the animation shows the popup.
    PopupInitializePost(launch);
}

void PopupBattleBeginsScript::Update() {
    if (isOpen && closeRequested) {
        closeRequested = false;
        GameManagerScript* manager = gameManager.get();
        const auto& profile = GameManagerScript::profile;
        if (manager) {
            manager->ShowSideArea(true);
            manager->ShowBottomArea(true);
            manager->ShowHeaderArea(true);
        }
        // The time passed is the lead plus what is left of the session's tournament: a lead of 30
        // and 600 seconds left give 630. PopupBattleResultsScript cancels this same notification
        // type when it shows the result of a battle with battleJoined 0.
        if (beginsMode == 0 && manager && profile && profile->battleJoined == 0 &&
            (manager->GameSettings().notificationFlags & NOTIFICATION_FLAG_BATTLE_ENDED_ON) != 0 &&
            manager->notificationManager && GameManagerScript::session) {
            manager->notificationManager->ScheduleLocalNotification(
                NOTIFICATION_TYPE_BATTLE, GameManagerScript::productTitle, "Your Battle Has Ended!",
                GameManagerScript::battleNoticeLeadSeconds +
                    GameManagerScript::session->tournamentSecondsLeft);
        }
        PopupCleanup();
    }
    GenericPopupScript::Update();
}

void PopupBattleBeginsScript::PopupCleanup() {
    // Pairs with the pause in PopupInitialize; without it the main theme would stay paused after
    // the popup.
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
    ShowObject(extraObject, false);
    GenericPopupScript::PopupCleanup();
}

void PopupBattleBeginsScript::PlayBattleBeginSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BEGIN_BATTLE);
}
void PopupBattleBeginsScript::PlayHitSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_HIT_04);
}
void PopupBattleBeginsScript::PlayBattleEndSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_END_BATTLE);
}
void PopupBattleBeginsScript::PlayEnteredTournamentBeginSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_ENTERED_TOURNAMENT);
}
void PopupBattleBeginsScript::AnimationCompleteEvent() {
    // Only raises the flag, so the popup is taken down from Update and not from inside the
    // animation's callback.
    closeRequested = true;
}
