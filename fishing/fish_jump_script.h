// The jumping fish: plays its flight, splashes and sounds at each crossing of the water surface,
// and tells the game manager when the flight is over.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"

class FishJumpPath;
class GameManagerScript;

class FishJumpScript : public engine::Component {
  public:
    engine::Handle<engine::SkinnedMeshRenderer> fishMesh;
    // The model flying now; our own object until a jump picks a variant.
    engine::Handle<engine::SceneObject> jumpingModel;
    engine::Handle<engine::SceneObject> bassModel;
    engine::Handle<engine::SceneObject> peacockModel;
    bool restartRequested = false;
    // Copies of effect templates at the fish, or the scene's fixed effects moved there.
    bool useSplashCopies = true;
    // Template paths of the splash effects; an empty path is an effect the scene left out.
    std::string splashOut;
    std::string splashIn;
    std::string surfaceSplash;
    engine::Handle<engine::SceneObject> fixedSplashOut;
    engine::Handle<engine::SceneObject> fixedSplashIn;
    engine::Handle<engine::SceneObject> fixedRippleOut;
    engine::Handle<engine::SceneObject> fixedRippleIn;
    std::vector<AUDIO_CLIP> jumpOutSounds;
    std::vector<AUDIO_CLIP> jumpInSounds;
    engine::Handle<engine::SceneObject> waterObject;
    engine::Handle<engine::SceneObject> linePoint;
    engine::Handle<engine::SceneObject> bassLinePoint;
    engine::Handle<engine::SceneObject> peacockLinePoint;
    engine::Handle<FishJumpPath> jumpPath;
    glm::vec3 previousPosition{0.0f};
    engine::Handle<GameManagerScript> gameManager;

    // How far above the water the fixed ripples sit, so they are not lost in the surface.
    static constexpr float kRippleHeight = 0.14f;
    // The two variants' names under the jumping fish, and the jaw bone of each body, where the
    // line meets the fish.
    static constexpr const char* kBassModelName = "Fish Bass 1 1";
    static constexpr const char* kPeacockModelName = "PeacockBass";
    static constexpr const char* kBassJawName = "Jaw";
    static constexpr const char* kPeacockJawName = "bone_8";
    static constexpr const char* kStripedJawName = "Bone01";

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartJump();
    // Nothing of the jump needs undoing: the model is made afresh for every attempt.
    void ResetJump() {}

  private:
    float WaterLevel() const;
    void LeftWater(glm::vec3 fish, float waterLevel);
    void EnteredWater(glm::vec3 fish, float waterLevel);
    void PlayCrossingSound(const std::vector<AUDIO_CLIP>& sounds);
    void CopyEffect(const std::string& templatePath, glm::vec3 at);
    // A copy of an effect, from the game manager's copies when there is one.
    engine::Handle<engine::SceneObject> Copy(const std::string& templatePath);
    void CopySurfaceSplash(glm::vec3 fish);
    void ShowFixedEffect(const engine::Handle<engine::SceneObject>& effect, glm::vec3 at);
};

// After the class: the manager holds a handle to this script, and this script one to the
// manager; either header may come first.
#include "core/game_manager_script.h"
