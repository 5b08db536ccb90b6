/*
 * Clamps the index into the powers that exist before naming it: with five powers index 4 gives
 * "Long Cast 3", and a count of zero is treated as one.
 */
#include "fishing/rod_power_name.h"

#include <algorithm>

#include "engine/hidden_string.h"

std::string RodPowerName(int index, std::size_t powerCount) {
    const int last = std::max(static_cast<int>(powerCount), 1) - 1;
    const int i = std::clamp(index, 0, last);
    if (i == 0) return engine::HiddenString("Short Cast").Reveal();
    if (i == 1) return engine::HiddenString("Medium Cast").Reveal();
    if (i == 2) return engine::HiddenString("Long Cast").Reveal();
    return engine::HiddenString("Long Cast ").Reveal() + std::to_string(i - 1);
}
