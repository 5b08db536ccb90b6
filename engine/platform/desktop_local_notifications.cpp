#include "engine/platform/desktop_local_notifications.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(SteadySeconds)) {}

void DesktopLocalNotifications::Tick(double) {
    // Taken off the list before any handler runs, so a handler may schedule the next reminder.
    for (const auto& notification : schedule_.TakeDue(clock_())) {
        if (handler_) handler_(notification);
    }
}

}  // namespace engine
