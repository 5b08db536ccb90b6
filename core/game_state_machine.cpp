/*
 * Small functions that depend on nothing but their arguments settle a cast's cost, a bar's width,
 * a fish model and the HUD's calm; the model choice alone may draw a random number.
 */
#include "core/game_state_machine.h"

#include <algorithm>

#include "engine/random.h"

bool CastIsFree(int freeCastCatches, int totalBassCount) {
    return totalBassCount <= freeCastCatches;
}

float ExperienceBarWidth(int experienceThisLevel, int experienceNeeded, float frameWidth) {
    const float filled =
        experienceNeeded > 0
            ? std::clamp(static_cast<float>(experienceThisLevel) / experienceNeeded, 0.0f, 1.0f)
            : 1.0f;
    // Blends from 1 to frameWidth: 25 of 100 experience in a frame of 200 gives 0.75 + 50 = 50.75.
    return 1.0f - filled + filled * frameWidth;
}

int ChooseStrikeFishModel(int totalBassCount, int modelCount, engine::Random& random) {
    if (modelCount <= 0) return -1;
    if (totalBassCount == 1) return 0;
    // With a single model this gives min(1, 0) = 0, so the index stays in the list.
    if (totalBassCount == 2) return std::min(1, modelCount - 1);
    return random.Range(0, modelCount);
}

bool IsCalmGameState(GAME_STATE state) {
    return state < GAME_STATE_STRIKE_INIT || state > GAME_STATE_FIGHT_FISH_RUN;
}
