// Makers of the canvas's parts: a placed rectangle, an image, a text and a button.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace engine {
class World;
}

namespace scenes {

// Where a part sits in its parent's rectangle, in canvas units.
struct Placement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 size{100.0f};
    glm::vec2 position{0.0f};
};

// Anchors of a parent's rectangle, (0, 0) its lower left corner.
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// The whole of the parent.
Placement Stretch();
// A part of `size` at `anchor` of the parent (both in [0, 1]), moved by `offset`.
Placement At(glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));

using ObjectHandle = engine::Handle<engine::SceneObject>;

// A root canvas laid out for the game's reference resolution, scaled to the world's screen.
ObjectHandle AddRootCanvas(engine::World& world, std::string name);
// An object with a rectangle, under `parent`.
ObjectHandle AddRect(engine::World& world, std::string name, const ObjectHandle& parent,
                     const Placement& placement);
// A plain coloured image; with `sprite` it shows that registered sprite instead.
engine::Handle<engine::Image> AddImage(engine::World& world, std::string name,
                                       const ObjectHandle& parent, const Placement& placement,
                                       glm::vec4 color, const std::string& sprite = {});
// An image that is drawn but lets a finger through to whatever lies beneath it: a panel, a
// marker or a badge.
ObjectHandle AddMark(engine::World& world, std::string name, const ObjectHandle& parent,
                     const Placement& placement, glm::vec4 color);
// A text that lets touches through to whatever lies beneath it.
engine::Handle<engine::Text> AddText(
    engine::World& world, std::string name, const ObjectHandle& parent, const Placement& placement,
    std::string text, int fontSize,
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A button drawn by its own image, with a centred label when `label` is not empty.
engine::Handle<engine::Button> AddButton(engine::World& world, std::string name,
                                         const ObjectHandle& parent, const Placement& placement,
                                         glm::vec4 color, std::string label = {});

}  // namespace scenes
