// The gifts' side of the server loops and the start-up: the server-gift link of the popup
// chain, the periodic gift check and the daily housekeeping after the first game settings.
#include <algorithm>

#include "core/game_manager_script.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "profile/notification_manager.h"

namespace {

// Gift kinds above this one are not shown by the gift popup.
constexpr std::int32_t kLastGiftKind = 3;

}  // namespace

bool GameManagerScript::CheckDailyGiftPopup() {
    if (!session || !session->settingsReceived || !mainServer) return false;
    const PlayerDataReply& gift = mainServer->messagePlayerData;
    if (gift.giftAmount == 0 || gift.giftType > kLastGiftKind) return false;
    // StartPopup drops the request while the popup is up; once it closes with the gift taken,
    // the amount is 0 and this link rests.
    StartPopup(giftPopup, false, 0);
    return true;
}

engine::Sequence GameManagerScript::GiftCheckLoop() {
    const auto pause = [this] { return std::max(giftCheckInterval, 1.0f); };
    co_await engine::WaitSeconds(pause());
    for (;;) {
        // Never during a strike, a hook set or a fight.
        while (!IsCalmGameState()) co_await engine::WaitSeconds(kGiftCheckBusyPauseSeconds);
        if (mainServer && mainServer->messagePlayerData.giftAmount == 0) {
            mainServer->QueueRequest(FishingMessageId::FISHING_MESSAGE_ID_GET_GIFT,
                                     TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0);
        }
        co_await engine::WaitSeconds(pause());
    }
}

void GameManagerScript::ScheduleDailyGiftNotification(std::int64_t delaySeconds) {
    if (!notificationManager || !profile || profile->notificationsOption != 1) return;
    if ((GameSettings().notificationFlags & NOTIFICATION_FLAG_DAILY_GIFT_ON) == 0) return;
    notificationManager->ScheduleLocalNotification(NOTIFICATION_TYPE_DAILY_GIFT, gameTitle,
                                                   "Your Daily Gift is Here!", delaySeconds);
}

void GameManagerScript::DailyHousekeeping() {
    if (!profile || !session) return;
    // The version check: a profile without a what's-new marker (one reset on the settings page
    // since it was loaded) starts at the newest notice, as a loaded one does; the popup checks
    // show the notice to a player whose marker is from an older version. It has no reminder.
    profile->SettleWhatsNewMarker();
    // A gift still to come gets its reminder for when it comes (a reinstall, or a reminder the
    // device dropped, would otherwise leave the player without one); a due one needs none.
    const std::int64_t wait = profile->nextGiftAvailableTic - session->serverTimeNow;
    if (profile->nextGiftAvailableTic != 0 && wait > 0) {
        ScheduleDailyGiftNotification(std::min(wait, kDailyGiftGapSeconds) +
                                      notificationExtraSeconds);
    }
}
