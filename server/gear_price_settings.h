// Puts the server's gear prices into the gear price lists.
#pragma once

#include <array>
#include <span>

#include "server/game_settings_reply.h"

// The price lists of the three gear kinds, indexed by upgrade type (lure, attractant, sonar);
// each list holds the price of each level, level 1 first.
using GearPriceLists = std::array<std::span<std::int32_t>, 3>;

// Level 1: the lure at `gearPriceLevel1`, attractant and sonar 5 more; levels 2 to 5 of all three
// from `gearPriceLevel2` to `gearPriceLevel5`; lure levels 6 to 9 at `gearPriceLevel5` + 50,
// + 150, + 200 and + 400. A level a list does not hold is left out, and a price of 0 or below
// leaves the level's price as it was.
void ApplyGearPriceSettings(const GameSettingsReply& settings, const GearPriceLists& prices);
