// The reminder that a talent upgrade has finished, on the phone's local notifications.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class LocalNotifications;
}

// Its id: one pending upgrade reminder at a time; a new one replaces it.
inline constexpr int kTalentUpgradeNotificationId = 1;

// Schedules "Your Upgrade is Complete!" under `title`, `delaySeconds` from now, on the game's
// channel (registered first, so the reminder never depends on who set the channel up). Nothing
// without a notification service.
void ScheduleTalentUpgradeNotification(engine::LocalNotifications* notifications,
                                       const std::string& title, std::int64_t delaySeconds);
void CancelTalentUpgradeNotification(engine::LocalNotifications* notifications);

// Whether an upgrade of `upgradeSeconds` is long enough for a reminder: its whole hours reach
// `minHours`. Writes the debug lines the decision is traced by.
bool TalentUpgradeWantsNotification(std::int64_t upgradeSeconds, std::int32_t minHours);
