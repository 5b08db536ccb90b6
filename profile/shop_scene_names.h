// The names the scene gives the shop's parts on the fishing screen: the lure models under the lure
// and the HUD's coin and orb counters.
#pragma once

#include <string>

#include "engine/hidden_string.h"

inline constexpr int kLureModelCount = 10;

inline std::string LureModelName(int index) {
    return engine::HiddenString("LureModel").Reveal() + std::to_string(index);
}
inline std::string CoinCounterName() {
    return engine::HiddenString("CoinCounter").Reveal();
}
inline std::string OrbCounterName() {
    return engine::HiddenString("OrbCounter").Reveal();
}
