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
    engine::Handle<engine::SceneObject> object =
        Element(parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f});
    object->GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    object->AddComponent<engine::Image>()->SetColor(color);
    return object;
}

engine::Handle<engine::Text> AddText(engine::SceneObject& parent, std::string name,
                                     std::string text, glm::vec2 offset, glm::vec2 size,
                                     int fontSize) {
    return ui_parts::Label(parent, std::move(name), std::move(text), offset, size, fontSize);
}

engine::Handle<engine::Button> AddButton(engine::SceneObject& parent, engine::SceneObject& popup,
                                         std::string name, std::string label, glm::vec2 offset,
                                         glm::vec2 size, std::string handler) {
    engine::Handle<engine::SceneObject> object = Element(parent, name, offset, size);
    engine::Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(kButton);
    engine::Handle<engine::Button> button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddMessageListener(popup.handle(), std::move(handler));
    AddText(*object, name + "Label", std::move(label), {0.0f, 0.0f}, size, 40);
    return button;
}

engine::Handle<engine::SceneObject> PopupRoot(engine::SceneObject& parent, SceneName name) {
    engine::Handle<engine::SceneObject> root =
        parent.world().CreateObject(SceneObjectName(name), &parent);
    root->SetActive(false);
    engine::Handle<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<engine::Image>()->SetColor(kClear);
    return root;
}

engine::Handle<engine::SceneObject> Panel(engine::SceneObject& root, glm::vec2 size) {
    engine::Handle<engine::SceneObject> panel = Element(root, "Panel", {0.0f, 0.0f}, size);
    panel->AddComponent<engine::Image>()->SetColor(kPanel);
    return panel;
}

}  // namespace popup_parts
