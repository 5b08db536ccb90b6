// A world for the scenes' tests: fake phone services, an in-memory settings store and a fixed
// date. It has no HTTP client, so every post fails at once: these tests look at the scenes, not
// at the handshake.
#pragma once

#include <string>

#include "core/scene_lookup.h"
#include "engine/date.h"
#include "engine/memory_settings_store.h"
#include "engine/platform/fake_platform.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "scenes/build_game.h"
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

}  // namespace scenes_test
