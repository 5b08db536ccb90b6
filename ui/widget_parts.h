// The pieces popup builders make their pages of: a popup's own object and panel, a sized
// rectangle, a label and a button that reports to the popup.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "core/scene_names.h"
#include "engine/handle.h"
#include "engine/resources.h"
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

inline constexpr glm::vec4 kPanelColor{0.12f, 0.25f, 0.36f, 1.0f};
// What a popup lays over the page under it.
inline constexpr glm::vec4 kPageShade{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kButtonColor{0.95f, 0.63f, 0.15f, 1.0f};

// The popup's own object under the name the game manager finds it by: closed from the start (so
// nothing on it wakes before it first opens), covering its parent with a clear touch blocker,
// the image the popup base scales in.
engine::Handle<engine::SceneObject> PopupRoot(engine::SceneObject& parent, SceneName name);

// The popup's panel, centred.
engine::Handle<engine::SceneObject> Panel(engine::SceneObject& root, glm::vec2 size,
                                          glm::vec4 color = kPanelColor);

// How many characters the longest line of `text` has, and how many lines there are (UTF-8: a
// continuation byte takes no room of its own).
struct TextLines {
    std::size_t longest = 0;
    std::size_t lines = 1;
};
TextLines CountLines(std::string_view text);

// The largest size, up to the labels' own, at which `label` fits on one line of a button of
// `size` beside (or under) its icon.
int LabelFontSize(const std::string& label, glm::vec2 size);

// A button whose click sends `handler` to the popup's object, labelled in its middle, in a size
// that keeps the label on one line.
engine::Handle<engine::Button> MessageButton(engine::SceneObject& parent,
                                             engine::SceneObject& popup, std::string name,
                                             std::string label, glm::vec2 offset, glm::vec2 size,
                                             std::string handler, glm::vec4 color = kButtonColor);

// The art's picture of the icon `icon` (a name of the icon font, such as "lock"), as a sprite for
// an image: drawn white, tinted by the image's colour.
std::shared_ptr<const engine::Sprite> IconSprite(const std::string& icon);

// An image of `color` filling its parent's rectangle.
engine::Handle<engine::SceneObject> Cover(engine::SceneObject& parent, std::string name,
                                          glm::vec4 color);

// Hangs the rectangle from the top middle of its parent (anchors and pivot there, at offset 0),
// as a scroll view's content and its rows are laid.
void PinToTop(engine::SceneObject& object);

}  // namespace ui_parts
