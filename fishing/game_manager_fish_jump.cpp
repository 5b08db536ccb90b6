// The leap of the hooked fish: starting it under a jump camera, and coming back afterwards.
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "fishing/cast_fish_roll.h"
#include "fishing/fish_jump_path.h"
#include "fishing/fish_jump_script.h"

namespace {

// How far ahead of the jump cameras the fish leaps, its arc about that point, and how long it
// stays in the air.
constexpr float kJumpAhead = 14.0f;
constexpr glm::vec3 kJumpArc[] = {{-3.0f, -1.5f, 0.0f},
                                  {-1.5f, 2.0f, 0.0f},
                                  {0.0f, 3.0f, 0.0f},
                                  {1.5f, 2.0f, 0.0f},
                                  {3.0f, -1.5f, 0.0f}};
constexpr float kJumpSeconds = 1.6f;

}  // namespace

void GameManagerScript::StartFishJump() {
    // Only a jump that will report its end may take the view: without the jump animator nothing
    // would ever switch back to the underwater camera.
    if (!fishJump) return;
    if (jumpingFishObject) jumpingFishObject->SetActive(true);
    fishJump->StartJump();
    ShowJumpView();
    Trace("jump",
          {{"species", FishTypeName(currentFishType)}, {"chance", std::to_string(fishJumpChance)}});
}

void GameManagerScript::TakeStrikeFishModel(const ObjectHandle& model) {
    jumpingFishObject = model;
    fishJump = model ? model->GetComponent<FishJumpScript>() : engine::Handle<FishJumpScript>();
    if (!fishJump) return;
    fishJump->waterObject = waterSurface;
    LayJumpFlights();
}

void GameManagerScript::LayJumpFlights() {
    // The leap happens where the jump cameras look: ahead of the point between them, at the
    // water's height, rising and falling back across the surface.
    glm::vec3 between{0.0f};
    int cameras = 0;
    for (const ObjectHandle& camera : jumpCameras) {
        if (!camera) continue;
        between += camera->transform().position();
        ++cameras;
    }
    if (cameras > 0) between /= static_cast<float>(cameras);
    const float water = waterSurface ? waterSurface->transform().position().y : waterHeight;
    const glm::vec3 centre{between.x, water, between.z + kJumpAhead};
    for (const ObjectHandle& variant : {fishJump->bassModel, fishJump->peacockModel}) {
        if (!variant) continue;
        auto path = variant->GetComponent<FishJumpPath>();
        if (!path) continue;
        path->points.clear();
        for (const glm::vec3& step : kJumpArc) path->points.push_back(centre + step);
        path->duration = kJumpSeconds;
    }
}

void GameManagerScript::FishJumpComplete() {
    if (fishJump) fishJump->ResetJump();
    PutRainEffectUnder(mainCamera);
    // A fight that ended during the leap has moved on to its own view.
    if (gameState == GAME_STATE_FIGHT_FISH_RUN) ShowUnderwaterView();
}
