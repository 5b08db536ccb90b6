// A world with the server component on its own object, a fake HTTP client and a settings
// store, stepped in fixed frames.
#pragma once

#include <cmath>

#include "engine/fake_http_client.h"
#include "engine/memory_settings_store.h"
#include "engine/world.h"
#include "server/server_script.h"

namespace test_support {

class ServerWorld {
  public:
    static constexpr double kFrame = 0.1;

    // `prepare` runs before the component wakes (it reads the settings when it does).
    explicit ServerWorld(const std::function<void(ServerWorld&)>& prepare = {}) {
        ServerScript::ResetSharedState();
        world.SetHttpClient(&http);
        world.SetSettingsStore(&settings);
        if (prepare) prepare(*this);
        object = world.CreateObject("ServerObject");
        server = object->AddComponent<ServerScript>();
    }

    void RunFor(double seconds) {
        world.StepFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    }
    double Now() const { return world.time().timeAsDouble(); }

    engine::World world;
    engine::FakeHttpClient http;
    engine::MemorySettingsStore settings;
    engine::Handle<engine::SceneObject> object;
    engine::Handle<ServerScript> server;
};

}  // namespace test_support
