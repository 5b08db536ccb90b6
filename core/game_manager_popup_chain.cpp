// The popup-check chain: which pending popup opens next, at most one a frame.
#include <algorithm>

#include "core/game_manager_script.h"
#include "engine/platform/analytics.h"
#include "engine/scene_object.h"
#include "ui/exciter_type.h"

// Walks a fixed list of popup links and stops at the first one that answers true, so a link's
// place in the list is its priority. A link tests its own request and the state it needs, uses the
// request up and hands the popup to StartPopup. A skipped link keeps its request for a later call.
// True makes the state machine wait this frame; false lets it run on.
bool GameManagerScript::CheckPendingPopups() {
    // Until the title page's OK, nothing else may open.
    if (!titlePageDismissed) {
        // titlePageDismissed is not set here, so this branch is taken on each call until other
        // code sets it. The repeats are harmless because StartPopup returns at once for a popup
        // that is already active.
        StartPopup(titlePagePopup, true, -1);
        return true;
    }
    // The || stops at the first true: with a gift and a what's-new notice both due, this call
    // opens the gift and leaves the notice for a later one.
    if (CheckOpenGiftPopup() || CheckWhatsNewPopup() || CheckServerMessagePopup() ||
        CheckSystemZoomNotice() || CheckServerForcedPopup() || CheckStartupLakesPopup() ||
        LongAbsenceCheck()) {
        return true;
    }
    if (pendingTalentsPopup) {
        // This branch ends the call before the links below are asked. Clearing the flag lets the
        // next call get past it.
        pendingTalentsPopup = false;
        StartPopup(talentUpgradesPopup, false, -1, NoCloseHandler());
        // The talents popup lets the state machine run on in this frame.
        return false;
    }
    if (CheckLevelUpPopup() || PopupCheckForBonusRound() || CheckOnFirePopup() ||
        CheckFishFrenzyPopup() || CheckFirstFishTodayPopup() || CheckLakeUnlockedPopup() ||
        TutorialCheck() || CheckDailyGiftPopup()) {
        return true;
    }
    if (PopupCheckCatchemReward() || PopupCheckFishingTripComplete() ||
        CheckContestResultsPopup() || PopupCheckForBattleBegins() ||
        PopupCheckForBattleComplete() || PopupCheckForBattleResults() ||
        PopupCheckForBattleRefund() || PopupCheckTalentUpgradeComplete() ||
        CheckHeartsRefilledPopup() || PopupCheckForWatchedAdForOrbs()) {
        return true;
    }
    // The rate prompt never holds the chain up.
    CheckRatePrompt();
    if (PopupCheckAchievementComplete() || PendingProTipCheck()) return true;
    // Last in line: a quit request stays set until a call in which nothing above has returned
    // first.
    return CheckQuitGamePopup();
}

bool GameManagerScript::CheckOpenGiftPopup() {
    if (!pendingOpenGiftPopup) return false;
    pendingOpenGiftPopup = false;
    StartPopup(giftPopup, false, 2);
    return true;
}

bool GameManagerScript::CheckWhatsNewPopup() {
    // Below 0 is a profile that never saw a notice (wake-up marks it up to date).
    if (!profile || profile->whatsNewSeen < 0 ||
        profile->whatsNewSeen >= PlayerProfile::kWhatsNewLatest) {
        return false;
    }
    // The marker jumps straight to the latest value, however far behind it was, so one notice
    // covers everything missed. The next call finds the two equal and answers false.
    profile->whatsNewSeen = PlayerProfile::kWhatsNewLatest;
    StartPopup(tutorialPopup, false, TUTORIAL_TYPE_SHOW_WHATS_NEW);
    return true;
}

bool GameManagerScript::CheckServerMessagePopup() {
    // Before the settings have arrived nothing is marked as shown, so the question is simply asked
    // again on later calls.
    if (serverMessageShown || !session || !session->settingsReceived) return false;
    // A single blank is the server's "no message"; an empty text has nothing to show either.
    const std::string& text = session->serverMessageText;
    if (text.empty() || text == " ") return false;
    StartPopup(serverMessagePopup, false, -1);
    // Set only after a real text: a blank message leaves the check open for a text that arrives
    // later.
    serverMessageShown = true;
    return true;
}

bool GameManagerScript::CheckServerForcedPopup() {
    if (gameState != GAME_STATE_FISHING_RUN || !mainServer) return false;
    // A reference, so the reset below writes into the server component's own record; the value is
    // copied first because the switch still needs it.
    std::int32_t& forced = mainServer->messagePlayerData.forcedPopup;
    const std::int32_t value = forced;
    // Whatever the server asked for is asked once: an unknown value is dropped like a known one.
    forced = static_cast<std::int32_t>(ForcePopup::FORCE_POPUP_NONE);
    switch (static_cast<ForcePopup>(value)) {
        case ForcePopup::FORCE_POPUP_BATTLE:
            GotoFullBattlePage();
            return true;
        case ForcePopup::FORCE_POPUP_GEAR:
            PlaySound(AUDIO_CLIP_HIT_02);
            StartPopup(buyGearPopup, false, 0);
            return true;
        case ForcePopup::FORCE_POPUP_DAILY_GIFT_AND_MOVIE:
            PlaySound(AUDIO_CLIP_HIT_02);
            StartPopup(orbsStorePopup, true, 1);
            return true;
        default:
            return false;
    }
}

