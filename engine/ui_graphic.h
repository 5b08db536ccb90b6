// The base of what a canvas draws (images, texts): colour, tint and whether it takes touches.
#pragma once

#include <glm/vec4.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {

class RectTransform;

// A graphic takes part in drawing and hit-testing while it is enabled, its object is active and
// it lies under an active, enabled canvas. Its alpha does not matter for touches: a fully
// transparent image that is a raycast target still blocks what lies beneath it, which is how
// invisible touch blockers are made.
class Graphic : public Component {
  public:
    Graphic() { MarkAsUiPiece(); }
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) {
        if (raycastTarget_ != target) NoteUiChange();
        raycastTarget_ = target;
    }

    // A colour multiplied into `color` by the control that owns this graphic (a button's pressed
    // or disabled look); kept apart so that the control never overwrites the colour game code set.
    glm::vec4 tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    // What the front end draws: colour times tint, alpha also times the canvas groups above.
    glm::vec4 drawnColor() const;

    // Empty when the object has no rectangle (such a graphic is never hit).
    Handle<RectTransform> rectTransform() const;

  private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
