#include "app/desktop/canvas_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

#include "app/desktop/sdl_colour.h"
#include "app/desktop/text_cache.h"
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

SDL_Vertex Vertex(glm::vec2 p, SDL_Color colour) {
    SDL_Vertex v{};
    v.position = {p.x, p.y};
    v.color = colour;
    return v;
}

void FillPolygon(SDL_Renderer* renderer, const std::vector<glm::vec2>& points, SDL_Color colour) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        vertices.push_back(Vertex(points[0], colour));
        vertices.push_back(Vertex(points[i], colour));
        vertices.push_back(Vertex(points[i + 1], colour));
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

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

void PaintImage(SDL_Renderer* renderer, const engine::Image& image,
                const engine::RectTransform& rect, glm::ivec2 pixels, TextCache& text) {
    glm::vec4 colour = image.drawnColor();
    const auto& sprite = image.sprite();
    if (sprite && sprite->color) colour *= *sprite->color;
    const Corners corners{rect.GetWorldCorners(), static_cast<float>(pixels.y)};
    std::vector<glm::vec2> points;
    for (glm::vec2 uv : FilledArea(image)) points.push_back(corners.At(uv.x, uv.y));
    FillPolygon(renderer, points, ToSdlColour(colour));
    if (sprite && !sprite->color && !sprite->name.empty()) {
        const SDL_FRect box = Bounds(rect, static_cast<float>(pixels.y));
        const int size = std::max(static_cast<int>(std::min(box.h * 0.3f, 14.0f)), 6);
        const float alpha = image.drawnColor().a * kLabelAlpha;
        text.Draw(renderer, sprite->name, size, engine::FontStyle::Normal, box,
                  engine::TextAlignment::MiddleCenter, ToSdlColour({0.1f, 0.1f, 0.1f, alpha}));
    }
}

void PaintText(SDL_Renderer* renderer, const engine::Text& label, const engine::RectTransform& rect,
               glm::ivec2 pixels, TextCache& text) {
    const float scale = CanvasScale(rect);
    const int size = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scale));
    text.Draw(renderer, label.text(), size, label.fontStyle(),
              Bounds(rect, static_cast<float>(pixels.y)), label.alignment(),
              ToSdlColour(label.drawnColor()));
}

}  // namespace

void PaintCanvases(SDL_Renderer* renderer, const engine::World& world, glm::ivec2 pixels,
                   TextCache& text) {
    engine::ForEachGraphicInDrawOrder(
        world, [&](engine::Graphic& graphic, const engine::CanvasGroupState&) {
            const engine::Handle<engine::RectTransform> rect = graphic.rectTransform();
            if (!rect) return;
            if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
                PaintImage(renderer, *image, *rect, pixels, text);
            } else if (const auto* label = dynamic_cast<const engine::Text*>(&graphic)) {
                PaintText(renderer, *label, *rect, pixels, text);
            }
        });
}

}  // namespace desktop
