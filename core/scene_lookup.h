// Finding the scene's named objects wherever they sit, active or not.
#pragma once

#include <string_view>

#include "core/scene_names.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// The first object of that name, depth first through every root in creation order, inactive
// objects included (closed popups are inactive). Empty when there is none.
engine::Handle<engine::SceneObject> FindSceneObject(const engine::World& world,
                                                    std::string_view name);
engine::Handle<engine::SceneObject> FindSceneObject(const engine::World& world, SceneName name);
