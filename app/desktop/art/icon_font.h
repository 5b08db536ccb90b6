// Icons from the icon font of the system's fonts-fork-awesome package, drawn with stb_truetype.
#pragma once

#include <optional>
#include <string>

#include "app/desktop/art/art_types.h"

namespace art {

// The glyph at `codepoint` of the font file at `fontPath`, white with its coverage as alpha,
// centred in a square of `pixels`; empty when the font cannot be read or has no such glyph.
std::optional<Image> DrawGlyph(const std::string& fontPath, int codepoint, int pixels);

}  // namespace art
