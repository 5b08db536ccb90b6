// Keeps a jump camera turned toward the fish in the air (or a target the scene chose instead).
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

class JumpCameraScript : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> lookTargetOverride;
    engine::Handle<engine::SceneObject> jumpingModel;

    void SetJumpBassModel(engine::Handle<engine::SceneObject> model);
    void Update() override;

  private:
    // Without a target the camera stays as it is.
    void FaceTarget();
};
