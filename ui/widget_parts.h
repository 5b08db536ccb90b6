// The smallest pieces popup builders make their pages of: a sized rectangle and a label.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"

namespace ui_parts {

// A rectangle of `size` at `offset` from its parent's centre.
engine::Handle<engine::SceneObject> Element(engine::SceneObject& parent, std::string name,
                                            glm::vec2 offset, glm::vec2 size);

// Centred white text that never takes the touch from the button or panel beneath it.
engine::Handle<engine::Text> Label(engine::SceneObject& parent, std::string name, std::string text,
                                   glm::vec2 offset, glm::vec2 size, int fontSize);

}  // namespace ui_parts
