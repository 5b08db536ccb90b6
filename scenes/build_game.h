// The entry point of the content: the scenes by name, and a game that starts at the boot scene.
#pragma once

#include "scenes/game_services.h"

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace scenes {

// Registers "Boot" and "MainScene" with `scenes`. The services are copied into the main scene's
// builder, so `services` need not outlive the call.
void RegisterScenes(engine::SceneManager& scenes, const GameServices& services);

// Makes the world's scene manager (kept in services.sceneManager), registers the scenes and asks
// for the boot scene; the first World::Step builds it. The world's settings store, HTTP client,
// date and clock are the host's to set, before the first step.
engine::SceneManager& BuildGame(engine::World& world, GameServices& services);

}  // namespace scenes
