// What the host hands the scenes: the phone services and where the game's server is.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "engine/scene_manager.h"

namespace scenes {

struct GameServices {
    // Handed to the game manager; the host keeps the typed set for its own use.
    engine::Platform platform;
    // The base address every request goes to ("http://127.0.0.1:8765/"); empty keeps the game's
    // built-in server addresses.
    std::string serverAddress;
    // Made by BuildGame. Declare the services after the world, so that this goes first.
    std::unique_ptr<engine::SceneManager> sceneManager;
};

}  // namespace scenes
