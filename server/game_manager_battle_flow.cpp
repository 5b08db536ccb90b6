// The battle's life on the game's side: the two polling loops, the ticket callbacks that copy
// replies into the battle record, the refund check and the battle-begun notice.
#include <algorithm>

#include "core/game_manager_script.h"
#include "engine/world.h"
#include "profile/notification_manager.h"
#include "server/battle_record.h"
#include "server/server_script.h"
#include "ui/popup_battle_results_script.h"

namespace {

using enum FishingMessageId;
using enum TicketRetryType;

// Relies on the enum placing the strike and fight states together: a state added between these two
// bounds counts as one of them.
bool IsStrikeOrFight(GAME_STATE state) {
    return state >= GAME_STATE_STRIKE_INIT && state <= GAME_STATE_FIGHT_FISH_RUN;
}

}  // namespace

// Polls for as long as the sequence runs. A battle still to be filled and a running one use
// different callbacks, and only the first can lead to the battle-begun notice. A pass that cannot
// ask just picks a pause and looks again.
engine::Sequence GameManagerScript::BattleInfoLoop() {
    auto& random = world().random();
    co_await engine::WaitSeconds(static_cast<float>(random.Range(110, 160)));
    for (;;) {
        while (IsStrikeOrFight(gameState)) co_await engine::WaitSeconds(5.0f);
        // Both records are fetched again in each pass, after the wait, so no reference to them is
        // carried across a suspension.
        SessionRecord& s = *session;
        const BattleRecord& battle = *currentBattle;
        // Both tickets must be free because both requests are answered through the same
        // messageBattleInfo record.
        const bool idle = s.battleInfoTicket == -1 && s.finalBattleInfoTicket == -1;
        // The callbacks hold this handle and test it before use, as a ticket may finish after the
        // component has gone.
        const auto self = GetComponent<GameManagerScript>();
        float pause = 0.0f;
        if (battle.battleState == BATTLE_STATE_NEEDS_FILLING && idle && mainServer) {
            s.battleInfoTicket = mainServer->ServerQueueRequest(
                FISHING_MESSAGE_ID_GET_BATTLE_INFO, TICKET_RETRY_TYPE_NO_RETRY, 0,
                [self](RequestTicket& t) {
                    if (self) self->BattleInfoNeedsFillingCallback(t);
                });
            pause = IsProductionBuild() ? static_cast<float>(random.Range(40, 60)) : 30.0f;
        } else if (battle.IsRunning(s.GetClock()) && idle && mainServer) {
            s.battleInfoTicket = mainServer->ServerQueueRequest(FISHING_MESSAGE_ID_GET_BATTLE_INFO,
                                                                TICKET_RETRY_TYPE_NO_RETRY, 0,
                                                                [self](RequestTicket& t) {
                                                                    if (self)
                                                                        self->BattleInfoCallback(t);
                                                                });
            const bool quickOrFriend = profile->battleJoined == 1 || profile->battleJoined == 2;
            // In a production build battleJoined 2 waits 30 to 50 seconds and battleJoined 0 waits
            // 120 to 180; other builds wait 30 whatever the kind.
            pause = !IsProductionBuild() ? 30.0f
                    : quickOrFriend      ? static_cast<float>(random.Range(30, 50))
                                         : static_cast<float>(random.Range(120, 180));
        } else {
            pause = IsProductionBuild() ? static_cast<float>(random.Range(90, 120)) : 15.0f;
        }
        co_await engine::WaitSeconds(pause);
    }
}

// Asks the server to close the prior battle, where a priorBattleID of -1 means there is none. A
// new request is queued only while the stored ticket is invalid; a failed one puts the ticket back
// to -1, so a later pass can ask again.
engine::Sequence GameManagerScript::BattleCloserLoop() {
    auto& random = world().random();
    co_await engine::WaitSeconds(15.0f);
    for (;;) {
        if (currentBattle->priorBattleID != -1) {
            while (IsStrikeOrFight(gameState)) co_await engine::WaitSeconds(5.0f);
            SessionRecord& s = *session;
            // The battle may have been paid while the loop waited out a fight.
            if (currentBattle->priorBattleID != -1 && mainServer &&
                mainServer->ServerGetTicketStatus(s.battleCloserTicket) ==
                    TicketStatus::TICKET_STATUS_INVALID_TICKET) {
                const auto self = GetComponent<GameManagerScript>();
                s.battleCloserTicket = mainServer->ServerQueueRequest(
                    FISHING_MESSAGE_ID_SEND_BATTLE_CLOSER, TICKET_RETRY_TYPE_NO_RETRY, 0,
                    [self](RequestTicket& t) {
                        if (self) self->BattleCloserCompleteCallback(t);
                    });
            }
        }
        co_await engine::WaitSeconds(static_cast<float>(random.Range(30, 60)));
    }
}

void GameManagerScript::BattleInfoCallback(RequestTicket& ticket) {
    if (ticket.status == TicketStatus::TICKET_STATUS_READY && mainServer) {
        currentBattle->FillFromBattleReply(mainServer->messageBattleInfo);
    }
    // Cleared after a failure as well as a success: the loop asks only while this is -1, so a
    // ticket left set would stop the polling.
    session->battleInfoTicket = -1;
}

void GameManagerScript::BattleInfoNeedsFillingCallback(RequestTicket& ticket) {
    if (ticket.status == TicketStatus::TICKET_STATUS_READY && mainServer) {
        currentBattle->FillFromBattleReply(mainServer->messageBattleInfo);
        // Has to follow the fill, since the notice goes ahead only if the state is now FILLED.
        ApplyBattleBegunNotice(session->tournamentSecondsLeft);
    }
    session->battleInfoTicket = -1;
}

