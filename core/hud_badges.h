// When the lakes and talents badges ask for attention: rules over the catalogs and the profile.
#pragma once

#include <functional>

#include "fishing/lake_definition.h"
#include "profile/player_profile.h"
#include "profile/talent_definition.h"

// A lake the player's next level reaches (the first lake is always open) is waiting to be
// unlocked, once the lakes tutorial has been shown; the badge then follows whether the lakes
// button can be pressed.
bool LakesBadgeShown(const LakeCatalog& lakes, const PlayerProfile& profile,
                     bool lakesButtonInteractable);

// With the talent tutorial shown and no upgrade running: some talent has a level still to buy,
// at or above its current one, that the player's coins pay for and whose requirement is met.
bool TalentsBadgeShown(const TalentTable& talents, const PlayerProfile& profile,
                       const std::function<bool(int talent)>& requirementMet);
