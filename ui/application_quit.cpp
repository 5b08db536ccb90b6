/*
 * Saves before requesting the quit; a null manager skips only the save.
 */
#include "ui/application_quit.h"

#include "core/game_manager_script.h"
#include "engine/world.h"

void SaveProfileAndQuit(GameManagerScript* gameManager, engine::World& world) {
    if (gameManager) gameManager->SaveUserID();
    world.RequestQuit();
}