// A READY reply leaves the ticket set on purpose of the checks elsewhere: BattleInfoLoop and
// CheckForBattleRefund both hold back while it is not -1. A failed one starts a delayed retry.
void GameManagerScript::FinalBattleInfoCallback(RequestTicket& ticket) {
    if (ticket.status == TicketStatus::TICKET_STATUS_READY && mainServer) {
        currentBattle->FillFromBattleReply(mainServer->messageBattleInfo);
        finalInfoRetrySeconds = 0.0f;
        // The server has answered and there is still no filled battle, so the refund becomes due.
        if (currentBattle->battleState == BATTLE_STATE_NO_BATTLE ||
            currentBattle->battleState == BATTLE_STATE_NEEDS_FILLING) {
            battleRefundPending = true;
        }
        return;
    }
    // Asked again until a reply comes, but after a pause that grows (capped), so an unreachable
    // server is not hammered; the ticket id stays set meanwhile, so nothing else asks.
    if (finalInfoRetryWaiting) return;
    // From 0 the doubling gives 0, which the clamp raises to the first pause; further failures
    // wait twice and four times that, up to the last pause. A READY reply sets it back to 0.
    finalInfoRetrySeconds = std::clamp(finalInfoRetrySeconds * 2.0f, kFirstFinalInfoRetrySeconds,
                                       kLastFinalInfoRetrySeconds);
    finalInfoRetryWaiting = true;
    StartSequence(RetryFinalBattleInfo(finalInfoRetrySeconds));
}

engine::Sequence GameManagerScript::RetryFinalBattleInfo(float delaySeconds) {
    co_await engine::WaitSeconds(delaySeconds);
    // Cleared before the new request, or a failure of that request would return early in the
    // callback and no further retry would be started.
    finalInfoRetryWaiting = false;
    // Settled meanwhile (the battle began, or was paid): nothing to ask.
    if (session->finalBattleInfoTicket == -1 || battleRefundPending ||
        currentBattle->battleState != BATTLE_STATE_NEEDS_FILLING) {
        co_return;
    }
    RequestFinalBattleInfo(TICKET_RETRY_TYPE_RETRY_X_TIMES, 1);
}

// Shared by the refund check and the retry. The new ticket id replaces the old one; without a
// server the old id stays.
void GameManagerScript::RequestFinalBattleInfo(TicketRetryType retryType, std::int32_t retryCount) {
    if (!mainServer) return;
    const auto self = GetComponent<GameManagerScript>();
    session->finalBattleInfoTicket = mainServer->ServerQueueRequest(
        FISHING_MESSAGE_ID_GET_BATTLE_INFO, retryType, retryCount, [self](RequestTicket& t) {
            if (self) self->FinalBattleInfoCallback(t);
        });
}

// On success the ticket stays set, which together with the pending flag marks the results as
// waiting to be shown. On failure it is freed for the closer loop.
void GameManagerScript::BattleCloserCompleteCallback(RequestTicket& ticket) {
    if (ticket.status == TicketStatus::TICKET_STATUS_READY && mainServer) {
        currentBattle->FillFromCloserReply(mainServer->messageBattleCloser);
        battleResultsPending = true;
        return;
    }
    session->battleCloserTicket = -1;
}

// Returns false even when it sends the request, because the answer comes later:
// FinalBattleInfoCallback is what sets battleRefundPending.
bool GameManagerScript::CheckForBattleRefund() {
    const BattleRecord& battle = *currentBattle;
    const SessionRecord& s = *session;
    // The start must be strictly past: with startTime 1000 a clock of 1000 does not ask, 1001
    // does. A prior battle still to be closed also holds the check back.
    if (gameState != GAME_STATE_FISHING_RUN || battle.battleState != BATTLE_STATE_NEEDS_FILLING ||
        !(battle.startTime < s.GetClock()) || battle.priorBattleID != -1 ||
        s.finalBattleInfoTicket != -1 || battleRefundPending ||
        PopupBattleResultsScript::resultsPopupOpen) {
        return false;
    }
    RequestFinalBattleInfo(TICKET_RETRY_TYPE_NO_RETRY, 1);
    return false;
}

void GameManagerScript::ApplyBattleBegunNotice(std::int64_t leadSeconds) {
    const BattleRecord& battle = *currentBattle;
    // Returning here leaves battleNoticeShown untouched, so a later reply that fills the battle
    // can still give the notice.
    if (battle.battleState != BATTLE_STATE_FILLED || !profile) return;
    PlayerProfile& p = *profile;
    // With live contest 40 and a battle in contest 41 the notice may be scheduled; with both at 41
    // it is not.
    const bool laterTournament = liveContestID < battle.battleContestID;
    if (p.battleNoticeShown == 0 && laterTournament && p.battleJoined == 0 &&
        (GameSettings().notificationFlags & NOTIFICATION_FLAG_BATTLE_BEGUN_ON) != 0 &&
        notificationManager) {
        notificationManager->ScheduleLocalNotification(NOTIFICATION_TYPE_BATTLE, productTitle,
                                                       "Your Battle Has Begun!",
                                                       battleNoticeLeadSeconds + leadSeconds);
    }
    // Marked even when no notification was scheduled, so a battle passed over once is not
    // announced by a later call.
    p.battleNoticeShown = 1;
    SaveUserID();
}
