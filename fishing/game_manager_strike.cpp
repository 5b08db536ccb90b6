// The strike: the view dives below the water and the fish rushes the lure.
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/world.h"

void GameManagerScript::StrikeInitStep() {
    ShowUIArea(false, UI_AREA_MAIN_GAME);
    if (profile->curLevel == 0 && GameSettings().earlyLevelFlag == 0) rodPowerIndex = 0;
    if (profile->fishSizeChoice == CHOOSE_FISH_TYPE_HIGHEST_LAKE) {
        difficultyRow = DifficultyRowForLake(HighestUnlockedLakeIndex());
    } else {
        difficultyRow = profile->totalBassCount == 0 ? kFirstFishDifficultyRow
                                                     : DifficultyRowForLake(profile->currentLake);
    }
    PlaySound(AUDIO_CLIP_BUBBLES_UNDER_WATER);
    strikeStartTime = world().time().time();
    Trace("strike", {{"species", std::to_string(static_cast<int>(currentFishType))},
                     {"weight_oz", std::to_string(currentFishSize)}});
}

bool GameManagerScript::StrikeRunStep() {
    // The dive, a breath at the bottom, then the rush to the lure.
    return world().time().time() - strikeStartTime >= diveDuration + 1.0f + strikeRushDuration;
}
