// What the platform draws over the game on the desktop: the ad countdown and the three-button
// alert.
#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>

#include "engine/platform/desktop_ad_overlay.h"
#include "engine/platform/native_alert.h"

namespace desktop {

class DrawBatch;
class TextCache;

// Positions are window pixels, rows from the top, for a window of `pixels`.
SDL_FRect AdSkipButton(glm::ivec2 pixels);
// The alert's button at `point`, or -1; buttons without a text are not shown and never hit.
int AlertButtonAt(const engine::ThreeButtonAlert& alert, glm::ivec2 pixels, glm::vec2 point);
bool Contains(const SDL_FRect& rect, glm::vec2 point);

void PaintAdOverlay(DrawBatch& batch, const engine::AdOverlayView& ad, glm::ivec2 pixels,
                    TextCache& text);
void PaintAlert(DrawBatch& batch, const engine::ThreeButtonAlert& alert, glm::ivec2 pixels,
                TextCache& text);

}  // namespace desktop
