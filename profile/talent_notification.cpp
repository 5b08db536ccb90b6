#include "profile/talent_notification.h"

#include "core/game_manager_script.h"
#include "engine/platform/local_notifications.h"

namespace {

engine::NotificationChannel GameChannel() {
    engine::NotificationChannel channel;
    channel.id = "default_channel_id";
    channel.name = "Default Channel Name";
    channel.description = "Notification Channel Description";
    channel.importance = 3;
    return channel;
}

}  // namespace

void ScheduleTalentUpgradeNotification(engine::LocalNotifications* notifications,
                                       const std::string& title, std::int64_t delaySeconds) {
    if (!notifications) return;
    const engine::NotificationChannel channel = GameChannel();
    notifications->RegisterChannel(channel);
    notifications->Cancel(kTalentUpgradeNotificationId);
    engine::LocalNotification reminder;
    reminder.id = kTalentUpgradeNotificationId;
    reminder.title = title;
    reminder.text = "Your Upgrade is Complete!";
    reminder.delaySeconds = delaySeconds;
    reminder.channelId = channel.id;
    notifications->Schedule(reminder);
}

void CancelTalentUpgradeNotification(engine::LocalNotifications* notifications) {
    if (notifications) notifications->Cancel(kTalentUpgradeNotificationId);
}

bool TalentUpgradeWantsNotification(std::int64_t upgradeSeconds, std::int32_t minHours) {
    const std::int64_t hours = upgradeSeconds / 3600;
    GameManagerScript::DebugLog("talentNotificationMinHours: " + std::to_string(minHours) +
                                " upgradeTimeHours: " + std::to_string(hours));
    GameManagerScript::DebugLog("totalUpgradeTime: " + std::to_string(upgradeSeconds));
    const bool schedule = hours >= minHours;
    GameManagerScript::DebugLog(std::string("shouldScheduleNotification: ") +
                                (schedule ? "True" : "False"));
    return schedule;
}
