// The rod target: the marker where the rod aims, whose arrow bobs and lights up while a fish
// spot is in range, turned side-on to the main camera.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/game_manager_script.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"

class RodTargetScript : public engine::Component {
  public:
    int arrowSortingOrder = 100;
    engine::Handle<engine::SceneObject> groundMarker;
    engine::Handle<engine::SceneObject> shadow;
    engine::Handle<engine::SceneObject> arrow;
    engine::Handle<engine::SceneObject> inRangeIndicator;
    float bobSpeed = 0.3f;
    float bobHeight = 0.6f;
    glm::vec4 idleColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 activeColor{1.0f, 0.85f, 0.1f, 1.0f};
    engine::Handle<GameManagerScript> gameManager;
    // The arrow's renderer, whose material is the one recoloured (held through the renderer so
    // that it never outlives it).
    engine::Handle<engine::Renderer> arrowMaterial;
    glm::vec3 arrowRestPosition{0.0f};
    bool active = false;
    bool bobDown = false;

    static constexpr int kShadowSortingOrder = -100;

    void Start() override;
    void Update() override;

    // `speed` is what the aiming code asks for; the arrow bobs at bobSpeed whatever it says.
    void SetArrowSpeed(bool isActive, float speed);
    void ShowShadow(bool show);
    // The yaw in degrees that turns the target side-on to a camera at `cameraPosition`.
    static float SideOnYaw(glm::vec3 targetPosition, glm::vec3 cameraPosition);

  private:
    glm::vec3 MainCameraPosition() const;
    void BobArrow(float deltaTime);
};
