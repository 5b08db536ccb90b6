/*
 * Start looks up the game manager and caches the arrow's renderer and resting position, which the
 * bobbing is measured from. Each Update turns the object by its sideways offset from the camera,
 * moves the arrow and drags the ground marker along. SetArrowSpeed only sets the state, colour and
 * indicator; the arrow itself moves on the next Update.
 */
#include "fishing/rod_target_script.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/camera.h"
#include "engine/transform.h"
#include "engine/world.h"

void RodTargetScript::Start() {
    if (auto manager = FindSceneObject(world(), SceneName::GameManagerObject)) {
        gameManager = manager->GetComponent<GameManagerScript>();
    }
    if (arrow) {
        arrowMaterial = arrow->GetComponent<engine::Renderer>();
        if (arrowMaterial) arrowMaterial->SetSortingOrder(arrowSortingOrder);
        arrowRestPosition = arrow->transform().localPosition();
    }
    if (shadow) {
        if (auto renderer = shadow->GetComponent<engine::Renderer>()) {
            renderer->SetSortingOrder(kShadowSortingOrder);
        }
    }
}

void RodTargetScript::SetArrowSpeed(bool isActive, float /*speed*/) {
    active = isActive;
    if (arrowMaterial) arrowMaterial->material().color = active ? activeColor : idleColor;
    if (inRangeIndicator) inRangeIndicator->SetActive(active);
}

void RodTargetScript::ShowShadow(bool show) {
    if (shadow) shadow->SetActive(show);
}

// The yaw is the arcsine of the x offset's share of the full distance: 3 units along x at a
// distance of 5 gives asin(0.6), about 36.9 degrees.
float RodTargetScript::SideOnYaw(glm::vec3 targetPosition, glm::vec3 cameraPosition) {
    const float distance = glm::distance(targetPosition, cameraPosition);
    if (distance <= 0.0f) return 0.0f;
    // Rounding could push the ratio just past 1, where asin yields NaN.
    const float ratio = std::clamp((targetPosition.x - cameraPosition.x) / distance, -1.0f, 1.0f);
    return glm::degrees(std::asin(ratio));
}

// With no camera at all it answers the target's own position, for which SideOnYaw returns 0.
glm::vec3 RodTargetScript::MainCameraPosition() const {
    if (gameManager && gameManager->mainCamera)
        return gameManager->mainCamera->transform().position();
    if (auto camera = engine::Camera::main(world())) return camera->transform().position();
    return transform().position();
}

void RodTargetScript::Update() {
    const glm::vec3 position = transform().position();
    transform().SetLocalEulerAngles(
        glm::vec3(0.0f, SideOnYaw(position, MainCameraPosition()), 0.0f));
    BobArrow(world().time().deltaTime());
    if (groundMarker) {
        // The marker keeps its own height and follows in x and z alone.
        const float height = groundMarker->transform().position().y;
        groundMarker->transform().SetPosition(glm::vec3(position.x, height, position.z));
    }
}

void RodTargetScript::BobArrow(float deltaTime) {
    if (!arrow) return;
    glm::vec3 local = arrow->transform().localPosition();
    // An idle arrow snaps back to its resting height; x and z stay as they are.
    if (!active) {
        local.y = arrowRestPosition.y;
        arrow->transform().SetLocalPosition(local);
        return;
    }
    const float step = bobDown ? -bobSpeed * deltaTime : bobSpeed * deltaTime;
    local.y += step;
    const float top = arrowRestPosition.y + bobHeight;
    // Clamping at both ends keeps a long frame from carrying the arrow outside its range. At the
    // default speed and height one rise takes 0.6 / 0.3 = 2 seconds.
    if (local.y > top) {
        local.y = top;
        bobDown = true;
    } else if (local.y < arrowRestPosition.y) {
        local.y = arrowRestPosition.y;
        bobDown = false;
    }
    arrow->transform().SetLocalPosition(local);
}
