// Which lakes a player may reach, has unlocked and may buy: the rules the lakes popup and the
// fishing run share.
#pragma once

#include "fishing/lake_definition.h"

class PlayerProfile;

// Lakes up to this one open for free once the level reaches them; the later ones are bought.
inline constexpr int kLastFreeLake = 6;

// The level shown to the player (curLevel + 1) has reached the lake's unlock level.
bool IsLakeReachable(const LakeDefinition& lake, int curLevel);
// The lake index names a catalog lake whose level the player has reached.
bool IsLakeReachable(const LakeCatalog& lakes, const PlayerProfile& profile, int lake);
// The lake index names a catalog lake the profile holds as unlocked (flag 1).
bool IsLakeUnlocked(const PlayerProfile& profile, int lake);

// The best lake the player may fish: from the last lake down, the first reachable one that is
// also unlocked (unless `ignoreLocks`); 0 when none is.
int HighestReachableLake(const LakeCatalog& lakes, const PlayerProfile& profile, bool ignoreLocks);

// Opens every reachable free lake. Answers whether a lake was newly opened.
bool UnlockFreeLakesByLevel(const LakeCatalog& lakes, PlayerProfile& profile);

// The lake a buy button may offer: the first reachable locked lake, or -1 when there is none.
int FirstLakeForSale(const LakeCatalog& lakes, const PlayerProfile& profile);

// Spends the lake's price in orbs and unlocks it, only for the lake on sale (a repeated or stray
// press never pays twice or opens a lake out of reach) and only when the orbs cover it.
bool BuyLakeWithOrbs(const LakeCatalog& lakes, PlayerProfile& profile, int lake);
