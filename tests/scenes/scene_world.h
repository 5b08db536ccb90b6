// A world for the scenes' tests: fake phone services, an in-memory settings store and a fixed
// date. It has no HTTP client, so every post fails at once: these tests look at the scenes, not
// at the handshake.
#pragma once

#include <cstddef>
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/date.h"
#include "engine/memory_settings_store.h"
#include "engine/platform/fake_platform.h"
#include "engine/scene_manager.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "scenes/build_game.h"
#include "scenes/main_scene.h"
#include "server/server_script.h"

namespace scenes_test {

class SceneWorld {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit SceneWorld(std::string serverAddress = {}) {
        ServerScript::ResetSharedState();
        world.SetSettingsStore(&settings);
        world.SetDateSource(&date);
        services.platform = fake.platform;
        services.serverAddress = std::move(serverAddress);
    }

    // Seconds of frames at 60 Hz.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) world.Step(kFrame);
    }

    // A finger down and up on the middle of `target`, one frame each.
    void Tap(const engine::SceneObject& target) {
        const auto rect = target.GetComponent<engine::RectTransform>();
        world.touchFeed().Press(0, rect->screenRect().center());
        world.Step(kFrame);
        world.touchFeed().Release(0);
        world.Step(kFrame);
    }

    engine::Handle<engine::SceneObject> Object(SceneName name) const {
        return FindSceneObject(world, name);
    }

    engine::FakePlatform fake = engine::MakeFakePlatform();
    engine::MemorySettingsStore settings;
    engine::FixedDateSource date;
    engine::World world;
    // After the world: its scene manager goes first.
    scenes::GameServices services;
};

// The main scene built and woken: one frame runs its Awake and Start.
struct MainSceneWorld : SceneWorld {
    explicit MainSceneWorld(std::string serverAddress = {}) : SceneWorld(serverAddress) {
        scenes::BuildMainScene(world, services.platform, serverAddress);
        world.Step(kFrame);
        manager = Object(SceneName::GameManagerObject)->GetComponent<GameManagerScript>();
    }
    engine::Handle<GameManagerScript> manager;
};

// How many objects of the world, active or not, carry `name`.
inline std::size_t CountNamed(const engine::SceneObject& object, const std::string& name) {
    std::size_t count = object.name() == name ? 1 : 0;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        count += CountNamed(*object.GetChild(i), name);
    }
    return count;
}

inline std::size_t CountNamed(const engine::World& world, const std::string& name) {
    std::size_t count = 0;
    for (const auto& root : world.rootObjects()) count += CountNamed(*root, name);
    return count;
}

}  // namespace scenes_test
