// The main scene's canvas: the event system, the fishing screen's HUD, the start-up screens and
// the version texts, with a place for the popups above them all but the version and frame-rate
// texts.
#pragma once

#include "core/game_manager_script.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {
class World;
}

namespace scenes {

struct MainCanvas {
    engine::Handle<engine::SceneObject> canvas;
    // Every popup's object goes under this one.
    engine::Handle<engine::SceneObject> popups;
};

// The HUD's buttons that call the game manager call `manager`.
MainCanvas BuildMainCanvas(engine::World& world, const engine::Handle<GameManagerScript>& manager);

}  // namespace scenes
