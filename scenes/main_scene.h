// The main scene: the game manager's object, the lake and the canvas with every named object.
#pragma once

#include <string>

#include "engine/platform/platform.h"

namespace engine {
class World;
}

namespace scenes {

// Builds the scene with the game manager's object inactive, so that its components wake only
// once every object they look up exists; then wakes it. `serverAddress` replaces the game's
// built-in server addresses when not empty.
void BuildMainScene(engine::World& world, const engine::Platform& platform,
                    const std::string& serverAddress);

}  // namespace scenes
