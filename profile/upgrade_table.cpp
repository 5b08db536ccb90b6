/*
 * Builds the table of gear kinds and answers questions about it from the player's profile. A
 * profile level counts the levels already bought, so the same number is the index of the next one
 * to buy; pricing, the shown entry and the affordability test all rest on that. The table is
 * indexed by UpgradeType, and the functions that read it change neither it nor the profile.
 */
#include "profile/upgrade_table.h"

#include <algorithm>

#include "engine/hidden_string.h"
#include "profile/player_profile.h"

namespace {

// The level count comes from the prices alone. Names and descriptions are not checked against it,
// so the three lists must be equally long and in the same order for an entry to describe one
// level.
UpgradeDefinition Kind(std::vector<std::string> names, std::vector<std::int32_t> prices,
                       std::vector<std::string> descriptions) {
    UpgradeDefinition kind;
    kind.levelCount = static_cast<std::int32_t>(prices.size());
    kind.names = std::move(names);
    kind.prices = std::move(prices);
    kind.descriptions = std::move(descriptions);
    return kind;
}

UpgradeDefinition Lures() {
    const std::string closing =
        engine::HiddenString(" Better lures make setting the hook and fighting fish easier.")
            .Reveal();
    std::vector<std::string> descriptions = {
        engine::HiddenString("A bright little spinner that flashes in murky water.").Reveal(),
        engine::HiddenString("A shallow crankbait that wobbles like a wounded shad.").Reveal(),
        engine::HiddenString("A soft plastic worm, rigged weedless.").Reveal(),
        engine::HiddenString("A topwater popper that spits and splashes.").Reveal(),
        engine::HiddenString("A jig with a craw trailer for the deep cover.").Reveal(),
        engine::HiddenString("A swimbait with a paddle tail and lifelike scales.").Reveal(),
        engine::HiddenString("A deep-diving crankbait that digs the bottom.").Reveal(),
        engine::HiddenString("A buzzbait that churns the surface at dawn.").Reveal(),
        engine::HiddenString("The golden lure, made by hand for trophy bass.").Reveal(),
    };
    // The closing sentence starts with a space, so it can be appended directly after each
    // description's full stop.
    for (std::string& d : descriptions) d += closing;
    return Kind(
        {
            engine::HiddenString("Spinner").Reveal(),
            engine::HiddenString("Crankbait").Reveal(),
            engine::HiddenString("Plastic Worm").Reveal(),
            engine::HiddenString("Popper").Reveal(),
            engine::HiddenString("Craw Jig").Reveal(),
            engine::HiddenString("Swimbait").Reveal(),
            engine::HiddenString("Deep Diver").Reveal(),
            engine::HiddenString("Buzzbait").Reveal(),
            engine::HiddenString("Golden Lure").Reveal(),
        },
        {5, 20, 50, 100, 150, 300, 300, 300, 300}, std::move(descriptions));
}

UpgradeDefinition Attractant() {
    return Kind(
        {
            engine::HiddenString("Attractant Level 1").Reveal(),
            engine::HiddenString("Attractant Level 2").Reveal(),
            engine::HiddenString("Attractant Level 3").Reveal(),
            engine::HiddenString("Attractant Level 4").Reveal(),
            engine::HiddenString("Attractant Level 5").Reveal(),
        },
        {5, 20, 50, 100, 150},
        {
            engine::HiddenString("A scent that brings one more fish into the lake.").Reveal(),
            engine::HiddenString("A stronger scent: two more fish in the lake.").Reveal(),
            engine::HiddenString("Three more fish come to see what smells so good.").Reveal(),
            engine::HiddenString("Four more fish in the lake at all times.").Reveal(),
            engine::HiddenString("The strongest scent: five more fish in the lake.").Reveal(),
        });
}

UpgradeDefinition Sonar() {
    return Kind(
        {
            engine::HiddenString("Sonar Level 1").Reveal(),
            engine::HiddenString("Sonar Level 2").Reveal(),
            engine::HiddenString("Sonar Level 3").Reveal(),
            engine::HiddenString("Sonar Level 4").Reveal(),
            engine::HiddenString("Sonar Level 5").Reveal(),
        },
        {5, 20, 50, 100, 150},
        {
            engine::HiddenString("A fish finder that spots bigger bass: +5% big fish.").Reveal(),
            engine::HiddenString("A sharper screen: +10% big fish.").Reveal(),
            engine::HiddenString("Side imaging: +15% big fish.").Reveal(),
            engine::HiddenString("Down imaging: +20% big fish.").Reveal(),
            engine::HiddenString("Live sonar: +25% big fish.").Reveal(),
        });
}

}  // namespace

UpgradeTable BuildUpgradeTableRows() {
    // The order must follow UpgradeType, because NextGearPrice uses the type as the index;
    // swapping two kinds would charge one kind's prices against another's level.
    return {Lures(), Attractant(), Sonar()};
}

std::int32_t GearLevel(const PlayerProfile& profile, int type) {
    switch (type) {
        case LURE:
            return profile.lureLevel;
        case ATTRACTANT:
            return profile.attractantLevel;
        case SONAR:
            return profile.sonarLevel;
        default:
            return 0;
    }
}

std::int32_t ShownGearEntry(const UpgradeDefinition& kind, std::int32_t level) {
    const auto entries = static_cast<std::int32_t>(kind.prices.size());
    // Without this return an empty kind would call std::clamp with an upper bound of -1 below the
    // lower bound of 0, which is undefined.
    if (entries == 0) return 0;
    // With nine lures, level 3 shows entry 3, the fourth lure, and level 9 stays on entry 8, the
    // last.
    return std::clamp(level, 0, entries - 1);
}

std::optional<std::int32_t> NextGearPrice(const UpgradeTable& table, const PlayerProfile& profile,
                                          int type) {
    // Checked before the table is indexed, since GearLevel answers 0 for an unknown type and would
    // not stop it.
    if (type < 0 || type >= MAX_NUM_UPGRADE_TYPES) return std::nullopt;
    const UpgradeDefinition& kind = table[static_cast<std::size_t>(type)];
    const std::int32_t level = GearLevel(profile, type);
    // Both bounds are needed because the price list can be replaced after the table is built, and
    // its length may then differ from levelCount. With the built-in lures, level 0 costs 5, level
    // 8 costs 300 and level 9 has no next price.
    if (level < 0 || level >= kind.levelCount ||
        level >= static_cast<std::int32_t>(kind.prices.size())) {
        return std::nullopt;
    }
    const std::int32_t price = kind.prices[static_cast<std::size_t>(level)];
    if (price <= 0) return std::nullopt;
    return price;
}

bool AnyGearAffordable(const UpgradeTable& table, const PlayerProfile& profile) {
    for (int type = LURE; type < MAX_NUM_UPGRADE_TYPES; ++type) {
        const std::optional<std::int32_t> price = NextGearPrice(table, profile, type);
        // A kind without a next price is passed over, so a fully bought lure does not hide an
        // affordable sonar. A price equal to the balance counts as affordable.
        if (price && *price <= profile.GetOrbs()) return true;
    }
    return false;
}

std::int32_t NextOwnedLure(std::int32_t currentLure, std::int32_t lureLevel) {
    const std::int32_t next = currentLure + 1;
    // Lure 0 needs no purchase, so lureLevel 2 cycles through 0, 1, 2 and back to 0. A current
    // lure below -1 also lands on 0.
    return (next > lureLevel || next < 0) ? 0 : next;
}
