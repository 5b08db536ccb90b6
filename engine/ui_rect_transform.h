// The rectangle of a UI element: anchors in its parent's rectangle, pivot, size and position.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui_rect.h"

namespace engine {

// Sits next to the object's Transform, which stays the one truth for position, rotation and
// scale: the anchored position is the local position seen from the anchor reference point, so
// code that moves an element through its Transform and code that sets its anchored position see
// the same place.
//
// The anchor reference point is the point between anchorMin and anchorMax (fractions of the
// parent's rectangle) picked by this element's pivot. When a parent's rectangle changes (its size,
// pivot or anchors, or the canvas's screen size) the children keep their anchored positions, so
// an element pinned to a corner stays in that corner.
//
// Under a Canvas, world space is screen pixels with the origin at the lower-left corner and y
// pointing up.
class RectTransform : public Component {
  public:
    RectTransform() { MarkAsUiPiece(); }
    // The object's rectangle, added first if it has none.
    static Handle<RectTransform> Ensure(SceneObject& object);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // These four keep the anchored position.
    void SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(glm::vec2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // The size the rectangle has now: sizeDelta plus the stretch between the anchors.
    glm::vec2 size() const;
    // Sets sizeDelta so that the rectangle gets this size with its current anchors.
    void SetSize(glm::vec2 size);
    // The rectangle in the object's own space, the pivot at the origin.
    Rect rect() const;

    // World corners: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The bounds of the world corners, in screen pixels under a canvas.
    Rect screenRect() const;
    // A screen point in the rectangle's own space (the same space as rect()); empty when the
    // element is squashed flat (a scale of 0 along x or y) and so covers no area.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

  private:
    RectTransform* ParentRect() const;
    glm::vec2 ParentSize() const;
    glm::vec2 AnchorReference() const;
    // Runs `change`, then moves every descendant so that it keeps its anchored position.
    template <class Change>
    void Relayout(Change&& change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine
