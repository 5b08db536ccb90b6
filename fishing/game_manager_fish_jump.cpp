// The leap of the hooked fish: starting it under a jump camera, and coming back afterwards.
#include "core/game_manager_script.h"
#include "fishing/fish_jump_script.h"

void GameManagerScript::StartFishJump() {
    // Only a jump that will report its end may take the view: without the jump animator nothing
    // would ever switch back to the underwater camera.
    if (!fishJump) return;
    if (jumpingFishObject) jumpingFishObject->SetActive(true);
    if (fishJump) fishJump->StartJump();
    ShowJumpView();
}

void GameManagerScript::FishJumpComplete() {
    if (fishJump) fishJump->ResetJump();
    PutRainEffectUnder(mainCamera);
    // A fight that ended during the leap has moved on to its own view.
    if (gameState == GAME_STATE_FIGHT_FISH_RUN) ShowUnderwaterView();
}
