/*
 * Settles a finished battle in two stages. Opening the popup decides the outcome, works out the
 * reward, fills the page and resets the battle part of the profile, but pays nothing. OK pays the
 * reward, resets the battle record and requests a statistics upload; Update then repeats failed
 * uploads and closes the popup once one has succeeded. The outcome and reward are kept in members
 * because the data they came from is reset along the way.
 */
#include "ui/popup_battle_results_script.h"

#include <algorithm>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "profile/notification_manager.h"
#include "server/battle_record.h"

namespace {

// Quick battles refunded in a row before the 24-hour battles are suggested.
constexpr int kUnfilledQuickBattlesBeforeHint = 2;

std::string Weight(std::int32_t ounces) {
    return GameManagerScript::OuncesToString(ounces, true);
}

const char* OutcomeName(BATTLE_OUTCOME outcome) {
    switch (outcome) {
        case BATTLE_OUTCOME_WON:
            return "won";
        case BATTLE_OUTCOME_LOST:
            return "lost";
        case BATTLE_OUTCOME_TIE:
            return "tie";
        case BATTLE_OUTCOME_REFUND:
            return "refund";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace

BATTLE_OUTCOME DecideBattleOutcome(const BattleRecord& battle, std::int64_t clock) {
    // All three conditions must hold. A start time equal to the clock is not yet past, and a
    // battle with a prior id is decided by weight even if it still needs filling.
    if (battle.battleState == BATTLE_STATE_NEEDS_FILLING && battle.startTime < clock &&
        battle.priorBattleID == -1) {
        return BATTLE_OUTCOME_REFUND;
    }
    // The heavier side wins: 80 ounces against 64 is a win, and equal weights, 0 to 0 included,
    // are a tie.
    if (battle.opponentOunces < battle.ownOunces) return BATTLE_OUTCOME_WON;
    if (battle.ownOunces < battle.opponentOunces) return BATTLE_OUTCOME_LOST;
    return BATTLE_OUTCOME_TIE;
}

std::int32_t BattleReward(BATTLE_OUTCOME outcome, std::int32_t entryCost, std::int32_t entryPaid) {
    // With an entry of 50 a win pays 100 and a tie 50, while a refund ignores that figure: an
    // entryPaid of 0 returns 0. A negative cost is first raised to 0.
    entryCost = std::max(entryCost, 0);
    switch (outcome) {
        case BATTLE_OUTCOME_WON:
            return 2 * entryCost;
        case BATTLE_OUTCOME_TIE:
            return entryCost;
        case BATTLE_OUTCOME_REFUND:
            return std::max(entryPaid, 0);
        default:
            return 0;
    }
}

PopupBattleResultsScript::PopupBattleResultsScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

void PopupBattleResultsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    resultsPopupOpen = true;
    waitingForUpload = false;
    paid = false;
    ShowObject(okButton, true);
    ShowObject(waitingIndicator, false);
    ShowObject(winBadge, false);
    ShowObject(prizeImage, false);
    // Stays 0 when the profile, session or battle is missing, so OK then adds nothing.
    rewardOrbs = 0;

    GameManagerScript* manager = gameManager.get();
    const auto& profile = GameManagerScript::profile;
    const auto& session = GameManagerScript::session;
    const auto& battle = GameManagerScript::currentBattle;
    if (manager) {
        manager->ShowSideArea(false);
        manager->ShowBottomArea(false);
        ShowObject(manager->fishingHud, false);
    }
    if (profile && session && battle) {
        // The texts are filled before ShowOutcome runs, since for a refund it replaces the title,
        // whose prior id would read -1, and blanks the opponent and both weights.
        SetText(titleText, engine::HiddenString("BATTLE RESULTS #").Reveal() +
                               std::to_string(battle->priorBattleID));
        SetText(playerNameText, profile->nickname);
        SetText(playerWeightText, Weight(battle->ownOunces));
        SetText(opponentWeightText, Weight(battle->opponentOunces));
        SetText(opponentNameText, battle->opponentNickname);
        // Kept for ButtonPressedOk and FinishAfterUpload, which run after the battle data has been
        // reset.
        battleOutcome = DecideBattleOutcome(*battle, session->GetClock());
        if (manager) manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
        ShowOutcome(session->GetBattleEntryOrbs());
        // A refunded battle never ended, so it has no prior id: its own id names it.
        const std::int32_t id =
            battle->priorBattleID != -1 ? battle->priorBattleID : battle->battleID;
        Trace("battle result", {{"id", std::to_string(id)},
                                {"outcome", OutcomeName(battleOutcome)},
                                {"own_oz", std::to_string(battle->ownOunces)},
                                {"opponent_oz", std::to_string(battle->opponentOunces)},
                                {"prize", std::to_string(rewardOrbs)}});
        // The result is on screen now, so the notice that PopupBattleBeginsScript schedules for
        // these battles is no longer needed.
        if (profile->battleJoined == 0 && manager && manager->notificationManager) {
            manager->notificationManager->CancelLocalNotification(NOTIFICATION_TYPE_BATTLE);
        }
    }
    if (manager) manager->PostponedBonusRoundCheck();
    if (profile) {
        // Must come after ShowOutcome and the check above, which still read battleEntryPaid and
        // battleJoined from the profile.
        profile->ResetBattle();
        if (manager) manager->SaveUserID();
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupBattleResultsScript::ShowOutcome(std::int32_t entryCost) {
    // Relies on the caller having checked the profile and the current battle; neither is tested
    // again here.
    PlayerProfile& profile = *GameManagerScript::profile;
    rewardOrbs = BattleReward(battleOutcome, entryCost, profile.battleEntryPaid);
    const std::string prize = engine::HiddenString("Prize: Orbs x").Reveal();
    SetText(footerText, engine::HiddenString("Battle again from the battle page!").Reveal());
    // Every outcome but a loss shows the line, even a refund of a free entry, which reads 0.
    ShowObject(prizeLine, battleOutcome != BATTLE_OUTCOME_LOST);
    SetText(prizeLineText, prize + std::to_string(rewardOrbs));
    // The default also serves a tie and a refund; only a win changes it. FinishAfterUpload picks
    // the track to stop by the same split.
    AUDIO_MUSIC music = AUDIO_MUSIC_BATTLE_LOST;
    switch (battleOutcome) {
        case BATTLE_OUTCOME_WON:
            ShowObject(winBadge, true);
            ShowObject(prizeImage, true);
            SetText(outcomeText, engine::HiddenString("YOU WON!").Reveal());
            unfilledQuickBattles = 0;
            music = AUDIO_MUSIC_BATTLE_WON;
            break;
        case BATTLE_OUTCOME_LOST:
            SetText(outcomeText, GameManagerScript::currentBattle->opponentNickname +
                                     engine::HiddenString(" won this one").Reveal());
            unfilledQuickBattles = 0;
            break;
        case BATTLE_OUTCOME_TIE:
            SetText(outcomeText, engine::HiddenString("IT'S A TIE!").Reveal());
            unfilledQuickBattles = 0;
            break;
        case BATTLE_OUTCOME_REFUND:
            SetText(titleText, engine::HiddenString("NO OPPONENT FOUND").Reveal());
            SetText(outcomeText, engine::HiddenString("Your entry is returned").Reveal());
            SetText(playerWeightText, "");
            SetText(opponentNameText, "---");
            SetText(opponentWeightText, "");
            // Only battles with battleJoined 1 count, as && skips the increment for others. The
            // first and second refunds give 1 and 2; the third gives 3, which is over the limit,
            // so the hint is requested and the count starts again from 0. Any other outcome also
            // clears it.
            if (profile.battleJoined == 1 &&
                ++unfilledQuickBattles > kUnfilledQuickBattlesBeforeHint) {
                if (gameManager) gameManager->unfilledBattlesPending = true;
                unfilledQuickBattles = 0;
            }
            break;
    }
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, music);
}

void PopupBattleResultsScript::ButtonPressedOk() {
    // Paid once, whatever presses follow before the upload is through.
    if (!isOpen || paid) return;
    paid = true;
    PlayClickSound();
    const auto& profile = GameManagerScript::profile;
    // A tie or refund is paid as well as a win; a loss skips both the sound and the balance.
    if (battleOutcome != BATTLE_OUTCOME_LOST && profile) {
        if (gameManager) gameManager->PlaySound(AUDIO_CLIP_COINS_00);
        profile->SetOrbs(profile->GetOrbs() + rewardOrbs);
    }
    Trace("battle",
          {{"paid", std::to_string(battleOutcome != BATTLE_OUTCOME_LOST ? rewardOrbs : 0)},
           {"orbs", profile ? std::to_string(profile->GetOrbs()) : std::string("?")}});
    // Comes after the payment, which uses only battleOutcome and rewardOrbs and so does not depend
    // on the record.
    if (GameManagerScript::currentBattle) GameManagerScript::currentBattle->Reset();
    if (gameManager) gameManager->battleCompleteShown = false;
    if (GameManagerScript::session) {
        // Requested after the orbs are added and the record is reset, so both changes are made
        // before the upload is asked for.
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
    // The button gives way to the waiting indicator until Update sees the upload through.
    ShowObject(okButton, false);
    ShowObject(waitingIndicator, true);
    waitingForUpload = true;
}

void PopupBattleResultsScript::Update() {
    if (isOpen && waitingForUpload) {
        const auto& session = GameManagerScript::session;
        // Without a session no upload can report back, so the popup closes rather than wait
        // forever.
        if (!session) {
            FinishAfterUpload();
        } else if (session->statsUploadResult == 1) {
            FinishAfterUpload();
        } else if (session->statsUploadResult == -1) {
            // A failed upload is requested again, with no limit on the tries; any result other
            // than 1 or -1 just keeps waiting.
            session->RequestStatsUpload(false, false, false, false);
        }
    }
    GenericPopupScript::Update();
}

void PopupBattleResultsScript::FinishAfterUpload() {
    // Cleared first, so Update does not come here again for this opening.
    waitingForUpload = false;
    if (const auto& session = GameManagerScript::session) {
        session->battleCloserTicket = -1;
        session->finalBattleInfoTicket = -1;
    }
    if (GameManagerScript* manager = gameManager.get()) {
        // The result music is stopped before the main theme, paused in PopupInitialize, resumes.
        manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, battleOutcome == BATTLE_OUTCOME_WON
                                                           ? AUDIO_MUSIC_BATTLE_WON
                                                           : AUDIO_MUSIC_BATTLE_LOST);
        manager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
        manager->ShowSideArea(true);
        manager->ShowBottomArea(true);
        ShowObject(manager->fishingHud, true);
    }
    PopupCleanup();
}

void PopupBattleResultsScript::PopupCleanup() {
    // Lowered here and not in FinishAfterUpload, so that any close that goes through PopupCleanup
    // lets the refund check ask again.
    resultsPopupOpen = false;
    if (gameManager) gameManager->battleBeginsShown = false;
    GenericPopupScript::PopupCleanup();
}
