// Showing and hiding optional scene objects: a missing object is simply not there to show.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"

// Answers whether anything changed, so callers can act on a switch only.
inline bool SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (!object || object->activeSelf() == shown) return false;
    object->SetActive(shown);
    return true;
}

inline bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}
