// The game manager's openers of the fish-frenzy start and cancel popups, and its stand-ins for
// the rewarded-video service until the piece that owns it is built (which deletes them here).
#include "core/game_manager_script.h"

void GameManagerScript::ButtonPressedStartFishFrenzy() {
    StartPopup(startFishFrenzyPopup, false, -1);
}

void GameManagerScript::ShowCancelFishFrenzyPopup() {
    StartPopup(cancelFishFrenzyPopup, false, 0);
}

int GameManagerScript::RewardedAdAvailableType() const {
    return 0;
}

bool GameManagerScript::ShowRewardedAd(int /*adType*/) {
    return false;
}
