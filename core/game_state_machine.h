// The rules of a fishing attempt that need no scene: free casts, the experience bar, the strike
// fish.
#pragma once

#include "core/game_state.h"

namespace engine {
class Random;
}

// A cast costs nothing while the player's lifetime fish count is at or below the server's
// free-cast catch count.
bool CastIsFree(int freeCastCatches, int totalBassCount);

// The experience bar's width: 1 unit when empty, frameWidth when full. Experience below 0 shows
// empty; a level that needs no experience (a broken table) shows full.
float ExperienceBarWidth(int experienceThisLevel, int experienceNeeded, float frameWidth);

// Which of the scene's strike fish models to make: the first at a lifetime count of 1, the second
// at 2, otherwise any. -1 when there are none; always an index into the list, even one shorter
// than two.
int ChooseStrikeFishModel(int totalBassCount, int modelCount, engine::Random& random);

// From the strike to the end of the fight the HUD keeps still: false from STRIKE_INIT to
// FIGHT_FISH_RUN, true otherwise.
bool IsCalmGameState(GAME_STATE state);
