/*
 * Shows the totals of a finished tournament, starts the player's next trip and holds the page
 * until the statistics upload is through. PopupInitialize copies the old totals into the texts,
 * then resets the profile and asks for the upload, which may therefore be done before the player
 * reacts. ButtonPressedNext only raises closing; from then on Update polls the session's
 * statsUploadResult and closes on 1.
 */
#include "ui/popup_fishing_trip_complete_script.h"

#include <memory>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "engine/hidden_string.h"
#include "profile/player_profile.h"

PopupFishingTripCompleteScript::PopupFishingTripCompleteScript() {
    RegisterMessage("ButtonPressedNext", [this] { ButtonPressedNext(); });
}

void PopupFishingTripCompleteScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    // The profile still describes the finished tournament: it rolls over after this opens.
    if (profile) {
        SetText(countText, std::to_string(profile->todaysBassCount));
        SetText(weightText, GameManagerScript::OuncesToString(profile->todaysOunces, true));
        SetText(tournamentText, engine::HiddenString("Tournament: ").Reveal() +
                                    std::to_string(profile->currentContestID));
    }
    closing = false;
    ShowFishingScreen(false);
    ShowObject(nextButtonObject, true);
    ShowObject(waitingIndicator, false);

    if (profile) {
        // This must stay below the texts: StartNewDay clears today's catch, and the page would
        // otherwise show the new trip's totals.
        profile->StartNewDay();
        if (gameManager) gameManager->GetAchievements().ResetContestProgressIfIncomplete(*profile);
        profile->catchemRewardsLevel = 0;
    }
    SetText(messageText, engine::HiddenString("Tournament Results are on the Way!").Reveal());
    if (GameManagerScript::session) {
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }

    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupFishingTripCompleteScript::ButtonPressedNext() {
    if (closing) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closing = true;
}

void PopupFishingTripCompleteScript::Update() {
    if (isOpen && closing) {
        ShowObject(nextButtonObject, false);
        const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
        // Without a session the result counts as 1 and the page closes at once. It also means that
        // session cannot be null in the -1 branch, which calls it.
        const int state = session ? session->statsUploadResult : 1;
        if (state == -1) {
            ShowObject(waitingIndicator, true);
            session->RequestStatsUpload(false, false, false, false);
        } else if (state == 0) {
            ShowObject(waitingIndicator, true);
        } else if (state == 1) {
            // Brings back the fishing screen that PopupInitialize hid, so every way of closing
            // this page needs it.
            ShowFishingScreen(true);
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}