bool GameManagerScript::CheckSystemZoomNotice() {
    // systemZoomEnabled is class-wide, but the shown mark belongs to this manager, so each manager
    // gives the notice and its analytics event at most once while the mark stands.
    if (!systemZoomEnabled || zoomNoticeShown) return false;
    if (platform_.analytics) {
        platform_.analytics->SendEvent("ANDROID_Magnification",
                                       {{"enabled", engine::AnalyticsValue(std::int64_t{1})}});
    }
    StartPopup(tutorialPopup, false, TUTORIAL_TYPE_SYSTEM_ZOOM_ENABLED);
    zoomNoticeShown = true;
    return true;
}

bool GameManagerScript::CheckStartupLakesPopup() {
    if (gameState != GAME_STATE_FISHING_RUN || !startupLakesCheck) return false;
    // Used up before the level test: with the default startupLakesLevel of 4, a level 3 player is
    // turned away here, and reaching level 4 later does not reopen the question.
    startupLakesCheck = false;
    if (!profile || profile->curLevel < startupLakesLevel) return false;
    lakesOpenedAtStartup = true;
    StartPopup(lakesPopup, false, BoundLakeIndex(profile->currentLake));
    return true;
}

bool GameManagerScript::CheckLevelUpPopup() {
    if (gameState != GAME_STATE_FISHING_RUN || levelUpPending != 1 || !profile) return false;
    // Cleared before the level is raised, so one mark is worth one level: 4 becomes 5, and the
    // next call stops at the guard above.
    levelUpPending = 0;
    profile->curLevel += 1;
    // The new level is the server's to keep from now on, whether or not the popup is seen out.
    if (session) session->RequestStatsUpload(false, false, false, false);
    StartPopup(levelUpPopup, false, -1);
    return true;
}

bool GameManagerScript::CheckOnFirePopup() {
    if (gameState != GAME_STATE_FISHING_RUN || !pendingOnFirePopup) return false;
    pendingOnFirePopup = false;
    // CheckFishFrenzyPopup opens the same exciterPopup; only the param tells the two apart. With
    // both pending, this one goes first and the frenzy flag waits.
    StartPopup(exciterPopup, false, EXCITER_TYPE_ON_FIRE);
    return true;
}

bool GameManagerScript::CheckFishFrenzyPopup() {
    if (gameState != GAME_STATE_FISHING_RUN || !pendingFrenzyPopup) return false;
    pendingFrenzyPopup = false;
    StartPopup(exciterPopup, false, EXCITER_TYPE_FISH_FRENZY);
    return true;
}

bool GameManagerScript::CheckFirstFishTodayPopup() {
    if (gameState != GAME_STATE_FISHING_RUN || !pendingFirstFishTodayPopup) return false;
    pendingFirstFishTodayPopup = false;
    StartPopup(firstFishTodayPopup, false, 0);
    return true;
}

bool GameManagerScript::CheckLakeUnlockedPopup() {
    if (!pendingLakeUnlockedPopup) return false;
    pendingLakeUnlockedPopup = false;
    // The popup may close after this manager has gone, so the handler keeps a handle it can test
    // instead of a bare this.
    engine::Handle<GameManagerScript> self(this);
    StartPopup(lakeUnlockedPopup, false, -1, [self](engine::Transform& popup) {
        if (self) self->OnLakeUnlockedPopupClosed(popup);
    });
    return true;
}

bool GameManagerScript::CheckContestResultsPopup() {
    if (gameState != GAME_STATE_FISHING_RUN || !mainServer || !session) return false;
    switch (mainServer->GetTicketStatus(session->contestResultsTicketID)) {
        case TicketStatus::TICKET_STATUS_NO_DATA:
            // The server has nothing for the oldest contest: stop asking about it.
            if (profile && !profile->previousContests.empty()) {
                // The oldest contest sits at the front; the test for empty matters because erasing
                // begin() of an empty vector is undefined.
                profile->previousContests.erase(profile->previousContests.begin());
            }
            // Without this the next call would look up the same ticket and could drop the next
            // contest too.
            session->contestResultsTicketID = -1;
            return false;
        case TicketStatus::TICKET_STATUS_READY:
            StartPopup(contestResultsPopup, false, 0);
            return true;
        default:
            return false;
    }
}

bool GameManagerScript::CheckHeartsRefilledPopup() {
    if (!pendingHeartsRefilledPopup) return false;
    pendingHeartsRefilledPopup = false;
    StartPopup(heartsReplenishedPopup, false, 0);
    return true;
}

bool GameManagerScript::CheckQuitGamePopup() {
    if (!pendingQuitPopup) return false;
    pendingQuitPopup = false;
    StartPopup(quitGamePopup, false, 0);
    return true;
}

void GameManagerScript::OnLakeUnlockedPopupClosed(engine::Transform& /*popup*/) {
    lakeUnlockedPopupClosed = true;
}

// Puts the camera back at the local position Awake recorded in the session. Both are tested
// because either can be empty.
void GameManagerScript::RestoreCameraPosition(engine::Transform& /*popup*/) {
    if (!mainCamera || !session) return;
    mainCamera->transform().SetLocalPosition(session->cameraRestPosition);
}

void GameManagerScript::HideObjectOfTarget(engine::Transform& target) {
    target.gameObject().SetActive(false);
}
