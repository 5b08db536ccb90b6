// The fishing screen's areas, texts, bars and attention badges, named as the game manager finds
// them, and the blur laid over the whole screen behind popups.
#pragma once

#include "core/game_manager_script.h"
#include "engine/handle.h"
#include "scenes/ui_parts.h"

namespace engine {
class World;
}

namespace scenes {

// Builds under `hud`. The coin counter and the settings button call `manager` when pressed.
void BuildFishingHud(engine::World& world, const ObjectHandle& hud,
                     const engine::Handle<GameManagerScript>& manager);

// Over the fishing screen and under the popups; hidden until a popup asks for it.
void BuildBackgroundBlur(engine::World& world, const ObjectHandle& canvas);

}  // namespace scenes
