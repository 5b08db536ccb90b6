/*
 * Works out a UI element's rectangle from its own anchors, pivot and size delta and from its
 * direct parent's rectangle, asked up the chain again on each call. The position is kept in the
 * Transform alone, and anchored positions are converted to and from it through AnchorReference.
 * Changing anchors, pivot or size would therefore shift anchored positions, so those setters go
 * through Relayout, which puts them back for the whole subtree. The screen queries carry the local
 * rectangle out through the world matrix, or a screen point back into it.
 */
#include "engine/ui_rect_transform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene_object.h"

namespace engine {

namespace {

// Every rectangle at or under `object` that lays out from it: the walk stops at an object
// without a rectangle, since nothing below it follows this one.
void CollectRects(SceneObject& object, std::vector<RectTransform*>& out) {
    Handle<RectTransform> rt = object.GetComponent<RectTransform>();
    if (!rt) return;
    out.push_back(rt.get());
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (Handle<SceneObject> child = object.GetChild(i)) CollectRects(*child, out);
    }
}

}  // namespace

Handle<RectTransform> RectTransform::Ensure(SceneObject& object) {
    if (Handle<RectTransform> rt = object.GetComponent<RectTransform>()) return rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = gameObject().parentObject();
    return parent ? parent->GetComponent<RectTransform>().get() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->size() : glm::vec2(0.0f);
}

// In the parent's own space, whose origin is the parent's pivot. A 200 by 100 parent with a
// centred pivot has its min at (-100, -50), so anchors of (1, 1) give (100, 50), its upper right
// corner. Without a parent rectangle the anchored position equals the local one.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const Rect parentRect = parent->rect();
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min + parentRect.size * anchor;
}

template <class Change>
void RectTransform::Relayout(Change&& change) {
    std::vector<RectTransform*> rects;
    // The list starts with this element, so it keeps its own anchored position too. The raw
    // pointers are held across change(), which may therefore only alter fields, not add or destroy
    // objects.
    CollectRects(gameObject(), rects);
    std::vector<glm::vec2> positions;
    positions.reserve(rects.size());
    // Read before change(), because the reference points move with it.
    for (const RectTransform* rt : rects) positions.push_back(rt->anchoredPosition());
    change();
    // The order of these writes does not matter: AnchorReference depends on sizes, pivots and
    // anchors, not on positions.
    for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->SetAnchoredPosition(positions[i]);
}

void RectTransform::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
    Relayout([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
    });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    Relayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    Relayout([&] { sizeDelta_ = sizeDelta; });
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const glm::vec2 local = AnchorReference() + position;
    transform().SetLocalPosition(glm::vec3(local, transform().localPosition().z));
}

glm::vec2 RectTransform::size() const {
    // Equal anchors leave sizeDelta as the size. Anchors 0 and 1 under a 300 wide parent with a
    // delta of -20 give 280.
    return sizeDelta_ + ParentSize() * (anchorMax_ - anchorMin_);
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return Rect{-pivot_ * s, s};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::vec2 lo = r.min;
    const glm::vec2 hi = r.max();
    const Transform& t = transform();
    return {t.TransformPoint({lo.x, lo.y, 0.0f}), t.TransformPoint({lo.x, hi.y, 0.0f}),
            t.TransformPoint({hi.x, hi.y, 0.0f}), t.TransformPoint({hi.x, lo.y, 0.0f})};
}

Rect RectTransform::screenRect() const {
    const auto corners = GetWorldCorners();
    // Starting from a real corner keeps the origin out of the bounds. A rotated element gets the
    // box around it, which is larger than the element.
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::FromMinMax(lo, hi);
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    // Only the x and y axes of the element matter on a flat screen. Solving in 2D keeps a z scale
    // of 0 (which the scale effects write) from making the element untouchable, as inverting the
    // whole matrix would.
    const glm::mat4 m = transform().localToWorldMatrix();
    const glm::vec2 ax(m[0]);
    const glm::vec2 ay(m[1]);
    const glm::vec2 d = screenPoint - glm::vec2(m[3]);
    // Cramer's rule on the two axes. With a scale of 2 and the pivot at (100, 50), the point (110,
    // 60) gives d = (10, 10) and det = 4, so the local point is (5, 5).
    const float det = ax.x * ay.y - ay.x * ax.y;
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return std::nullopt;
    return glm::vec2((d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    // Tested in local space, so a rotated element is hit by its true shape and not by its
    // screenRect.
    const std::optional<glm::vec2> local = ScreenToLocal(screenPoint);
    return local && rect().Contains(*local);
}

}  // namespace engine
