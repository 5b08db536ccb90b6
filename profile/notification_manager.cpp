/*
 * Passes the game's reminders to the phone's notification service and logs each request.
 * Scheduling and cancelling go through InitLocalNotifications first, so the channel is registered
 * before anything is sent on it. The set-up flag is shared by all instances, while each holds its
 * own service pointer, which may be null; then just the log and trace lines are written.
 */
#include "profile/notification_manager.h"

#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/platform/local_notifications.h"

NotificationManager::NotificationManager(std::shared_ptr<engine::LocalNotifications> service)
    : service_(std::move(service)) {}

engine::NotificationChannel NotificationManager::GameChannel() {
    engine::NotificationChannel channel;
    channel.id = channelId;
    channel.name = "Default Channel Name";
    channel.description = "Notification Channel Description";
    channel.importance = 3;
    return channel;
}

void NotificationManager::InitLocalNotifications() {
    // Makes repeated calls cheap, and stops the player being asked for permission again.
    if (notificationsInitialized) return;
    if (service_) {
        if (!service_->HasPermission()) service_->RequestPermission();
        service_->RegisterChannel(GameChannel());
    }
    GameManagerScript::DebugLog(
        "MobileLocalNotifications.LocalNotificationsManager.InitNotifications");
    // Set even without a service, so the set-up is not tried again on later calls.
    notificationsInitialized = true;
}

int NotificationManager::ScheduleLocalNotification(int id, const std::string& title,
                                                   const std::string& text,
                                                   std::int64_t delaySeconds) {
    InitLocalNotifications();
    if (service_) {
        // Clears the pending reminder with this id first, so scheduling a kind twice leaves only
        // the newer one.
        CancelLocalNotification(id);
        engine::LocalNotification notification;
        notification.id = id;
        notification.title = title;
        notification.text = text;
        notification.delaySeconds = delaySeconds;
        // Must be the id that GameChannel registers: Android 8 and later do not show a
        // notification whose channel is unknown.
        notification.channelId = channelId;
        service_->Schedule(notification);
    }
    GameManagerScript::DebugLog(
        "MobileLocalNotifications.LocalNotificationsManager.SendNotification(" +
        std::to_string(id) + ")");
    Trace("notification schedule",
          {{"id", std::to_string(id)}, {"seconds", std::to_string(delaySeconds)}});
    return id;
}

void NotificationManager::CancelLocalNotification(int id) {
    InitLocalNotifications();
    const std::string prefix =
        "NotificationManagerClass.CancelLocalNotification(" + std::to_string(id) + ")";
    if (service_) {
        service_->Cancel(id);
        GameManagerScript::DebugLog(prefix + " cancelled");
    } else {
        GameManagerScript::DebugLog(prefix + " NOT cancelled, doesn't exist!");
    }
    Trace("notification cancel", {{"id", std::to_string(id)}});
}

void NotificationManager::CancelAllLocalNotifications() {
    InitLocalNotifications();
    if (service_) service_->CancelAll();
    GameManagerScript::DebugLog("NotificationManagerClass.CancelAll");
    Trace("notification cancel", {{"id", "all"}});
}
