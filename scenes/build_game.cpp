/*
 * Ties scene names to their builder functions and starts a game at the boot scene. The main
 * scene's builder also needs the platform and server address, so a lambda carries them.
 */
#include "scenes/build_game.h"

#include "core/scene_names.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "scenes/boot_scene.h"
#include "scenes/main_scene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes, const GameServices& services) {
    scenes.RegisterScene(BootSceneName(), BuildBootScene);
    scenes.RegisterScene(MainSceneName(),
                         [platform = services.platform, address = services.serverAddress](
                             engine::World& world) { BuildMainScene(world, platform, address); });
}

engine::SceneManager& BuildGame(engine::World& world, GameServices& services) {
    services.sceneManager = std::make_unique<engine::SceneManager>(world);
    RegisterScenes(*services.sceneManager, services);
    // The name must be registered before it is asked for, hence the order of these calls.
    services.sceneManager->LoadScene(BootSceneName());
    return *services.sceneManager;
}

}  // namespace scenes
