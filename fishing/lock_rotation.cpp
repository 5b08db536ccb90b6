/*
 * Reapplies the rotation saved on waking, after each frame's movement.
 */
#include "fishing/lock_rotation.h"

#include "engine/scene_object.h"

void LockRotation::Awake() {
    lockedRotation = transform().rotation();
}

void LockRotation::LateUpdate() {
    transform().SetRotation(lockedRotation);
}
