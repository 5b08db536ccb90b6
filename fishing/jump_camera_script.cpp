/*
 * Turns the camera to its target on every update and at once when a new model is set; the override
 * wins while its handle tests true.
 */
#include "fishing/jump_camera_script.h"

#include <utility>

#include "engine/transform.h"

void JumpCameraScript::SetJumpBassModel(engine::Handle<engine::SceneObject> model) {
    jumpingModel = std::move(model);
    FaceTarget();
}

void JumpCameraScript::Update() {
    FaceTarget();
}

void JumpCameraScript::FaceTarget() {
    const engine::Handle<engine::SceneObject>& target =
        lookTargetOverride ? lookTargetOverride : jumpingModel;
    if (!target) return;
    transform().LookAt(target->transform().position());
}
