// The game manager's way into the leaderboards: the fishing screen's button.
#include "core/game_manager_script.h"

void GameManagerScript::ButtonPressedContestScores() {
    StartPopup(contestTopPlayersPopup, false, -1);
}
