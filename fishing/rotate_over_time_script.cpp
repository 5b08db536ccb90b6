/*
 * Scaling the rate by frame time keeps the turning speed independent of frame rate.
 */
#include "fishing/rotate_over_time_script.h"

#include "engine/scene_object.h"
#include "engine/world.h"

void RotateOverTimeScript::Update() {
    transform().Rotate(degreesPerSecond * world().time().deltaTime(), engine::Space::Self);
}
