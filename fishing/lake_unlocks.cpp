/*
 * Decides on lakes from two facts that are tested separately, the player's level and the profile's
 * unlock flags, so a lake can be reachable yet locked. UnlockFreeLakesByLevel and BuyLakeWithOrbs
 * change the profile; the other functions only read it.
 */
#include "fishing/lake_unlocks.h"

#include <cstddef>

#include "profile/player_profile.h"

// A lake with unlock level 20 becomes reachable at curLevel 19.
bool IsLakeReachable(const LakeDefinition& lake, int curLevel) {
    // A level near the int limit must not wrap to "below every lake".
    return static_cast<long long>(curLevel) + 1 >= lake.unlockLevel;
}

bool IsLakeReachable(const LakeCatalog& lakes, const PlayerProfile& profile, int lake) {
    return IsLakeIndex(lake) &&
           IsLakeReachable(lakes[static_cast<std::size_t>(lake)], profile.curLevel);
}

bool IsLakeUnlocked(const PlayerProfile& profile, int lake) {
    return IsLakeIndex(lake) && profile.lakeUnlocked[static_cast<std::size_t>(lake)] == 1;
}

int HighestReachableLake(const LakeCatalog& lakes, const PlayerProfile& profile, bool ignoreLocks) {
    // Stops above lake 0, which is the fallback answer without being tested.
    for (int lake = LakeDefinition::MAX_NUM_LAKES - 1; lake > 0; --lake) {
        if (IsLakeReachable(lakes, profile, lake) &&
            (ignoreLocks || IsLakeUnlocked(profile, lake))) {
            return lake;
        }
    }
    return 0;
}

bool UnlockFreeLakesByLevel(const LakeCatalog& lakes, PlayerProfile& profile) {
    bool opened = false;
    for (int lake = 0; lake <= kLastFreeLake; ++lake) {
        if (!IsLakeReachable(lakes, profile, lake) || IsLakeUnlocked(profile, lake)) continue;
        profile.lakeUnlocked[static_cast<std::size_t>(lake)] = 1;
        opened = true;
    }
    return opened;
}

int FirstLakeForSale(const LakeCatalog& lakes, const PlayerProfile& profile) {
    for (int lake = 1; lake < LakeDefinition::MAX_NUM_LAKES; ++lake) {
        if (!IsLakeReachable(lakes, profile, lake)) continue;
        // Free lakes are not skipped, so UnlockFreeLakesByLevel has to run first, or a reachable
        // lake from 1 to 6 may be offered at its price.
        if (!IsLakeUnlocked(profile, lake)) return lake;
    }
    return -1;
}

bool BuyLakeWithOrbs(const LakeCatalog& lakes, PlayerProfile& profile, int lake) {
    if (lake < 1 || lake != FirstLakeForSale(lakes, profile)) return false;
    const LakeDefinition& definition = lakes[static_cast<std::size_t>(lake)];
    // Checked before anything is written, so a refusal leaves orbs and flag alone; a negative
    // price would otherwise add orbs.
    if (definition.unlockCurrency != CURRENCY_TYPE_ORBS || definition.unlockPrice < 0 ||
        profile.GetOrbs() < definition.unlockPrice) {
        return false;
    }
    profile.SetOrbs(profile.GetOrbs() - definition.unlockPrice);
    profile.lakeUnlocked[static_cast<std::size_t>(lake)] = 1;
    return true;
}
