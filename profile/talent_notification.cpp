/*
 * Keeps the phone's one upgrade reminder: one call schedules it, another cancels it, and a
 * separate test tells whether an upgrade is long enough. Scheduling does not run that test, so a
 * caller that wants the minimum respected asks first.
 */
#include "profile/talent_notification.h"

#include "core/game_manager_script.h"
#include "profile/notification_manager.h"

void ScheduleTalentUpgradeNotification(NotificationManager* notifications, const std::string& title,
                                       std::int64_t delaySeconds) {
    if (!notifications) return;
    notifications->ScheduleLocalNotification(NOTIFICATION_TYPE_UPGRADE, title,
                                             "Your Upgrade is Complete!", delaySeconds);
}

void CancelTalentUpgradeNotification(NotificationManager* notifications) {
    if (notifications) notifications->CancelLocalNotification(NOTIFICATION_TYPE_UPGRADE);
}

bool TalentUpgradeWantsNotification(std::int64_t upgradeSeconds, std::int32_t minHours) {
    // Whole hours only: with minHours 2, 7199 seconds count as 1 hour and get no reminder, while
    // 7200 seconds do.
    const std::int64_t hours = upgradeSeconds / 3600;
    GameManagerScript::DebugLog("talentNotificationMinHours: " + std::to_string(minHours) +
                                " upgradeTimeHours: " + std::to_string(hours));
    GameManagerScript::DebugLog("totalUpgradeTime: " + std::to_string(upgradeSeconds));
    const bool schedule = hours >= minHours;
    GameManagerScript::DebugLog(std::string("shouldScheduleNotification: ") +
                                (schedule ? "True" : "False"));
    return schedule;
}
