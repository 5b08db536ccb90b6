// The game's one door to the phone's local notifications: one channel, one fixed id per kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class LocalNotifications;
struct NotificationChannel;
}  // namespace engine

// The ids of the game's notifications: each kind has at most one pending at a time.
enum NOTIFICATION_TYPE : int {
    NOTIFICATION_TYPE_UPGRADE = 1,
    NOTIFICATION_TYPE_BATTLE = 2,
    NOTIFICATION_TYPE_DAILY_GIFT = 3,
    NOTIFICATION_TYPE_WE_MISSED_YOU = 4,
    MAX_NUM_APP_ICONS = 5,
};

// Lives on the game manager's object. Without a notification service (a device that has none)
// every operation only writes its debug line, and a schedule still answers its id.
class NotificationManager : public engine::Component {
  public:
    explicit NotificationManager(std::shared_ptr<engine::LocalNotifications> service = {});

    // The one-time set-up: asks for the permission (not awaited) and registers the channel.
    // Every other operation calls it first; the game manager calls it at start-up so that every
    // kind of reminder finds the channel there.
    void InitLocalNotifications();
    // Replaces any pending notification of this id; fires `delaySeconds` from now (below zero
    // counts as now). Answers the id.
    int ScheduleLocalNotification(int id, const std::string& title, const std::string& text,
                                  std::int64_t delaySeconds);
    void CancelLocalNotification(int id);
    void CancelAllLocalNotifications();
    // A diagnostic that only performs the set-up.
    void PrintAllNotifications() { InitLocalNotifications(); }

    // The channel every notification of the game is sent on.
    static engine::NotificationChannel GameChannel();

    // Class-wide for the run; a new game manager resets it.
    static inline bool notificationsInitialized = false;
    static constexpr const char* channelId = "default_channel_id";
    static constexpr const char* notificationPermission = "android.permission.POST_NOTIFICATIONS";

  private:
    std::shared_ptr<engine::LocalNotifications> service_;
};
