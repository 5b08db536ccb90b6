#include "engine/platform/analytics_json.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string AnalyticsEventJson(const std::string& name, const std::vector<AnalyticsParam>& params,
                               const std::string& environment, std::int64_t unixSeconds) {
    nlohmann::ordered_json paramsJson = nlohmann::ordered_json::object();
    for (const auto& param : params) {
        std::visit([&](const auto& value) { paramsJson[param.key] = value; }, param.value);
    }
    nlohmann::ordered_json line = {{"event", name},
                                   {"environment", environment},
                                   {"time", unixSeconds},
                                   {"params", std::move(paramsJson)}};
    // A player's nickname can arrive as any bytes; a bad byte must not cost us the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
