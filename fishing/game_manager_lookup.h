// How scene components reach the game manager: on the object named GameManagerObject.
#pragma once

#include "engine/handle.h"

class GameManagerScript;

namespace engine {
class World;
}

// Empty when the scene has no such object or it carries no game manager.
engine::Handle<GameManagerScript> FindGameManager(const engine::World& world);
