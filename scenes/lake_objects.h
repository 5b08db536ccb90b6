// The main scene's world: the cameras of the three views, the water, the places of the landscape
// and the lake floor, the angler's anchor and the fishing spots, the lights, the rain and the
// game's sound sources.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {
class World;
}

namespace scenes {

struct LakeObjects {
    // The angler's place, which the fish spots are made under.
    engine::Handle<engine::SceneObject> spotAnchor;
    engine::Handle<engine::SceneObject> mainCamera;
    engine::Handle<engine::SceneObject> underwaterRoot;
};

LakeObjects BuildLakeObjects(engine::World& world);

}  // namespace scenes
