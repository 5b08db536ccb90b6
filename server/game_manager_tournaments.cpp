// The game manager's side of the daily tournament: the trip's roll-over to the live tournament,
// and the two loops that close the player's finished tournaments and fetch their results.
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/world.h"
#include "server/server_script.h"

namespace {
using enum TicketStatus;
}  // namespace

bool GameManagerScript::PopupCheckFishingTripComplete() {
    if (gameState != GAME_STATE_FISHING_RUN || !profile) return false;
    bool opened = false;
    // The profile still describes the finished tournament while the summary opens.
    if (profile->currentContestID != 0 && profile->currentContestID != liveContestID &&
        profile->todaysBassCount >= 1) {
        StartPopup(fishingTripCompletePopup, false, -1, NoCloseHandler());
        opened = true;
    }
    if (profile->currentContestID != liveContestID) profile->currentContestID = liveContestID;
    return opened;
}

float GameManagerScript::ContestLoopWait(int low, int high) {
    return static_cast<float>(world().random().Range(low, high + 1));
}

bool GameManagerScript::ContestResultsDue() const {
    if (!profile || !mainServer || !session || profile->previousContests.empty()) return false;
    const std::int64_t oldest = profile->previousContests.front();
    // A ready result waits for its popup; asking again would only overwrite it.
    return oldest != liveContestID && liveContestID != 0 && oldest != 0 &&
           !contestResultsPending &&
           mainServer->ServerGetTicketStatus(session->contestResultsTicketID) !=
               TICKET_STATUS_READY;
}

bool GameManagerScript::ContestCloserDue() const {
    if (!profile || !mainServer || !session || profile->previousContests.empty()) return false;
    const std::int64_t oldest = profile->previousContests.front();
    return oldest != 0 && oldest != liveContestID && liveContestID != 0 &&
           !mainServer->ServerIsTicketPending(closerTicketID);
}

engine::Sequence GameManagerScript::ContestResultsLoop() {
    co_await engine::WaitSeconds(static_cast<float>(kContestResultsFirstWait));
    const auto self = GetComponent<GameManagerScript>();
    for (;;) {
        while (ContestResultsDue()) {
            // Never during a strike, a hook set or a fight.
            if (!IsCalmGameState()) {
                co_await engine::WaitSeconds(kContestBusyWait);
                continue;
            }
            session->contestResultsTicketID = mainServer->ServerQueueRequest(
                FishingMessageId::FISHING_MESSAGE_ID_GET_CONTEST_RESULTS,
                TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0, [self](RequestTicket& ticket) {
                    if (self) self->ContestResultsCallback(ticket);
                });
            contestResultsPending = true;
            break;
        }
        co_await engine::WaitSeconds(ContestLoopWait(kContestLoopWaitLow, kContestLoopWaitHigh));
    }
}

void GameManagerScript::ContestResultsCallback(RequestTicket& /*ticket*/) {
    // A failed ticket keeps its id: as it is not READY, the next cycle asks again.
    contestResultsPending = false;
}

engine::Sequence GameManagerScript::ContestCloserLoop() {
    co_await engine::WaitSeconds(
        ContestLoopWait(kContestCloserFirstWaitLow, kContestCloserFirstWaitHigh));
    const auto self = GetComponent<GameManagerScript>();
    for (;;) {
        if (profile && !profile->previousContests.empty() &&
            profile->previousContests.front() == 0) {
            // Catches made while no tournament was known: nothing to close or ask about.
            profile->previousContests.erase(profile->previousContests.begin());
        } else {
            while (ContestCloserDue()) {
                if (!IsCalmGameState()) {
                    co_await engine::WaitSeconds(kContestBusyWait);
                    continue;
                }
                if (mainServer->ServerGetTicketStatus(session->contestResultsTicketID) !=
                    TICKET_STATUS_READY) {
                    closerTicketID = mainServer->ServerQueueRequest(
                        FishingMessageId::FISHING_MESSAGE_ID_SEND_CONTEST_CLOSER,
                        TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0,
                        [self](RequestTicket& ticket) {
                            if (self) self->ContestCloserCallback(ticket);
                        });
                }
                break;
            }
        }
        co_await engine::WaitSeconds(ContestLoopWait(kContestLoopWaitLow, kContestLoopWaitHigh));
    }
}

void GameManagerScript::ContestCloserCallback(RequestTicket& ticket) {
    // The closer is never answered, so its ticket would read SENT for ever; retiring it lets the
    // next cycle send again.
    ticket.status = TICKET_STATUS_INVALID_TICKET;
}
