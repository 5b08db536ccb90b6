#include "app/desktop/canvas_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

#include "app/desktop/art_store.h"
#include "app/desktop/draw_batch.h"
#include "app/desktop/text_cache.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_image.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"

namespace desktop {

namespace {

constexpr int kRadialSteps = 32;
constexpr float kLabelAlpha = 0.6f;
// A button's plate: corner radius by its short side, and how much lighter its top is than its
// bottom.
constexpr float kPlateRounding = 0.2f;
constexpr float kPlateShade = 0.18f;
// The icon's share of a bare button's short side, and of a labelled one's height.
constexpr float kIconShare = 0.62f;
constexpr float kLabelledIconShare = 0.5f;
// Wider than this many heights, a labelled button has room for its icon beside the label.
constexpr float kWideButton = 1.8f;

// A point of the image by its fractions across (u) and up (v), from the world corners.
struct Corners {
    std::array<glm::vec3, 4> c;  // lower left, upper left, upper right, lower right
    float screenHeight;

    glm::vec2 At(float u, float v) const {
        const glm::vec3 bottom = glm::mix(c[0], c[3], u);
        const glm::vec3 top = glm::mix(c[1], c[2], u);
        const glm::vec3 p = glm::mix(bottom, top, v);
        return {p.x, screenHeight - p.y};
    }
};

// The part of the unit square a filled image shows, as a polygon in (u, v).
std::vector<glm::vec2> FilledArea(const engine::Image& image) {
    const float f = image.fillAmount();
    if (image.type() != engine::ImageType::Filled) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (f <= 0.0f) return {};
    switch (image.fillMethod()) {
        case engine::FillMethod::Horizontal: {
            const float lo = image.fillOrigin() == 1 ? 1.0f - f : 0.0f;
            return {{lo, 0}, {lo, 1}, {lo + f, 1}, {lo + f, 0}};
        }
        case engine::FillMethod::Vertical: {
            const float lo = image.fillOrigin() == 1 ? 1.0f - f : 0.0f;
            return {{0, lo}, {0, lo + f}, {1, lo + f}, {1, lo}};
        }
        default:
            break;
    }
    // Radial fills sweep from the top around the centre; the square's edge bounds each ray.
    std::vector<glm::vec2> fan{{0.5f, 0.5f}};
    const float sweep = f * 2.0f * std::numbers::pi_v<float>;
    const float direction = image.fillClockwise() ? 1.0f : -1.0f;
    for (int i = 0; i <= kRadialSteps; ++i) {
        const float a = sweep * static_cast<float>(i) / kRadialSteps;
        const glm::vec2 ray(direction * std::sin(a), std::cos(a));
        const float reach = 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
        fan.push_back(glm::vec2(0.5f) + ray * reach);
    }
    return fan;
}

SDL_FRect Bounds(const engine::RectTransform& rect, float screenHeight) {
    const engine::Rect r = rect.screenRect();
    return {r.min.x, screenHeight - r.max().y, r.width(), r.height()};
}

// Canvas units to pixels: how much the rectangle was scaled on its way to the screen.
float CanvasScale(const engine::RectTransform& rect) {
    const float local = rect.rect().height();
    if (!(local > 0.0f)) return 1.0f;
    return rect.screenRect().height() / local;
}

// The button an image is the face of, if any.
const engine::Button* ButtonOf(const engine::Image& image) {
    const engine::Handle<engine::Button> button = image.gameObject().GetComponent<engine::Button>();
    if (!button || button->targetGraphic().get() != &image) return nullptr;
    return button.get();
}

// The text written on a button: the first shown text inside it that says something.
std::string LabelOf(const engine::SceneObject& button) {
    for (const auto& text : button.GetComponentsInChildren<engine::Text>()) {
        if (!text->text().empty()) return text->text();
    }
    return {};
}

// Where a button's icon goes: centred on a bare or square button, at the left of a wide
// labelled one.
SDL_FRect IconBox(const SDL_FRect& box, bool labelled) {
    const float side = std::min(box.w, box.h);
    if (!labelled) {
        const float s = side * kIconShare;
        return {box.x + (box.w - s) * 0.5f, box.y + (box.h - s) * 0.5f, s, s};
    }
    const float s = box.h * kLabelledIconShare;
    if (box.w > box.h * kWideButton)
        return {box.x + box.h * 0.25f, box.y + (box.h - s) * 0.5f, s, s};
    return {box.x + (box.w - s) * 0.5f, box.y + box.h * 0.1f, s, s};
}

void PaintButton(DrawBatch& batch, const engine::Image& image, const SDL_FRect& box,
                 glm::vec4 colour, ArtStore& art) {
    const glm::vec4 top(glm::min(glm::vec3(colour) * (1.0f + kPlateShade), glm::vec3(1.0f)),
                        colour.a);
    const glm::vec4 bottom(glm::vec3(colour) * (1.0f - kPlateShade), colour.a);
    const float radius = std::min(box.w, box.h) * kPlateRounding;
    // A darker rim under the plate, so that it stands off what lies behind it.
    batch.RoundedRect({box.x, box.y + 2.0f, box.w, box.h}, radius,
                      glm::vec4(0.0f, 0.0f, 0.0f, colour.a * 0.35f),
                      glm::vec4(0.0f, 0.0f, 0.0f, colour.a * 0.35f));
    batch.RoundedRect(box, radius, top, bottom);
    const std::string label = LabelOf(image.gameObject());
    if (const GpuTexture* icon = art.Icon(image.gameObject().name(), label)) {
        const glm::vec4 ink(1.0f, 1.0f, 1.0f, image.drawnColor().a);
        batch.Picture(icon->id(), IconBox(box, !label.empty()), ink);
    }
}

void PaintImage(DrawBatch& batch, const engine::Image& image, const engine::RectTransform& rect,
                glm::ivec2 pixels, TextCache& text, ArtStore& art) {
    glm::vec4 colour = image.drawnColor();
    const auto& sprite = image.sprite();
    if (sprite && sprite->color) colour *= *sprite->color;
    if (!(colour.a > 0.0f)) return;
    const SDL_FRect box = Bounds(rect, static_cast<float>(pixels.y));
    if (!sprite && image.type() != engine::ImageType::Filled) {
        if (ButtonOf(image)) {
            PaintButton(batch, image, box, colour, art);
            return;
        }
    }
    const Corners corners{rect.GetWorldCorners(), static_cast<float>(pixels.y)};
    // The art's picture of a sprite stands in for the colour it was given.
    // A badge or a marker without a sprite may have a picture of its own, shown in its colour.
    const GpuTexture* picture = !sprite                 ? art.Mark(image.gameObject().name())
                                : !sprite->name.empty() ? art.Sprite(sprite->name)
                                                        : nullptr;
    if (picture) colour = image.drawnColor();
    const std::vector<glm::vec2> area = FilledArea(image);
    if (picture) {
        std::vector<art::Vertex> corner;
        for (glm::vec2 uv : area) {
            const glm::vec2 p = corners.At(uv.x, uv.y);
            corner.push_back({{p.x, p.y, 0.0f}, {0, 0, 1}, {uv.x, 1.0f - uv.y}, colour});
        }
        for (std::size_t i = 1; i + 1 < corner.size(); ++i) {
            batch.Triangle(picture->id(), corner[0], corner[i], corner[i + 1]);
        }
        return;
    }
    std::vector<glm::vec2> points;
    for (glm::vec2 uv : area) points.push_back(corners.At(uv.x, uv.y));
    batch.Polygon(points, colour);
    if (sprite && !sprite->color && !sprite->name.empty()) {
        const int size = std::max(static_cast<int>(std::min(box.h * 0.3f, 14.0f)), 6);
        const float alpha = image.drawnColor().a * kLabelAlpha;
        text.Draw(batch, sprite->name, size, engine::FontStyle::Normal, box,
                  engine::TextAlignment::MiddleCenter, {0.1f, 0.1f, 0.1f, alpha});
    }
}

// A label on a square button that shows an icon goes under the icon.
engine::TextAlignment PlacedAlignment(const engine::Text& label, ArtStore& art) {
    const engine::SceneObject* parent = label.gameObject().parentObject();
    if (!parent) return label.alignment();
    const auto image = parent->GetComponent<engine::Image>();
    const auto parentRect = parent->GetComponent<engine::RectTransform>();
    if (!image || !parentRect || image->sprite() || !ButtonOf(*image)) return label.alignment();
    const engine::Rect r = parentRect->screenRect();
    if (r.width() > r.height() * kWideButton) return label.alignment();
    if (!art.catalog().IconFor(parent->name(), label.text())) return label.alignment();
    return engine::TextAlignment::LowerCenter;
}

// A label on a wide button that shows an icon keeps to the right of the icon.
SDL_FRect PlacedBox(const engine::Text& label, SDL_FRect box, float screenHeight, ArtStore& art) {
    const engine::SceneObject* parent = label.gameObject().parentObject();
    if (!parent) return box;
    const auto image = parent->GetComponent<engine::Image>();
    const auto parentRect = parent->GetComponent<engine::RectTransform>();
    if (!image || !parentRect || image->sprite() || !ButtonOf(*image)) return box;
    const SDL_FRect plate = Bounds(*parentRect, screenHeight);
    if (plate.w <= plate.h * kWideButton) return box;
    if (!art.catalog().IconFor(parent->name(), label.text())) return box;
    const SDL_FRect icon = IconBox(plate, true);
    const float left = icon.x + icon.w + plate.h * 0.15f;
    if (box.x >= left) return box;
    const float right = std::min(box.x + box.w, plate.x + plate.w - plate.h * 0.15f);
    return {left, box.y, std::max(right - left, 1.0f), box.h};
}

void PaintText(DrawBatch& batch, const engine::Text& label, const engine::RectTransform& rect,
               glm::ivec2 pixels, TextCache& text, ArtStore& art) {
    const float scale = CanvasScale(rect);
    const int size = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scale));
    const float screenHeight = static_cast<float>(pixels.y);
    text.Draw(batch, label.text(), size, label.fontStyle(),
              PlacedBox(label, Bounds(rect, screenHeight), screenHeight, art),
              PlacedAlignment(label, art), label.drawnColor());
}

}  // namespace

void PaintCanvases(DrawBatch& batch, const engine::World& world, glm::ivec2 pixels, TextCache& text,
                   ArtStore& art) {
    engine::ForEachGraphicInDrawOrder(
        world, [&](engine::Graphic& graphic, const engine::CanvasGroupState&) {
            const engine::Handle<engine::RectTransform> rect = graphic.rectTransform();
            if (!rect) return;
            if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
                PaintImage(batch, *image, *rect, pixels, text, art);
            } else if (const auto* label = dynamic_cast<const engine::Text*>(&graphic)) {
                PaintText(batch, *label, *rect, pixels, text, art);
            }
        });
}

}  // namespace desktop
