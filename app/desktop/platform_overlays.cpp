#include "app/desktop/platform_overlays.h"

#include <array>
#include <cmath>
#include <string>

#include "app/desktop/text_cache.h"

namespace desktop {

namespace {

constexpr SDL_Color kInk{255, 255, 255, 255};
constexpr SDL_Color kDarkInk{20, 20, 30, 255};

void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color colour) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer, &rect);
}

float Unit(glm::ivec2 pixels) {
    return static_cast<float>(std::min(pixels.x, pixels.y)) / 20.0f;
}

SDL_FRect AlertPanel(glm::ivec2 pixels) {
    const float w = pixels.x * 0.85f;
    const float h = pixels.y * 0.4f;
    return {(pixels.x - w) * 0.5f, (pixels.y - h) * 0.5f, w, h};
}

// The three buttons stacked along the bottom of the panel, positive on top.
std::array<SDL_FRect, 3> AlertButtons(glm::ivec2 pixels) {
    const SDL_FRect panel = AlertPanel(pixels);
    const float u = Unit(pixels);
    const float h = u * 1.6f;
    std::array<SDL_FRect, 3> out{};
    for (int i = 0; i < 3; ++i) {
        out[static_cast<std::size_t>(i)] = {
            panel.x + u, panel.y + panel.h - (3 - i) * (h + u * 0.4f), panel.w - 2 * u, h};
    }
    return out;
}

}  // namespace

bool Contains(const SDL_FRect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.w &&
           point.y <= rect.y + rect.h;
}

SDL_FRect AdSkipButton(glm::ivec2 pixels) {
    const float u = Unit(pixels);
    return {pixels.x - u * 6.0f, u, u * 5.0f, u * 2.0f};
}

int AlertButtonAt(const engine::ThreeButtonAlert& alert, glm::ivec2 pixels, glm::vec2 point) {
    const std::array<SDL_FRect, 3> buttons = AlertButtons(pixels);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!alert.buttons[i].empty() && Contains(buttons[i], point)) return static_cast<int>(i);
    }
    return -1;
}

void PaintAdOverlay(SDL_Renderer* renderer, const engine::AdOverlayView& ad, glm::ivec2 pixels,
                    TextCache& text) {
    const float u = Unit(pixels);
    const SDL_FRect screen{0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    Fill(renderer, screen, {10, 10, 20, 230});
    const int seconds = static_cast<int>(std::ceil(std::max(ad.secondsLeft, 0.0)));
    text.Draw(renderer, "Ad: " + ad.placement + "\n" + std::to_string(seconds),
              static_cast<int>(u * 1.2f), engine::FontStyle::Bold, screen,
              engine::TextAlignment::MiddleCenter, kInk);
    const SDL_FRect skip = AdSkipButton(pixels);
    Fill(renderer, skip, {230, 230, 235, 255});
    text.Draw(renderer, "Skip", static_cast<int>(u), engine::FontStyle::Normal, skip,
              engine::TextAlignment::MiddleCenter, kDarkInk);
}

void PaintAlert(SDL_Renderer* renderer, const engine::ThreeButtonAlert& alert, glm::ivec2 pixels,
                TextCache& text) {
    const float u = Unit(pixels);
    Fill(renderer, {0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)},
         {0, 0, 0, 140});
    const SDL_FRect panel = AlertPanel(pixels);
    Fill(renderer, panel, {245, 245, 248, 255});
    const SDL_FRect inner{panel.x + u, panel.y + u * 0.6f, panel.w - 2 * u, panel.h - 2 * u};
    text.Draw(renderer, alert.title, static_cast<int>(u * 1.1f), engine::FontStyle::Bold, inner,
              engine::TextAlignment::UpperCenter, kDarkInk);
    const SDL_FRect body{inner.x, inner.y + u * 2.0f, inner.w, inner.h};
    text.Draw(renderer, alert.message, static_cast<int>(u * 0.8f), engine::FontStyle::Normal, body,
              engine::TextAlignment::UpperCenter, kDarkInk);
    const std::array<SDL_FRect, 3> buttons = AlertButtons(pixels);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (alert.buttons[i].empty()) continue;
        Fill(renderer, buttons[i], {60, 110, 200, 255});
        text.Draw(renderer, alert.buttons[i], static_cast<int>(u * 0.8f), engine::FontStyle::Normal,
                  buttons[i], engine::TextAlignment::MiddleCenter, kInk);
    }
}

}  // namespace desktop
