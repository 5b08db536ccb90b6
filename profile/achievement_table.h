// The game's fixed, ordered list of achievements, as the tracker is built from it.
#pragma once

#include <vector>

#include "profile/achievement_definition.h"

// The 296 rows in play order, rewards as written (the tracker caps the orb rewards).
std::vector<AchievementDefinition> AchievementTableRows();
