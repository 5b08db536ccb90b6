// The list of notifications waiting for their time, kept by every notification stand-in.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/local_notifications.h"

namespace engine {

class NotificationSchedule {
  public:
    void RegisterChannel(const NotificationChannel& channel);
    bool HasChannel(const std::string& id) const;
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    // Replaces any pending notification with the same id. False for an unknown channel.
    bool Schedule(const LocalNotification& notification, double now);
    void Cancel(int id);
    void CancelAll() { pending_.clear(); }
    // Soonest first; equal times in the order they were scheduled.
    const std::vector<PendingNotification>& Pending() const { return pending_; }

    // Removes and answers every notification whose time is at or before `now`, soonest first.
    std::vector<LocalNotification> TakeDue(double now);

  private:
    std::vector<NotificationChannel> channels_;
    std::vector<PendingNotification> pending_;
};

}  // namespace engine
