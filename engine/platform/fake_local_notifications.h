// Local notifications for tests: records every call; time moves only by ticks.
#pragma once

#include <vector>

#include "engine/platform/local_notifications.h"
#include "engine/platform/notification_schedule.h"

namespace engine {

// Keeps two things side by side: public logs of what the game called, and schedule_, which decides
// what is pending or due. Both scheduling and delivery use `now`, which starts at 0 and grows by
// each Tick's delta, so a test controls when a reminder arrives.
class FakeLocalNotifications : public LocalNotifications {
  public:
    bool HasPermission() const override { return permissionGranted; }
    void RequestPermission() override {
        ++permissionRequests;
        // Answers at once, and overwrites: with grantOnRequest false, a permission granted earlier
        // is lost.
        permissionGranted = grantOnRequest;
    }
    void RegisterChannel(const NotificationChannel& channel) override {
        channelRegistrations.push_back(channel);
        schedule_.RegisterChannel(channel);
    }
    bool Schedule(const LocalNotification& notification) override {
        scheduled.push_back(notification);
        return schedule_.Schedule(notification, now);
    }
    void Cancel(int id) override {
        cancelled.push_back(id);
        schedule_.Cancel(id);
    }
    void CancelAll() override {
        ++cancelAllCalls;
        // Empties the schedule only; the logs stay, and `cancelled` gains no ids.
        schedule_.CancelAll();
    }
    std::vector<PendingNotification> Pending() const override { return schedule_.Pending(); }
    // Advances the fake clock and moves what fell due to `delivered`.
    void Tick(double deltaSeconds) override {
        // Moved on before the due check: a 5 second delay set at 0 is delivered by Tick(3) then
        // Tick(4), at 7.
        now += deltaSeconds;
        for (auto& n : schedule_.TakeDue(now)) delivered.push_back(std::move(n));
    }

    bool permissionGranted = false;
    bool grantOnRequest = true;
    double now = 0;

    int permissionRequests = 0;
    int cancelAllCalls = 0;
    std::vector<NotificationChannel> channelRegistrations;
    std::vector<LocalNotification> scheduled;  // every call, accepted or not
    std::vector<int> cancelled;
    std::vector<LocalNotification> delivered;

  private:
    NotificationSchedule schedule_;
};

}  // namespace engine
