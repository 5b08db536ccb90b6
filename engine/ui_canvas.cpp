/*
 * Fits a root canvas to the screen. Each accepted setting ends in Refresh, which places the object
 * and sizes its rectangle from the screen size and scaleFactor. A nested canvas stores its
 * settings but is not placed by them.
 */
#include "engine/ui_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.h"
#include "engine/ui_rect_transform.h"

namespace engine {

namespace {
// scaleFactor divides these sizes and takes their logarithm, so a zero, negative or infinite one
// would spread into the transform.
bool PositiveAndFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0.0f && v.y > 0.0f;
}
}  // namespace

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    if (!PositiveAndFinite(resolution)) return;
    referenceResolution_ = resolution;
    Refresh();
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
    if (!PositiveAndFinite(pixels)) return;
    screenSize_ = pixels;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (std::isnan(match)) return;
    match_ = std::clamp(match, 0.0f, 1.0f);
    Refresh();
}

// Screen 2160x1920 on reference 1080x1920 gives logs 1 and 0: match 0 scales by 2, match 1 by 1,
// match 0.5 by about 1.41.
float Canvas::scaleFactor() const {
    const float widthLog = std::log2(screenSize_.x / referenceResolution_.x);
    const float heightLog = std::log2(screenSize_.y / referenceResolution_.y);
    return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = gameObject().parentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Handle<RectTransform> Canvas::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    Handle<RectTransform> rt = rectTransform();
    const float scale = scaleFactor();
    Transform& t = transform();
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(scale, scale, 1.0f));
    t.SetPosition(glm::vec3(screenSize_ * 0.5f, 0.0f));
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->SetPivot(glm::vec2(0.5f));
    // A 2160x3840 screen at scale 2 gets a 1080x1920 rectangle, which the local scale brings back
    // to full screen.
    rt->SetSizeDelta(screenSize_ / scale);
}

}  // namespace engine
