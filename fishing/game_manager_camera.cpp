// The game manager's camera services: the shake, the world-to-canvas mapping, and the input and
// underwater camera components it hands out.
#include <algorithm>

#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/camera_script.h"
#include "fishing/input_script.h"

namespace {

// Five steps of 0.01 seconds make a shake of about 0.05 seconds, longer when frames are slower
// than a step.
constexpr int kShakeSteps = 5;
constexpr float kShakeStepSeconds = 0.01f;

}  // namespace

// Ends a shake however its sequence ends: run out, or stopped with its owner.
struct GameManagerScript::ShakeRelease {
    engine::Handle<GameManagerScript> manager;
    engine::Handle<engine::Transform> camera;
    glm::vec3 restPosition;

    // Runs when the sequence's frame is destroyed, whether it finished or was stopped midway. With
    // the manager alive the shared count decides when the camera goes back; without it this shake
    // restores the camera itself.
    ~ShakeRelease() {
        if (manager) {
            manager->EndCameraShake(camera);
        } else if (camera) {
            camera->SetPosition(restPosition);
        }
    }
};

engine::Sequence GameManagerScript::CameraShake(ObjectHandle cam, float range) {
    engine::Handle<engine::Transform> camera;
    if (cam) camera = &cam->transform();
    return ShakeSequence(engine::Handle<GameManagerScript>(this), camera, range);
}

// Works from handles, since either the manager or the camera may go away during a wait.
engine::Sequence GameManagerScript::ShakeSequence(engine::Handle<GameManagerScript> manager,
                                                  engine::Handle<engine::Transform> camera,
                                                  float range) {
    if (!camera) co_return;
    const glm::vec3 rest = manager ? manager->BeginCameraShake(camera) : camera->position();
    // Made right after BeginCameraShake, so that each counted start is matched by one
    // EndCameraShake on every way out.
    const ShakeRelease release{manager, camera, rest};
    engine::Random& random = camera->gameObject().world().random();
    for (int i = 0; i < kShakeSteps; ++i) {
        if (!camera) co_return;
        // Offsets are taken from the rest position, not the current one, so the steps do not add
        // up to a drift. Depth stays fixed.
        camera->SetPosition(glm::vec3(rest.x + UniformBetween(random, -range, range),
                                      rest.y + UniformBetween(random, -range, range), rest.z));
        co_await engine::WaitSeconds(kShakeStepSeconds);
    }
}

// A shake that starts during another gets the stored rest position, because the camera's current
// one is already displaced. Two overlapping shakes count 1, 2, 1, 0, and the camera returns home
// only at 0.
glm::vec3 GameManagerScript::BeginCameraShake(const engine::Handle<engine::Transform>& camera) {
    std::erase_if(cameraShakes_, [](const CameraShakeRest& r) { return !r.camera; });
    for (CameraShakeRest& rest : cameraShakes_) {
        if (rest.camera == camera) {
            ++rest.running;
            return rest.restPosition;
        }
    }
    cameraShakes_.push_back({camera, camera->position(), 1});
    return cameraShakes_.back().restPosition;
}

void GameManagerScript::EndCameraShake(const engine::Handle<engine::Transform>& camera) {
    auto it = std::find_if(cameraShakes_.begin(), cameraShakes_.end(),
                           [&camera](const CameraShakeRest& r) { return r.camera == camera; });
    if (it == cameraShakes_.end()) return;
    if (--it->running > 0) return;
    if (camera) camera->SetPosition(it->restPosition);
    cameraShakes_.erase(it);
}

// Measures from the canvas pivot. On a canvas 800 wide with pivot 0.5, a viewport x of 0.5 gives 0
// and 0.75 gives 200.
glm::vec2 GameManagerScript::WorldToCanvasPosition(const engine::RectTransform& canvasRect,
                                                   const engine::Camera& camera,
                                                   glm::vec3 worldPoint) {
    const glm::vec3 viewport = camera.WorldToViewportPoint(worldPoint);
    const glm::vec2 size = canvasRect.size();
    const glm::vec2 pivot = canvasRect.pivot();
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

engine::Handle<InputScript> GameManagerScript::GetInput() {
    if (!input) input = GetComponent<InputScript>();
    return input.As<InputScript>();
}

engine::Handle<CameraScript> GameManagerScript::GetUnderwaterCameraScript() const {
    if (!underwaterCamera) return {};
    return underwaterCamera->GetComponent<CameraScript>();
}
