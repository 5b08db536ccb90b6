// The fishing run's panels on the canvas: the hook-set and fight meters, the reel with its hint,
// and the strike's and the hook set's exclamations.
#pragma once

#include "scenes/ui_parts.h"

namespace engine {
class World;
}

namespace scenes {

// The meters go under their areas; the reel and the strike texts under the HUD, over both.
void BuildRunPanels(engine::World& world, const ObjectHandle& hud, const ObjectHandle& setHookArea,
                    const ObjectHandle& fightArea);

}  // namespace scenes
