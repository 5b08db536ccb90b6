// Analytics events: a name and typed parameters, sent once the service has started.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/platform_service.h"

namespace engine {

// A parameter value. Whole numbers, reals, truth values and texts are what our events carry.
using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
};

enum class AnalyticsState { NotStarted, Starting, Ready, Failed };

class Analytics : public PlatformService {
  public:
    // Starts the service under an environment name ("production"). It never blocks: the start
    // completes on a later tick, then `done` (if any) is called with whether it succeeded.
    // Answers false, and calls nothing, when a start was already asked for.
    virtual bool Initialise(const std::string& environment, std::function<void(bool)> done) = 0;
    virtual AnalyticsState State() const = 0;
    // Events sent before the start completes are held and sent when it does; an event without a
    // name is dropped. Parameters keep their order.
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
};

}  // namespace engine
