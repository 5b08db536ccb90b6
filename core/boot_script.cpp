#include "core/boot_script.h"

#include "core/scene_names.h"
#include "engine/ui_image.h"
#include "engine/world.h"

namespace {
engine::Handle<engine::Image> ImageOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Image>() : engine::Handle<engine::Image>();
}
}  // namespace

void BootScript::Start() {
    startTime = world().time().time();
    if (engine::SceneManager* scenes = engine::SceneManager::For(world())) {
        engine::Handle<BootScript> self(this);
        unloadHandler_ = scenes->AddSceneUnloadedHandler([self](const std::string& scene) {
            if (self) self->OnBootSceneUnloaded(scene);
        });
    }
    logoSprite = world().resources().LoadSprite(BootLogoSpriteName());
    if (auto image = ImageOf(logoImage)) image->SetSprite(logoSprite);
}

void BootScript::Update() {
    if (mainSceneLoaded) return;
    if (world().time().time() - startTime <= startDelay) return;
    mainSceneLoaded = true;
    if (engine::SceneManager* scenes = engine::SceneManager::For(world())) {
        scenes->LoadScene(MainSceneName());
    }
}

void BootScript::OnBootSceneUnloaded(const std::string& /*sceneName*/) {
    logoSprite.reset();
    if (auto image = ImageOf(logoImage)) image->SetSprite(nullptr);
    if (logoImage) world().Destroy(logoImage);
    logoImage.reset();
    if (engine::SceneManager* scenes = engine::SceneManager::For(world())) {
        scenes->ReleaseUnusedAssets();
    }
    Unregister();
    world().Destroy(this);
}

void BootScript::OnDestroy() {
    Unregister();
}

void BootScript::Unregister() {
    if (unloadHandler_ == 0) return;
    if (engine::SceneManager* scenes = engine::SceneManager::For(world())) {
        scenes->RemoveSceneUnloadedHandler(unloadHandler_);
    }
    unloadHandler_ = 0;
}
