// Turns its object with a camera, axis by axis, every so many frames.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Transform;
}

class BillboardScript : public engine::Component {
  public:
    // Which camera to follow.
    enum CameraSource : int {
        CAMERA_SOURCE_MAIN = 0,        // the game manager's main camera
        CAMERA_SOURCE_CATCH_BASS = 1,  // the camera of the object named "CatchBassCamera"
    };

    void Start() override;
    void Update() override;

    int cameraSource = CAMERA_SOURCE_MAIN;
    // 0 or less counts as 1.
    int updateEveryNFrames = 1;
    bool copyRotationX = true;
    bool copyRotationY = true;
    bool copyRotationZ = true;
    int frameCounter = 0;

    engine::Handle<engine::Transform> cameraTransform;

  private:
    void FindCamera();

    bool noCamera_ = false;
};
