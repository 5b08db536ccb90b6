// The game manager's openers of the fish-frenzy start and cancel popups.
#include "core/game_manager_script.h"

void GameManagerScript::ButtonPressedStartFishFrenzy() {
    StartPopup(startFishFrenzyPopup, false, -1);
}

void GameManagerScript::ShowCancelFishFrenzyPopup() {
    StartPopup(cancelFishFrenzyPopup, false, 0);
}
