// The smallest pieces popup builders make their pages of: a sized rectangle, a cover, a label and
// a button.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"

namespace ui_parts {

// A rectangle of `size` at `offset` from its parent's centre.
engine::Handle<engine::SceneObject> Element(engine::SceneObject& parent, std::string name,
                                            glm::vec2 offset, glm::vec2 size);

// Centred white text that never takes the touch from the button or panel beneath it.
engine::Handle<engine::Text> Label(engine::SceneObject& parent, std::string name, std::string text,
                                   glm::vec2 offset, glm::vec2 size, int fontSize);

// An image of `color` filling its parent's rectangle.
engine::Handle<engine::SceneObject> Cover(engine::SceneObject& parent, std::string name,
                                          glm::vec4 color);

// A button of `color` with a centred label, whose click sends `handler` to `popup`'s object.
engine::Handle<engine::Button> MessageButton(engine::SceneObject& parent,
                                             engine::SceneObject& popup, std::string name,
                                             std::string label, glm::vec2 offset, glm::vec2 size,
                                             std::string handler, glm::vec4 color);

}  // namespace ui_parts
