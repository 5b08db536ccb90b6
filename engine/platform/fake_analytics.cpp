/*
 * Plays out a scripted start: Initialise goes from NotStarted to Starting and keeps the callback,
 * and the next Tick settles the state and reports it.
 */
#include "engine/platform/fake_analytics.h"

#include <utility>

#include "engine/platform/take_and_call.h"

namespace engine {

bool FakeAnalytics::Initialise(const std::string& environment, std::function<void(bool)> done) {
    environments.push_back(environment);
    // A finished start refuses too, even a failed one, and `done` is then dropped uncalled.
    if (state != AnalyticsState::NotStarted) return false;
    state = AnalyticsState::Starting;
    done_ = std::move(done);
    return true;
}

void FakeAnalytics::Tick(double) {
    if (state != AnalyticsState::Starting) return;
    // Set before the callback runs, so State() already gives the outcome inside it.
    state = startSucceeds ? AnalyticsState::Ready : AnalyticsState::Failed;
    TakeAndCall(done_, startSucceeds);
}

std::vector<FakeAnalytics::Event> FakeAnalytics::EventsNamed(const std::string& name) const {
    std::vector<Event> out;
    for (const auto& event : events) {
        if (event.name == name) out.push_back(event);
    }
    return out;
}

}  // namespace engine
