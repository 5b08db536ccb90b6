// The reminder that a talent upgrade has finished, on the phone's local notifications.
#pragma once

#include <cstdint>
#include <string>

class NotificationManager;

// Schedules "Your Upgrade is Complete!" under `title`, `delaySeconds` from now, as the one
// pending upgrade reminder (a new one replaces it). Nothing without a notification manager.
void ScheduleTalentUpgradeNotification(NotificationManager* notifications, const std::string& title,
                                       std::int64_t delaySeconds);
void CancelTalentUpgradeNotification(NotificationManager* notifications);

// Whether an upgrade of `upgradeSeconds` is long enough for a reminder: its whole hours reach
// `minHours`. Writes the debug lines the decision is traced by.
bool TalentUpgradeWantsNotification(std::int64_t upgradeSeconds, std::int32_t minHours);
