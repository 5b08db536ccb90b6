/*
 * Turns points between world, viewport and screen space, and picks cameras out of a world.
 * Matrices, aspect and clip planes are worked out afresh on each call from the settings, the
 * object's transform and the world's screen size, so nothing here needs invalidating. World to
 * viewport goes through the view and projection matrices, while the way back rebuilds a
 * camera-space point from the field of view or the orthographic size, with no inverse projection.
 * The screen forms only scale by the pixel size around the viewport ones.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/world.h"

namespace engine {

namespace {
constexpr float kMinimumNear = 0.01f;
constexpr float kMinimumDepthSpan = 0.01f;
}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // NaN and infinities fall back to 60, because clamp would let a NaN through. The limits keep
    // the tangent of the half angle finite and above zero.
    fieldOfView_ = std::isfinite(degrees) ? std::clamp(degrees, 1.0f, 179.0f) : 60.0f;
}

void Camera::SetOrthographicSize(float halfHeight) {
    orthographicSize_ = std::isfinite(halfHeight) && halfHeight > 1e-4f ? halfHeight : 1e-4f;
}

void Camera::SetAspect(float aspect) {
    // A value that can't be used is ignored, leaving the earlier override, or the screen's own
    // ratio, in force.
    if (std::isfinite(aspect) && aspect > 0.0f) aspectOverride_ = aspect;
}

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const {
    return world().screenSize().x;
}

int Camera::pixelHeight() const {
    return world().screenSize().y;
}

float Camera::ClipNear() const {
    return std::isfinite(near_) ? std::max(near_, kMinimumNear) : kMinimumNear;
}

float Camera::ClipFar() const {
    const float nearPlane = ClipNear();
    // The far plane is measured from the corrected near one, so the depth range isn't empty: near
    // 5 and far 2 give 5 and 5.01.
    return std::isfinite(far_) ? std::max(far_, nearPlane + kMinimumDepthSpan)
                               : nearPlane + 1000.0f;
}

glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic_) {
        const float h = orthographicSize_;
        return glm::ortho(-h * a, h * a, -h, h, ClipNear(), ClipFar());
    }
    return glm::perspective(glm::radians(fieldOfView_), a, ClipNear(), ClipFar());
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    // Camera space looks down -z; the object looks down +z.
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()) *
           glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 worldPoint) const {
    const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    // A point in the camera's own plane has no place in a perspective view; keep it finite.
    float w = clip.w;
    // The sign is kept, so a point just behind the camera's plane is still mirrored like those
    // further behind.
    if (std::abs(w) < 1e-6f) w = w < 0.0f ? -1e-6f : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // With a 90 degree field of view and aspect 1, a point 1 right and 2 ahead has w = 2 and ndc x
    // = 0.5, giving (0.75, 0.5, 2).
    return glm::vec3(ndc * 0.5f + 0.5f, -eye.z);
}

glm::vec3 Camera::CameraSpacePoint(glm::vec2 ndc, float distance) const {
    const float a = aspect();
    // In perspective the half height grows with distance, and a negative distance flips x and y,
    // which undoes the mirroring behind the camera. In an orthographic view it is the same at
    // every distance.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : distance * std::tan(glm::radians(fieldOfView_) * 0.5f);
    return glm::vec3(ndc.x * halfHeight * a, ndc.y * halfHeight, -distance);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewportPoint) const {
    const glm::vec2 ndc = glm::vec2(viewportPoint) * 2.0f - 1.0f;
    const glm::vec3 eye = CameraSpacePoint(ndc, viewportPoint.z);
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(eye, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screenPoint) const {
    return glm::vec3(screenPoint.x / static_cast<float>(pixelWidth()),
                     screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z);
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewportPoint) const {
    return glm::vec3(viewportPoint.x * static_cast<float>(pixelWidth()),
                     viewportPoint.y * static_cast<float>(pixelHeight()), viewportPoint.z);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewportPoint) const {
    const float nearPlane = ClipNear();
    const glm::vec3 origin = ViewportToWorldPoint(glm::vec3(viewportPoint, nearPlane));
    // A second point one unit deeper gives the direction for both projections: it fans out in
    // perspective and stays parallel to the forward axis in an orthographic view.
    const glm::vec3 beyond = ViewportToWorldPoint(glm::vec3(viewportPoint, nearPlane + 1.0f));
    return Ray(origin, beyond - origin);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screenPoint, 0.0f))));
}

std::vector<Handle<Camera>> Camera::allCameras(const World& world) {
    std::vector<Handle<Camera>> cameras = world.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Handle<Camera>& c) { return !c->enabled(); });
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const Handle<Camera>& a, const Handle<Camera>& b) { return a->depth() < b->depth(); });
    return cameras;
}

Handle<Camera> Camera::main(const World& world) {
    for (const Handle<Camera>& c : world.FindObjectsOfType<Camera>()) {
        if (c->enabled() && c->gameObject().CompareTag(kMainCameraTag)) return c;
    }
    return {};
}

Handle<Camera> Camera::current(const World& world) {
    Handle<Camera> best;
    for (const Handle<Camera>& c : world.FindObjectsOfType<Camera>()) {
        // The strict comparison keeps the first of equals: depths 1, 3, 3 give the second camera.
        if (c->enabled() && (!best || c->depth() > best->depth())) best = c;
    }
    return best;
}

}  // namespace engine
