// The game manager's side of the lakes: its button and the best lake the player may fish.
#include "core/game_manager_script.h"
#include "fishing/lake_unlocks.h"

int GameManagerScript::GetPlayersHighestUnlockedLake(bool ignoreLocks) const {
    if (!profile) return 0;
    return HighestReachableLake(lakeDefinitions, *profile, ignoreLocks);
}

void GameManagerScript::ButtonPressedLakes() {
    StartPopup(lakesPopup, false, profile ? BoundLakeIndex(profile->currentLake) : 0,
               NoCloseHandler());
}
