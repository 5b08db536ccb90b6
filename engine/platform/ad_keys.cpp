#include "engine/platform/ad_keys.h"

#include "engine/hidden_string.h"

namespace engine {

// The setting names are hidden too, so the binary's strings do not point at the keys.
std::string AdNetworkAppKey(const SettingsStore* store) {
    static constexpr HiddenString kSetting("platform.adNetworkKey");
    static constexpr HiddenString kBuiltIn("bcv-net-4f1d7a2c9e6b03d8");
    return RevealSecret(store, kSetting.Reveal(), kBuiltIn);
}

std::string AdMediationAppKey(const SettingsStore* store) {
    static constexpr HiddenString kSetting("platform.adMediationKey");
    static constexpr HiddenString kBuiltIn("bcv-med-8b2e5c0f7a19d463");
    return RevealSecret(store, kSetting.Reveal(), kBuiltIn);
}

}  // namespace engine
