#include "ui/widget_parts.h"

#include <algorithm>
#include <utility>

#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace ui_parts {

namespace {
constexpr int kLabelFontSize = 40;
constexpr int kSmallestLabelFontSize = 26;
// A button wider than this many heights has its icon at the left, the label beside it; the label
// then has the width less this many heights, else this share of the width under the icon.
constexpr float kWideButtonShape = 1.8f;
constexpr float kBesideIconShare = 1.05f;
constexpr float kUnderIconShare = 0.9f;
// A character's width by the font's size, a little over the average so that capitals fit.
constexpr float kCharacterShare = 0.78f;
}  // namespace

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

engine::Handle<engine::SceneObject> PopupRoot(engine::SceneObject& parent, SceneName name) {
    engine::Handle<engine::SceneObject> root =
        parent.world().CreateObject(SceneObjectName(name), &parent);
    root->SetActive(false);
    engine::Handle<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // The page under a popup steps back behind a shade, so that no text of it shows beside or
    // through the popup as if it were the popup's own.
    root->AddComponent<engine::Image>()->SetColor(kPageShade);
    return root;
}

engine::Handle<engine::SceneObject> Panel(engine::SceneObject& root, glm::vec2 size,
                                          glm::vec4 color) {
    engine::Handle<engine::SceneObject> panel = Element(root, "Panel", {0.0f, 0.0f}, size);
    panel->AddComponent<engine::Image>()->SetColor(color);
    return panel;
}

engine::Handle<engine::SceneObject> Cover(engine::SceneObject& parent, std::string name,
                                          glm::vec4 color) {
    engine::Handle<engine::SceneObject> object =
        Element(parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f});
    object->GetComponent<engine::RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    object->AddComponent<engine::Image>()->SetColor(color);
    return object;
}

engine::Handle<engine::Button> MessageButton(engine::SceneObject& parent,
                                             engine::SceneObject& popup, std::string name,
                                             std::string label, glm::vec2 offset, glm::vec2 size,
                                             std::string handler, glm::vec4 color) {
    engine::Handle<engine::SceneObject> object = Element(parent, name, offset, size);
    engine::Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    engine::Handle<engine::Button> button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddMessageListener(popup.handle(), std::move(handler));
    const int fontSize = LabelFontSize(label, size);
    Label(*object, name + "Label", std::move(label), {0.0f, 0.0f}, size, fontSize);
    return button;
}

TextLines CountLines(std::string_view text) {
    TextLines counted;
    std::size_t run = 0;
    for (char c : text) {
        if (c == '\n') {
            ++counted.lines;
            run = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            counted.longest = std::max(counted.longest, ++run);
        }
    }
    return counted;
}

int LabelFontSize(const std::string& label, glm::vec2 button) {
    const std::size_t characters = CountLines(label).longest;
    if (characters == 0) return kLabelFontSize;
    // A wide button writes beside the icon at its left; a square one under it, across its width.
    const float room = button.x > button.y * kWideButtonShape
                           ? button.x - button.y * kBesideIconShare
                           : button.x * kUnderIconShare;
    const float fits = room / (static_cast<float>(characters) * kCharacterShare);
    return std::clamp(static_cast<int>(fits), kSmallestLabelFontSize, kLabelFontSize);
}

std::shared_ptr<const engine::Sprite> IconSprite(const std::string& icon) {
    constexpr int kIconSpritePixels = 128;
    return std::make_shared<const engine::Sprite>(
        engine::Sprite{"Icons/" + icon, kIconSpritePixels, kIconSpritePixels, std::nullopt});
}

void PinToTop(engine::SceneObject& object) {
    engine::Handle<engine::RectTransform> rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace ui_parts
