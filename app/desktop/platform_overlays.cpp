/*
 * Lays out, paints and hit-tests the ad countdown and the three-button alert. Sizes derive from
 * the window's pixels through Unit and AlertPanel, and no layout is stored. Painting and
 * hit-testing call the same rectangle functions, so a click matches what is drawn only when both
 * are given the same `pixels`.
 */
#include "app/desktop/platform_overlays.h"

#include <array>
#include <cmath>
#include <string>

#include "app/desktop/draw_batch.h"
#include "app/desktop/text_cache.h"

namespace desktop {

namespace {

constexpr glm::vec4 kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDarkInk{0.08f, 0.08f, 0.12f, 1.0f};

// Colours written as bytes, as the platform's own screens are specified.
glm::vec4 Rgba(int r, int g, int b, int a) {
    return glm::vec4(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                     static_cast<float>(a)) /
           255.0f;
}

// A twentieth of the shorter side, so the layout scales with the window in either orientation: 800
// by 600 gives 30.
float Unit(glm::ivec2 pixels) {
    return static_cast<float>(std::min(pixels.x, pixels.y)) / 20.0f;
}

// Centred in the window: 800 by 600 gives a panel of 680 by 240 at (60, 180).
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
        // Counted up from the panel's bottom edge. At 800 by 600 the unit is 30, a button is 48
        // high and the step is 60, so the tops are 240, 300 and 360, and a gap of 12 remains below
        // the last.
        out[static_cast<std::size_t>(i)] = {
            panel.x + u, panel.y + panel.h - (3 - i) * (h + u * 0.4f), panel.w - 2 * u, h};
    }
    return out;
}

}  // namespace

// All four edges count as inside.
bool Contains(const SDL_FRect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.w &&
           point.y <= rect.y + rect.h;
}

// One unit from the top and right edges: at 800 by 600 it is 150 by 60 at (620, 30).
SDL_FRect AdSkipButton(glm::ivec2 pixels) {
    const float u = Unit(pixels);
    return {pixels.x - u * 6.0f, u, u * 5.0f, u * 2.0f};
}

int AlertButtonAt(const engine::ThreeButtonAlert& alert, glm::ivec2 pixels, glm::vec2 point) {
    const std::array<SDL_FRect, 3> buttons = AlertButtons(pixels);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The index returned is the position in alert.buttons, hidden buttons included, so it does
        // not shift when an earlier one is empty.
        if (!alert.buttons[i].empty() && Contains(buttons[i], point)) return static_cast<int>(i);
    }
    return -1;
}

void PaintAdOverlay(DrawBatch& batch, const engine::AdOverlayView& ad, glm::ivec2 pixels,
                    TextCache& text) {
    const float u = Unit(pixels);
    const SDL_FRect screen{0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    batch.Fill(screen, Rgba(10, 10, 20, 230));
    // Rounded up so that 0.2 seconds still shows 1; a negative remainder shows 0.
    const int seconds = static_cast<int>(std::ceil(std::max(ad.secondsLeft, 0.0)));
    text.Draw(batch, "Ad: " + ad.placement + "\n" + std::to_string(seconds),
              static_cast<int>(u * 1.2f), engine::FontStyle::Bold, screen,
              engine::TextAlignment::MiddleCenter, kInk);
    const SDL_FRect skip = AdSkipButton(pixels);
    batch.Fill(skip, Rgba(230, 230, 235, 255));
    text.Draw(batch, "Skip", static_cast<int>(u), engine::FontStyle::Normal, skip,
              engine::TextAlignment::MiddleCenter, kDarkInk);
}

void PaintAlert(DrawBatch& batch, const engine::ThreeButtonAlert& alert, glm::ivec2 pixels,
                TextCache& text) {
    const float u = Unit(pixels);
    batch.Fill({0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)}, {0, 0, 0, 140});
    const SDL_FRect panel = AlertPanel(pixels);
    batch.Fill(panel, Rgba(245, 245, 248, 255));
    const SDL_FRect inner{panel.x + u, panel.y + u * 0.6f, panel.w - 2 * u, panel.h - 2 * u};
    text.Draw(batch, alert.title, static_cast<int>(u * 1.1f), engine::FontStyle::Bold, inner,
              engine::TextAlignment::UpperCenter, kDarkInk);
    // The message starts two units below the title's top. The height is left as it is because
    // upper-aligned text is placed by the top of its box alone.
    const SDL_FRect body{inner.x, inner.y + u * 2.0f, inner.w, inner.h};
    text.Draw(batch, alert.message, static_cast<int>(u * 0.8f), engine::FontStyle::Normal, body,
              engine::TextAlignment::UpperCenter, kDarkInk);
    const std::array<SDL_FRect, 3> buttons = AlertButtons(pixels);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A button without text leaves its slot blank; the others keep their places, as
        // AlertButtonAt expects.
        if (alert.buttons[i].empty()) continue;
        batch.Fill(buttons[i], Rgba(60, 110, 200, 255));
        text.Draw(batch, alert.buttons[i], static_cast<int>(u * 0.8f), engine::FontStyle::Normal,
                  buttons[i], engine::TextAlignment::MiddleCenter, kInk);
    }
}

}  // namespace desktop
