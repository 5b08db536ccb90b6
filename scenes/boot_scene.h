// The boot scene: the company logo on a plain screen, then the main scene.
#pragma once

namespace engine {
class World;
}

namespace scenes {

// A canvas with the logo image, and the boot component that shows it and hands over.
void BuildBootScene(engine::World& world);

}  // namespace scenes
