// The gear the player buys with orbs: the three kinds, their levels, names and prices.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PlayerProfile;

enum UpgradeType : int {
    LURE = 0,
    ATTRACTANT = 1,
    SONAR = 2,
    MAX_NUM_UPGRADE_TYPES = 3,
};

// One gear kind: its levels are bought one after another, entry k being the (k+1)th level.
struct UpgradeDefinition {
    std::int32_t levelCount = 0;
    std::vector<std::string> names;
    std::vector<std::int32_t> prices;
    std::vector<std::string> descriptions;
};

using UpgradeTable = std::array<UpgradeDefinition, MAX_NUM_UPGRADE_TYPES>;

// The built-in table; the game settings may replace its prices later.
UpgradeTable BuildUpgradeTableRows();

// The profile's level of `type` (0 for a value that is not a gear kind).
std::int32_t GearLevel(const PlayerProfile& profile, int type);
// The entry a page shows for a kind at `level`: the next one to buy, or the last one once all
// are bought. Never outside the kind's entries (0 for a kind without any).
std::int32_t ShownGearEntry(const UpgradeDefinition& kind, std::int32_t level);
// The price of the next level of `type`; none when every level is bought, the level is out of
// the table's range, or the price is not above 0 (a level is never given away).
std::optional<std::int32_t> NextGearPrice(const UpgradeTable& table, const PlayerProfile& profile,
                                          int type);
// Some kind, lure first, has a next level the player's orbs cover (the gear badge).
bool AnyGearAffordable(const UpgradeTable& table, const PlayerProfile& profile);
// The lure after `currentLure` among those owned (0 to lureLevel), round to the first.
std::int32_t NextOwnedLure(std::int32_t currentLure, std::int32_t lureLevel);
