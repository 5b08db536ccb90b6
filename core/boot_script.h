// The boot scene's one component: shows the logo for a while, then hands over to the main scene.
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"

namespace engine {
class SceneObject;
}

class BootScript : public engine::Component {
  public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs when a scene is unloaded: lets the logo go and takes the boot component down with it.
    void OnBootSceneUnloaded(const std::string& sceneName);

    // How long the logo stays before the main scene is asked for; the scene may set another.
    float startDelay = 2.0f;
    float startTime = 0.0f;
    // The object showing the logo.
    engine::Handle<engine::SceneObject> logoImage;
    bool mainSceneLoaded = false;
    // Colour fades set in the scene; the boot step itself does not drive them.
    engine::Handle<engine::Component> fadeEffect1;
    engine::Handle<engine::Component> fadeEffect2;

    // The logo picture while it is shown.
    std::shared_ptr<const engine::Sprite> logoSprite;

  private:
    void Unregister();

    engine::SceneManager::HandlerId unloadHandler_ = 0;
};
