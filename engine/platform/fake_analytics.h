// Analytics for tests: records every event; the start completes on a tick as scripted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"

namespace engine {

class FakeAnalytics : public Analytics {
  public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };

    bool Initialise(const std::string& environment, std::function<void(bool)> done) override;
    AnalyticsState State() const override { return state; }
    // Recorded whatever the state, so tests see what the game asked to send.
    void SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
        events.push_back({name, params});
    }
    // A pending start completes here with `startSucceeds`.
    void Tick(double deltaSeconds) override;

    // The events of that name, in order.
    std::vector<Event> EventsNamed(const std::string& name) const;

    bool startSucceeds = true;
    AnalyticsState state = AnalyticsState::NotStarted;
    std::vector<std::string> environments;  // one entry per Initialise call
    std::vector<Event> events;

  private:
    std::function<void(bool)> done_;
};

}  // namespace engine
