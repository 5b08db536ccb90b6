// The name of a rod power as the HUD shows it.
#pragma once

#include <cstddef>
#include <string>

// Short, medium and long for three powers; more powers than names count on from the last. An
// index outside the powers names the nearest one.
std::string RodPowerName(int index, std::size_t powerCount);
