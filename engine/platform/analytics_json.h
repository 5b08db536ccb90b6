// One analytics event as one line of JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"

namespace engine {

// {"event":..., "environment":..., "time":..., "params":{...}} without a line break. Texts that
// are not valid UTF-8 are kept with the bad bytes replaced, never rejected.
std::string AnalyticsEventJson(const std::string& name, const std::vector<AnalyticsParam>& params,
                               const std::string& environment, std::int64_t unixSeconds);

}  // namespace engine
