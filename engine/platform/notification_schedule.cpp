/*
 * Keeps pending notifications sorted by fire time, so those that are due always form a prefix of
 * the list. Schedule turns a relative delay into an absolute time, and TakeDue compares that with
 * its own `now`, so both need times from the same clock. A channel has to be registered before
 * anything can be scheduled on it.
 */
#include "engine/platform/notification_schedule.h"

#include <algorithm>

namespace engine {

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    for (auto& known : channels_) {
        if (known.id == channel.id) {
            known = channel;
            return;
        }
    }
    channels_.push_back(channel);
}

bool NotificationSchedule::HasChannel(const std::string& id) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const NotificationChannel& c) { return c.id == id; });
}

bool NotificationSchedule::Schedule(const LocalNotification& notification, double now) {
    // Checked before Cancel, so a refused call leaves an earlier notification with this id
    // pending.
    if (!HasChannel(notification.channelId)) return false;
    Cancel(notification.id);
    // A negative delay counts as zero: at now = 100, -5 fires at 100 and 30 at 130.
    const double delay = static_cast<double>(std::max<std::int64_t>(notification.delaySeconds, 0));
    PendingNotification entry{notification, now + delay};
    // upper_bound keeps equal times in the order they were scheduled.
    const auto at = std::upper_bound(
        pending_.begin(), pending_.end(), entry.fireTime,
        [](double time, const PendingNotification& p) { return time < p.fireTime; });
    pending_.insert(at, std::move(entry));
    return true;
}

void NotificationSchedule::Cancel(int id) {
    std::erase_if(pending_, [id](const PendingNotification& p) { return p.notification.id == id; });
}

std::vector<LocalNotification> NotificationSchedule::TakeDue(double now) {
    std::vector<LocalNotification> due;
    auto firstLater = pending_.begin();
    while (firstLater != pending_.end() && firstLater->fireTime <= now) {
        due.push_back(firstLater->notification);
        ++firstLater;
    }
    pending_.erase(pending_.begin(), firstLater);
    return due;
}

}  // namespace engine
