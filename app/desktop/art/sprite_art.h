// Flat pictures for sprites, painted from a list of shapes in their description: discs, rings,
// rectangles, icon glyphs and a noise ground, in unit coordinates (0, 0 the top left).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "app/desktop/art/art_types.h"

namespace art {

// Draws an icon by name at a size, for the "glyph" shape.
using GlyphMaker = std::function<std::optional<Image>(std::string_view icon, int pixels)>;

// `description`: {"size": pixels, "ground": [palette] (noise) or colour, "shapes": [...]}; a
// shape is {"disc": [x, y, r]}, {"ring": [x, y, r, width]}, {"rect": [x, y, w, h]} or
// {"glyph": name, "at": [x, y, size]}, each with a "colour".
Image PaintSprite(const nlohmann::json& description, const GlyphMaker& glyphs, int seed);

}  // namespace art
