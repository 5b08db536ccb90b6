// Local notifications: reminders the device shows at a time we set, on a channel we register.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/platform_service.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the device's scale; 3 is its default importance
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::int64_t delaySeconds = 0;  // from the moment it is scheduled; below zero counts as zero
    std::string channelId;
};

struct PendingNotification {
    LocalNotification notification;
    double fireTime = 0;  // on the service's clock, in seconds
};

class LocalNotifications : public PlatformService {
  public:
    virtual bool HasPermission() const = 0;
    // Asks the player; not awaited. The answer shows in HasPermission later.
    virtual void RequestPermission() = 0;
    // Registering an id again replaces its name, description and importance.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // One pending notification per id: scheduling an id again replaces the earlier one. Answers
    // false, and schedules nothing, when the channel was never registered.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Not yet delivered, soonest first.
    virtual std::vector<PendingNotification> Pending() const = 0;
};

}  // namespace engine
