// Draws the canvases over the world: images (art, colours, fills), buttons as plates with their
// icons, and texts.
#pragma once

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace desktop {

class ArtStore;
class DrawBatch;
class TextCache;

// A sprite that carries a colour is that colour; a named sprite shows its art, and a sprite with
// neither is shown by its name written small inside the image. A button's image is its plate,
// with the icon its name or label calls for.
void PaintCanvases(DrawBatch& batch, const engine::World& world, glm::ivec2 pixels, TextCache& text,
                   ArtStore& art);

}  // namespace desktop
