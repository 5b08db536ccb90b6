// The game manager's side of the local notifications: its notification manager and the
// welcome-back reminder.
#include "core/game_manager_script.h"
#include "engine/scene_object.h"
#include "profile/notification_manager.h"

namespace {

// The welcome-back reminder comes this long after the gift's wait is over.
constexpr std::int64_t kWelcomeBackExtraSeconds = 30;

}  // namespace

void GameManagerScript::ConnectNotificationManager() {
    if (!notificationManager) notificationManager = GetComponent<NotificationManager>();
    if (!notificationManager) {
        notificationManager =
            gameObject().AddComponent<NotificationManager>(platform_.notifications);
    }
    // Once, at start-up, for every kind: a reminder never depends on which kind came first.
    notificationManager->InitLocalNotifications();
}

void GameManagerScript::ScheduleWelcomeBackNotification() {
    if (!notificationManager || !profile) return;
    if ((GameSettings().notificationFlags & NOTIFICATION_FLAG_PLAYER_AWAY_GIFT_ON) == 0) return;
    notificationManager->ScheduleLocalNotification(
        NOTIFICATION_TYPE_WE_MISSED_YOU, gameTitle, "A Gift Just For You - Play Now to Collect!",
        profile->giftWaitSeconds + kWelcomeBackExtraSeconds);
}

void GameManagerScript::CancelWelcomeBackNotification() {
    if (notificationManager)
        notificationManager->CancelLocalNotification(NOTIFICATION_TYPE_WE_MISSED_YOU);
}
