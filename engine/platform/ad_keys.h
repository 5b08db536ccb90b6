// The app keys of the ad services: a deployment's setting, else our built-in hidden key.
#pragma once

#include <string>

namespace engine {

class SettingsStore;

// Never write these anywhere: they are secrets. `store` may be null (built-in key).
std::string AdNetworkAppKey(const SettingsStore* store);
std::string AdMediationAppKey(const SettingsStore* store);

}  // namespace engine
