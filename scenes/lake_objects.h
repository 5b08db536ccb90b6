// The main scene's world: the cameras of the three views, the water, the places of the landscape
// and the lake floor, the angler's anchor and the fishing spots, the lights, the rain and the
// game's sound sources.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void BuildLakeObjects(engine::World& world);

}  // namespace scenes
