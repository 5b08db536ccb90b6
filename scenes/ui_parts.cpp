/*
 * Builds the objects of a canvas and hands back handles the caller can go on setting. The makers
 * stack: AddImage and AddText start from AddRect, AddMark and AddButton start from AddImage, and a
 * labelled button also calls AddText. A Placement from Stretch or At passes down unchanged to
 * AddRect, which alone turns it into anchors, pivot, size and position. Nothing is kept between
 * calls; the world creates the objects.
 */
#include "scenes/ui_parts.h"

#include <utility>

#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "scenes/scene_values.h"

namespace scenes {

namespace {
// AddText gives this colour to every text; a caller wanting another sets it on the returned
// handle.
constexpr glm::vec4 kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kLabelFontSize = 36;
}  // namespace

// The anchors lie on opposite corners and the size adds nothing to the span between them, so the
// part follows its parent's size.
Placement Stretch() {
    return Placement{glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
}

// Both anchors are the same point, so `size` is the part's own size. At(kTopRight, {100, 100},
// {-10, -10}) puts the part's top right corner ten units left of and below the parent's.
Placement At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    return Placement{anchor, anchor, size, offset};
}

ObjectHandle AddRootCanvas(engine::World& world, std::string name) {
    ObjectHandle object = world.CreateObject(std::move(name));
    auto canvas = object->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(scene_values::kCanvasReference);
    canvas->SetMatchWidthOrHeight(scene_values::kCanvasMatchWidthOrHeight);
    // The screen size is read once, when the canvas is made.
    canvas->SetScreenSize(glm::vec2(world.screenSize()));
    return object;
}

ObjectHandle AddRect(engine::World& world, std::string name, const ObjectHandle& parent,
                     const Placement& placement) {
    ObjectHandle object = world.CreateObject(std::move(name), parent);
    auto rect = engine::RectTransform::Ensure(*object);
    rect->SetAnchors(placement.anchorMin, placement.anchorMax);
    // The pivot follows the anchor, so a part anchored to a corner grows away from it.
    rect->SetPivot(placement.anchorMin == placement.anchorMax ? placement.anchorMin
                                                              : glm::vec2(0.5f));
    rect->SetSizeDelta(placement.size);
    rect->SetAnchoredPosition(placement.position);
    return object;
}

engine::Handle<engine::Image> AddImage(engine::World& world, std::string name,
                                       const ObjectHandle& parent, const Placement& placement,
                                       glm::vec4 color, const std::string& sprite) {
    ObjectHandle object = AddRect(world, std::move(name), parent, placement);
    auto image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    // The colour is set with or without a sprite; an empty name skips the lookup.
    if (!sprite.empty()) image->SetSprite(world.resources().LoadSprite(sprite));
    return image;
}

ObjectHandle AddMark(engine::World& world, std::string name, const ObjectHandle& parent,
                     const Placement& placement, glm::vec4 color) {
    auto image = AddImage(world, std::move(name), parent, placement, color);
    // Left as a touch target, a panel drawn over a button would take the button's touches.
    image->SetRaycastTarget(false);
    return image->gameObject().handle();
}

engine::Handle<engine::Text> AddText(engine::World& world, std::string name,
                                     const ObjectHandle& parent, const Placement& placement,
                                     std::string text, int fontSize,
                                     engine::TextAlignment alignment) {
    ObjectHandle object = AddRect(world, std::move(name), parent, placement);
    auto label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetColor(kLabelColor);
    // A button's label covers the whole button, so touches must pass through it to the image
    // beneath.
    label->SetRaycastTarget(false);
    return label;
}

engine::Handle<engine::Button> AddButton(engine::World& world, std::string name,
                                         const ObjectHandle& parent, const Placement& placement,
                                         glm::vec4 color, std::string label) {
    auto image = AddImage(world, std::move(name), parent, placement, color);
    ObjectHandle object = image->gameObject().handle();
    auto button = object->AddComponent<engine::Button>();
    // The image sits on the button's own object and, unlike a mark, is left as a touch target.
    button->SetTargetGraphic(image);
    if (!label.empty()) {
        AddText(world, "Label", object, Stretch(), std::move(label), kLabelFontSize);
    }
    return button;
}

}  // namespace scenes
