// The fishing run's pieces in the world: the rod's pivot and tip, the lure and its line above the
// water; below it the dive's markers, the fish with its bodies, the hook point, the strike and
// fight lines and the swim's waypoints.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {
class World;
}

namespace scenes {

struct RunObjectParents {
    // The angler's place, the main camera on it, and the underwater scene's root.
    engine::Handle<engine::SceneObject> spotAnchor;
    engine::Handle<engine::SceneObject> mainCamera;
    engine::Handle<engine::SceneObject> underwaterRoot;
};

void BuildRunObjects(engine::World& world, const RunObjectParents& parents);

}  // namespace scenes
