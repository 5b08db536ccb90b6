/*
 * Builds the standard pieces of a popup in the popups' shared colours. Most functions pass
 * straight through to ui_parts, adding at most the fixed panel or button colour, while the saving
 * indicator and the picture are put together here from an element and an image. The root has to
 * exist first, since the panel is built on it, and the saving indicator in turn on the panel.
 */
#include "ui/popup_parts.h"

#include <utility>

#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "ui/widget_parts.h"

namespace popup_parts {

using ui_parts::Element;

engine::Handle<engine::SceneObject> Cover(engine::SceneObject& parent, std::string name,
                                          glm::vec4 color) {
    return ui_parts::Cover(parent, std::move(name), color);
}

engine::Handle<engine::Text> AddText(engine::SceneObject& parent, std::string name,
                                     std::string text, glm::vec2 offset, glm::vec2 size,
                                     int fontSize) {
    return ui_parts::Label(parent, std::move(name), std::move(text), offset, size, fontSize);
}

// `parent` only holds the button, while `popup` receives its message, so the button may sit inside
// a nested panel. `handler` must match a name the popup's script passes to RegisterMessage, for
// example ButtonPressedYes.
engine::Handle<engine::Button> AddButton(engine::SceneObject& parent, engine::SceneObject& popup,
                                         std::string name, std::string label, glm::vec2 offset,
                                         glm::vec2 size, std::string handler) {
    return ui_parts::MessageButton(parent, popup, std::move(name), std::move(label), offset, size,
                                   std::move(handler), kButton);
}

engine::Handle<engine::SceneObject> PopupRoot(engine::SceneObject& parent, SceneName name) {
    return ui_parts::PopupRoot(parent, name);
}

engine::Handle<engine::SceneObject> Panel(engine::SceneObject& root, glm::vec2 size) {
    return ui_parts::Panel(root, size, kPanel);
}

engine::Handle<engine::SceneObject> SavingIndicator(engine::SceneObject& panel, glm::vec2 offset) {
    engine::Handle<engine::SceneObject> saving =
        Element(panel, "SavingIndicator", offset, {110.0f, 110.0f});
    saving->AddComponent<engine::Image>()->SetColor(kButton);
    // Inactive until a popup script switches it on for the wait.
    saving->SetActive(false);
    return saving;
}

engine::Handle<engine::SceneObject> Picture(engine::SceneObject& parent, std::string name,
                                            glm::vec2 offset, glm::vec2 size, glm::vec4 color) {
    engine::Handle<engine::SceneObject> object =
        ui_parts::Element(parent, std::move(name), offset, size);
    engine::Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return object;
}

}  // namespace popup_parts
