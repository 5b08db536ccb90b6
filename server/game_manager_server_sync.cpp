// The periodic statistics upload and the welcome-back gift check.
#include "core/game_manager_script.h"
#include "engine/world.h"
#include "profile/progress_copy.h"

namespace {

using enum TicketStatus;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;
constexpr std::int32_t kUploadRetries = 5;

// Below this level index (shown as level 3 and below) there is no welcome-back gift.
constexpr std::int32_t kWelcomeBackGiftLevel = 3;

}  // namespace

engine::Sequence GameManagerScript::StatsUploadSequence() {
    for (;;) {
        StatsUploadStep();
        co_await engine::WaitSeconds(kStatsUploadCheckSeconds);
    }
}

void GameManagerScript::StatsUploadStep() {
    if (!session || !session->statsUploadPending) return;
    SessionRecord& s = *session;
    // Without a server the upload can never go: say it failed rather than keep popups waiting.
    if (!mainServer) {
        s.StatsUploadsAbandoned();
        return;
    }
    if (s.statsUploadTicket != -1) {
        switch (mainServer->GetTicketStatus(s.statsUploadTicket)) {
            case TICKET_STATUS_IN_QUEUE:
            case TICKET_STATUS_SENT:
                return;
            case TICKET_STATUS_READY:
                s.StatsUploadFinished(true);
                SyncServerTime(mainServer->messagePlayerStats.serverTime);
                StatsUploadAccepted();
                break;
            default:
                // Failed, or a ticket the server no longer knows: it will never come good.
                s.StatsUploadFinished(false);
                break;
        }
    }
    // What was asked for meanwhile follows at once, in the same look.
    if (s.StatsUploadDue(kStatsUploadCheckSeconds)) {
        s.StatsUploadTaken(
            mainServer->QueueRequest(s.StatsUploadMessageId(), kRetry, kUploadRetries));
        if (profile) progressSync.sent = ProgressOf(*profile);
    }
    if (s.statsUploadPending) KeepUnsentProgress();
}

void GameManagerScript::CheckWelcomeBackGift() {
    if (!session || !profile) return;
    PlayerProfile& p = *profile;
    const std::int64_t now = session->serverTimeNow;

    std::int64_t need = 0;
    if (giftTimerBase != 0) {
        if (p.giftWaitSeconds == 0) p.giftWaitSeconds = session->giftWaitSeconds;
        need = p.giftWaitSeconds;
    } else {
        giftTimerBase = now;
        need = p.giftWaitSeconds = session->giftWaitSeconds;
    }
    const std::int64_t away = now - giftTimerBase;
    const bool giftPopupOpen = giftPopup && giftPopup->activeInHierarchy();

    if (p.giftGiven != 0 || p.curLevel < kWelcomeBackGiftLevel || giftPopupOpen) {
        if (!giftPopupOpen) p.lastGameSaved = now;
    } else if (need < away) {
        CancelWelcomeBackNotification();
        pendingOpenGiftPopup = true;
    } else {
        p.lastGameSaved = now;
        ScheduleWelcomeBackNotification();
    }
    if (!giftPopupOpen) SaveUserID();
}
