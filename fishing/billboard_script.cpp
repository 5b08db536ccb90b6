/*
 * Copies chosen Euler angles from a camera to its own object on every nth frame. Start looks the
 * camera up once and seeds the counter; Update then counts frames and turns the object when the
 * counter divides evenly. While the camera handle is empty the counter still runs but nothing
 * turns.
 */
#include "fishing/billboard_script.h"

#include <glm/vec3.hpp>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

void BillboardScript::FindCamera() {
    if (cameraSource == CAMERA_SOURCE_CATCH_BASS) {
        if (auto object = FindSceneObject(world(), "CatchBassCamera")) {
            cameraTransform = &object->transform();
        }
        return;
    }
    if (cameraSource == CAMERA_SOURCE_MAIN) {
        auto managerObject = FindSceneObject(world(), SceneName::GameManagerObject);
        if (!managerObject) return;
        auto manager = managerObject->GetComponent<GameManagerScript>();
        if (manager && manager->mainCamera) cameraTransform = &manager->mainCamera->transform();
        return;
    }
    // An unknown source value stops Update for good, while a known source whose object is not
    // found merely leaves the handle empty.
    GameManagerScript::DebugLog("NO CAMERA SET!!!");
    noCamera_ = true;
}

void BillboardScript::Start() {
    // Many billboards share a scene; a random start spreads their turns over the frames.
    frameCounter = world().random().Range(0, 1000);
    FindCamera();
}

void BillboardScript::Update() {
    if (noCamera_) return;
    ++frameCounter;
    // Must come before the modulo below, which would otherwise divide by zero.
    if (updateEveryNFrames <= 0) updateEveryNFrames = 1;
    if (frameCounter % updateEveryNFrames != 0 || !cameraTransform) return;

    const glm::vec3 camera = cameraTransform->eulerAngles();
    glm::vec3 own = transform().localEulerAngles();
    if (copyRotationX) own.x = camera.x;
    if (copyRotationY) own.y = camera.y;
    if (copyRotationZ) own.z = camera.z;
    transform().SetLocalEulerAngles(own);
}
