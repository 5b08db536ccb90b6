// The popups of the main scene: one object each, named as the game looks it up, closed.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {
class World;
}

namespace scenes {

void BuildPopupObjects(engine::World& world, const engine::Handle<engine::SceneObject>& parent);

}  // namespace scenes
