/*
 * Copies the visibility of three parts of the fishing screen and later writes it back. Take has to
 * run before Hide, otherwise Restore would put back the hidden state. A missing HUD is recorded as
 * hidden and skipped elsewhere.
 */
#include "ui/fishing_screen_snapshot.h"

#include "core/game_manager_script.h"

FishingScreenSnapshot FishingScreenSnapshot::Take(const GameManagerScript& manager) {
    FishingScreenSnapshot s;
    s.sideArea = manager.sideAreaShown;
    s.bottomArea = manager.bottomAreaShown;
    s.hud = manager.fishingHud && manager.fishingHud->activeSelf();
    return s;
}

void FishingScreenSnapshot::Hide(GameManagerScript& manager) {
    manager.ShowSideArea(false);
    manager.ShowBottomArea(false);
    if (manager.fishingHud) manager.fishingHud->SetActive(false);
}

void FishingScreenSnapshot::Restore(GameManagerScript& manager) const {
    manager.ShowSideArea(sideArea);
    manager.ShowBottomArea(bottomArea);
    if (manager.fishingHud) manager.fishingHud->SetActive(hud);
}
