// The pieces popup builders make their pages of: the popup's own object, a panel, a sized
// rectangle, a label and a button that calls the popup.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "core/scene_names.h"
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

// The popup's own object under the name the game manager finds it by: closed from the start (so
// nothing on it wakes before it first opens), covering its parent with a clear touch blocker,
// the image the popup base scales in.
engine::Handle<engine::SceneObject> PopupRoot(engine::SceneObject& parent, SceneName name);

// The popup's page: a rectangle of `size` in `color` at the middle of the popup's object.
engine::Handle<engine::SceneObject> Panel(engine::SceneObject& root, glm::vec2 size,
                                          glm::vec4 color);

// A button whose click sends `handler` to the popup's object, labelled in its middle.
engine::Handle<engine::Button> MessageButton(engine::SceneObject& parent,
                                             engine::SceneObject& popup, std::string name,
                                             std::string label, glm::vec2 offset, glm::vec2 size,
                                             std::string handler, glm::vec4 color);

}  // namespace ui_parts
