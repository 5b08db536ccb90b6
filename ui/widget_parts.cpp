#include "ui/widget_parts.h"

#include <utility>

#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace ui_parts {

engine::Handle<engine::SceneObject> Element(engine::SceneObject& parent, std::string name,
                                            glm::vec2 offset, glm::vec2 size) {
    engine::Handle<engine::SceneObject> object =
        parent.world().CreateObject(std::move(name), &parent);
    engine::Handle<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

engine::Handle<engine::Text> Label(engine::SceneObject& parent, std::string name, std::string text,
                                   glm::vec2 offset, glm::vec2 size, int fontSize) {
    engine::Handle<engine::Text> label =
        Element(parent, std::move(name), offset, size)->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace ui_parts
