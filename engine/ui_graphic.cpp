/*
 * Computes a graphic's final colour, walking its canvas groups anew on every call, and looks up
 * its rectangle.
 */
#include "engine/ui_graphic.h"

#include "engine/scene_object.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_rect_transform.h"

namespace engine {

glm::vec4 Graphic::drawnColor() const {
    glm::vec4 c = color_ * tint_;
    c.a *= CanvasGroupStateOf(gameObject()).alpha;
    return c;
}

Handle<RectTransform> Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace engine
