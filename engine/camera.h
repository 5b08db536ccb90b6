// Cameras: projection, the mapping between world, viewport and screen, and which camera is shown.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ray.h"

namespace engine {

class World;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A camera looks along its object's forward axis (+z), with +y up and +x to the right.
//
// Coordinates:
//   viewport  (0, 0) is the bottom-left of the view, (1, 1) the top-right; z is the distance in
//             front of the camera (along its forward axis), in world units (negative behind it,
//             where a perspective view mirrors x and y);
//   screen    pixels of the world's screen (World::screenSize()), (0, 0) at the bottom-left, y
//             up, the same z; touches are in these pixels (the desktop front end flips its
//             window's rows).
// The matrices follow GLM's (and OpenGL's) conventions: the view matrix maps the camera's
// forward axis to -z, the projection maps the view volume to clip space with depth in [-1, 1].
class Camera : public Component {
  public:
    // --- Projection ---
    // Vertical field of view in degrees, kept within [1, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Clip planes as set; the projection keeps the near plane at 0.01 or more and the far plane
    // beyond the near one, whatever order they are set in.
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the view in world units, for an orthographic camera (kept above 0).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);
    // Width over height: the screen's unless set; ResetAspect follows the screen again.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_.reset(); }

    // --- Drawing state, for the front end ---
    // Cameras are drawn in order of depth, lowest first; the highest is on top.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    glm::vec4 backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(glm::vec4 color) { backgroundColor_ = color; }

    // --- Screen ---
    int pixelWidth() const;
    int pixelHeight() const;

    // --- Matrices ---
    glm::mat4 projectionMatrix() const;
    // World to camera space (the view matrix); the camera object's scale plays no part.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;

    // --- Mappings ---
    glm::vec3 WorldToViewportPoint(glm::vec3 worldPoint) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screenPoint) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewportPoint) const;
    // The ray from the near plane through a point of the view, pointing away from the camera.
    Ray ViewportPointToRay(glm::vec2 viewportPoint) const;
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;

    // --- Finding cameras ---
    // Cameras that draw: enabled, on objects active in the hierarchy, lowest depth first (ties in
    // creation order).
    static std::vector<Handle<Camera>> allCameras(const World& world);
    // The first drawing camera whose object is tagged "MainCamera"; empty when there is none.
    static Handle<Camera> main(const World& world);
    // The drawing camera with the highest depth (the first of equals); empty when none draws.
    static Handle<Camera> current(const World& world);

    static constexpr std::string_view kMainCameraTag = "MainCamera";

  private:
    // Near and far as the projection uses them.
    float ClipNear() const;
    float ClipFar() const;
    // The point of camera space (forward is -z) shown at normalised device x, y at `distance`.
    glm::vec3 CameraSpacePoint(glm::vec2 ndc, float distance) const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    std::optional<float> aspectOverride_;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace engine
