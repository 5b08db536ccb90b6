/*
 * Flies one fish variant along its path and watches it pass through the water. StartJump chooses
 * the model from the manager's current fish type and plays its path; the end of the flight goes
 * straight from the path to the manager. Update compares the model's height with the water's from
 * one frame to the next and sets off a sound and effects at each crossing. Setting
 * restartRequested makes the next Update that has a model start the jump again.
 */
#include "fishing/fish_jump_script.h"

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "fishing/fish_jump_path.h"

namespace {

void Hide(const engine::Handle<engine::SceneObject>& object) {
    if (object) object->SetActive(false);
}

}  // namespace

void FishJumpScript::Awake() {
    if (!useSplashCopies) {
        Hide(fixedSplashOut);
        Hide(fixedSplashIn);
        Hide(fixedRippleOut);
        Hide(fixedRippleIn);
    }
    if (bassModel) fishMesh = bassModel->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    Hide(bassModel);
    Hide(peacockModel);
    if (!jumpingModel) jumpingModel = gameObject().handle();
}

void FishJumpScript::Start() {
    if (auto manager = FindSceneObject(world(), SceneName::GameManagerObject)) {
        gameManager = manager->GetComponent<GameManagerScript>();
    }
    // Set-up ends with the object switched off. StartJump activates only the chosen model, so this
    // object has to be switched on from elsewhere.
    gameObject().SetActive(false);
}

void FishJumpScript::StartJump() {
    // Without a manager the bass variant is used.
    const bool peacock = gameManager && gameManager->currentFishType ==
                                            SessionRecord::FISH_TYPE::FISH_TYPE_PEACOCK_BASS;
    jumpingModel = peacock ? peacockModel : bassModel;
    linePoint = peacock ? peacockLinePoint : bassLinePoint;
    // With no model for the variant, jumpingModel stays empty and Update does nothing.
    if (!jumpingModel) return;
    jumpingModel->SetActive(true);
    jumpPath = jumpingModel->GetComponent<FishJumpPath>();
    // Taken here as well as after Play, so that a model without a path does not show a false
    // crossing from an old position.
    previousPosition = jumpingModel->transform().position();
    if (!jumpPath) return;
    // The callback holds a handle to the manager instead of this script, and tests it because the
    // manager may be gone when the flight ends.
    engine::Handle<GameManagerScript> manager = gameManager;
    jumpPath->AddCompletionListener([manager] {
        if (manager) manager->FishJumpComplete();
    });
    jumpPath->Play();
    // The path puts the model at its first point; the crossings count from there.
    previousPosition = jumpingModel->transform().position();
}

// Without a water object the surface lies at height 0.
float FishJumpScript::WaterLevel() const {
    return waterObject ? waterObject->transform().position().y : 0.0f;
}

void FishJumpScript::Update() {
    if (!jumpingModel) return;
    if (restartRequested) {
        previousPosition = jumpingModel->transform().position();
        // Cleared before the jump starts, so one request gives one restart. StartJump may leave no
        // model, hence the second test after it.
        restartRequested = false;
        StartJump();
        if (!jumpingModel) return;
    }
    const glm::vec3 fish = jumpingModel->transform().position();
    const float waterLevel = WaterLevel();
    // Exactly at the surface is neither in nor out of the water.
    if (previousPosition.y < waterLevel && fish.y > waterLevel) {
        LeftWater(fish, waterLevel);
    } else if (previousPosition.y > waterLevel && fish.y < waterLevel) {
        EnteredWater(fish, waterLevel);
    }
    // Moves on every frame; otherwise one crossing would fire again on the next. With water at 0,
    // a step from -0.2 to 0.3 counts as leaving once.
    previousPosition = fish;
}

void FishJumpScript::LeftWater(glm::vec3 fish, float waterLevel) {
    PlayCrossingSound(jumpOutSounds);
    if (useSplashCopies) {
        CopyEffect(splashOut, fish);
        CopySurfaceSplash(fish);
        return;
    }
    ShowFixedEffect(fixedSplashOut, fish);
    ShowFixedEffect(fixedRippleOut, glm::vec3(fish.x, waterLevel + kRippleHeight, fish.z));
}

void FishJumpScript::EnteredWater(glm::vec3 fish, float waterLevel) {
    PlayCrossingSound(jumpInSounds);
    if (useSplashCopies) {
        CopyEffect(splashIn.empty() ? splashOut : splashIn, fish);
        CopySurfaceSplash(fish);
        return;
    }
    ShowFixedEffect(fixedSplashIn, fish);
    ShowFixedEffect(fixedRippleIn, glm::vec3(fish.x, waterLevel + kRippleHeight, fish.z));
}

void FishJumpScript::PlayCrossingSound(const std::vector<AUDIO_CLIP>& sounds) {
    if (sounds.empty() || !gameManager) return;
    // The pick relies on the integer range leaving out its upper end: three sounds give index 0, 1
    // or 2.
    const int pick = world().random().Range(0, static_cast<int>(sounds.size()));
    gameManager->PlaySound(sounds[static_cast<std::size_t>(pick)]);
}

void FishJumpScript::CopyEffect(const std::string& templatePath, glm::vec3 at) {
    if (templatePath.empty()) return;
    if (auto copy = Copy(templatePath)) copy->transform().SetPosition(at);
}

engine::Handle<engine::SceneObject> FishJumpScript::Copy(const std::string& templatePath) {
    return gameManager ? gameManager->effectCopies.Show(world(), templatePath)
                       : world().Instantiate(templatePath);
}

void FishJumpScript::CopySurfaceSplash(glm::vec3 fish) {
    if (surfaceSplash.empty()) return;
    // The splash keeps the height its template gives it: the water's own.
    if (auto copy = Copy(surfaceSplash)) {
        const float height = copy->transform().position().y;
        copy->transform().SetPosition(glm::vec3(fish.x, height, fish.z));
    }
}

void FishJumpScript::ShowFixedEffect(const engine::Handle<engine::SceneObject>& effect,
                                     glm::vec3 at) {
    if (!effect) return;
    // Moved before it is shown, so it does not appear at the place of the last crossing.
    effect->transform().SetPosition(at);
    effect->SetActive(true);
    // Played explicitly, since an effect still active from an earlier crossing gains nothing from
    // being activated again.
    if (auto particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}
