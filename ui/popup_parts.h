// The pieces every popup's scene helper builds with: the popup's own object, its panel, covers,
// labels and buttons wired to the popup's handlers.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "core/scene_names.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "ui/widget_parts.h"

namespace popup_parts {

inline constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr glm::vec4 kDimmer{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kPanel = ui_parts::kPanelColor;
inline constexpr glm::vec4 kButton = ui_parts::kButtonColor;
// The two currencies' colours, the same on every page that shows a price or a prize.
inline constexpr glm::vec4 kCoinColor{0.98f, 0.82f, 0.2f, 1.0f};
inline constexpr glm::vec4 kOrbColor{0.55f, 0.38f, 0.95f, 1.0f};
inline constexpr glm::vec2 kButtonSize{300.0f, 110.0f};

// Fills its parent's rectangle.
engine::Handle<engine::SceneObject> Cover(engine::SceneObject& parent, std::string name,
                                          glm::vec4 color);

engine::Handle<engine::Text> AddText(engine::SceneObject& parent, std::string name,
                                     std::string text, glm::vec2 offset, glm::vec2 size,
                                     int fontSize);

// A button whose click sends `handler` to the popup's object.
engine::Handle<engine::Button> AddButton(engine::SceneObject& parent, engine::SceneObject& popup,
                                         std::string name, std::string label, glm::vec2 offset,
                                         glm::vec2 size, std::string handler);

// The popup's own object under the name the game manager finds it by: closed from the start (so
// nothing on it wakes before it first opens), covering its parent with a clear touch blocker,
// the image the popup base scales in.
engine::Handle<engine::SceneObject> PopupRoot(engine::SceneObject& parent, SceneName name);

engine::Handle<engine::SceneObject> Panel(engine::SceneObject& root, glm::vec2 size);

// A small square shown while an upload is awaited, hidden at first.
engine::Handle<engine::SceneObject> SavingIndicator(engine::SceneObject& panel, glm::vec2 offset);

// A picture that never takes the touch from what lies under it.
engine::Handle<engine::SceneObject> Picture(engine::SceneObject& parent, std::string name,
                                            glm::vec2 offset, glm::vec2 size, glm::vec4 color);

}  // namespace popup_parts
