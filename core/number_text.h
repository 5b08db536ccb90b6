// Whole numbers as the player reads them: counts, currencies and pounds with thousands separators.
#pragma once

#include <cstdint>
#include <string>

// Plain decimal with "," between groups of three digits ("1,250", "-12,000"): the game always
// shows English separators, whatever the device's language.
std::string FormatWholeNumber(std::int64_t value);
