// Draws the canvases over the world: images as coloured rectangles, texts, sprite names as labels.
#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace desktop {

class TextCache;

// There is no art on the desktop: a sprite that carries a colour is that colour, any other
// sprite is shown by its name written small inside the image.
void PaintCanvases(SDL_Renderer* renderer, const engine::World& world, glm::ivec2 pixels,
                   TextCache& text);

}  // namespace desktop
