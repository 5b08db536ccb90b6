// Steps of the game manager that belong to features built later: the tournament's trip-complete
// link of the popup-check chain. It answers false until its feature lands; whoever defines it in
// its own folder deletes it here.
#include "core/game_manager_script.h"

// --- Links of the popup-check chain ---
bool GameManagerScript::PopupCheckFishingTripComplete() {
    return false;
}
