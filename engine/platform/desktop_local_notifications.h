// Local notifications on the desktop: kept in memory and reported while the game runs.
#pragma once

#include <functional>
#include <vector>

#include "engine/platform/local_notifications.h"
#include "engine/platform/notification_schedule.h"

namespace engine {

// The desktop has no service that outlives the game: a notification still pending when the game
// quits is lost, never delivered. While the game runs, one that falls due is reported once, on
// the next tick, to the delivery handler (the game says it on the standard output).
class DesktopLocalNotifications : public LocalNotifications {
  public:
    using Clock = std::function<double()>;  // seconds on a steady clock
    using DeliveryHandler = std::function<void(const LocalNotification&)>;

    // Without a clock the machine's steady clock is used.
    explicit DesktopLocalNotifications(Clock clock = {});

    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    void RegisterChannel(const NotificationChannel& channel) override {
        schedule_.RegisterChannel(channel);
    }
    bool Schedule(const LocalNotification& notification) override {
        return schedule_.Schedule(notification, clock_());
    }
    void Cancel(int id) override { schedule_.Cancel(id); }
    void CancelAll() override { schedule_.CancelAll(); }
    std::vector<PendingNotification> Pending() const override { return schedule_.Pending(); }
    void Tick(double deltaSeconds) override;

    void SetDeliveryHandler(DeliveryHandler handler) { handler_ = std::move(handler); }

  private:
    Clock clock_;
    NotificationSchedule schedule_;
    DeliveryHandler handler_;
};

}  // namespace engine
