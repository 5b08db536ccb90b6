// The main scene's world: the camera, the water, the landscape's place, the rod target, the sun
// and the lake's sound.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void BuildLakeObjects(engine::World& world);

}  // namespace scenes
