// Showing and hiding optional scene objects: a missing object is simply not there to show.
#pragma once

#include <concepts>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

// Answers whether anything changed, so callers can act on a switch only.
inline bool SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (!object || object->activeSelf() == shown) return false;
    object->SetActive(shown);
    return true;
}

// The object a component (a text, a button, a tween) sits on.
template <class T>
requires std::derived_from<T, engine::Component>
inline bool SetShown(const engine::Handle<T>& component, bool shown) {
    return component && SetShown(component->gameObject().handle(), shown);
}

inline bool IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}
