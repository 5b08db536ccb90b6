/*
 * Paints a square RGBA picture from a JSON description: PaintSprite lays the ground first, then
 * passes each entry of the shape list to Shape, which blends it over what is already there. Discs,
 * rings and rectangles are signed distances turned into soft-edged coverage, while glyphs come as
 * images from the caller's GlyphMaker and lend only their alpha. Positions and sizes are fractions
 * of the picture's side, so one description works at different sizes.
 */
#include "app/desktop/art/sprite_art.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "app/desktop/art/art_colour.h"
#include "app/desktop/art/noise_textures.h"

namespace art {

namespace {

// Upper limit for a side taken from a description; at four bytes a pixel, 1024 x 1024 already
// takes 4 MiB.
constexpr int kMaxSize = 1024;

// Over-blends `c` with `coverage` onto the pixel.
void Blend(Image& image, int x, int y, glm::vec4 c, float coverage) {
    // Pixels off the image are dropped here, so shapes and glyphs may hang over the edge without
    // clipping of their own.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    std::uint8_t* p = image.At(x, y);
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float under = static_cast<float>(p[3]) / 255.0f;
    // Colours are stored unmultiplied, hence the division by the resulting alpha below. Half
    // coverage of an opaque colour on a clear pixel gives alpha 0.5 and the full colour, not a
    // darkened one; on an opaque pixel it gives an even mix. When both alphas are 0 the division
    // is skipped.
    const float out = a + under * (1.0f - a);
    for (int i = 0; i < 3; ++i) {
        const float below = static_cast<float>(p[i]) / 255.0f;
        const float mixed = out > 0.0f ? (c[i] * a + below * under * (1.0f - a)) / out : 0.0f;
        p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
}

// Reads one number of a shape's list. A missing list, a short one or an entry that is not a number
// gives the fallback, so "disc": [0.2, 0.3] still draws, with radius 0.5.
float At(const nlohmann::json& list, std::size_t i, float fallback) {
    if (!list.is_array() || i >= list.size() || !list[i].is_number()) return fallback;
    return list[i].get<float>();
}

// Coverage of a pixel by a soft-edged region from its signed distance (pixels, negative inside).
float Cover(float distance) {
    // The edge is one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Draws the first kind found, in the order disc, ring, rect, glyph; an object with two of these
// keys shows only the earlier. An object with none draws nothing.
void Shape(Image& image, const nlohmann::json& shape, const GlyphMaker& glyphs) {
    const float size = static_cast<float>(image.width);
    const glm::vec4 colour = ColourOf(shape, "colour", glm::vec4(1.0f));
    auto each = [&](auto distance) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Distances are measured from the pixel's centre, hence the added half.
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float c = Cover(distance(p));
                if (c > 0.0f) Blend(image, x, y, colour, c);
            }
        }
    };
    if (shape.contains("disc")) {
        const auto& d = shape["disc"];
        const glm::vec2 centre(At(d, 0, 0.5f) * size, At(d, 1, 0.5f) * size);
        const float r = At(d, 2, 0.5f) * size;
        each([&](glm::vec2 p) { return glm::length(p - centre) - r; });
    } else if (shape.contains("ring")) {
        const auto& d = shape["ring"];
        const glm::vec2 centre(At(d, 0, 0.5f) * size, At(d, 1, 0.5f) * size);
        // w is half the ring's width, since the distance counts both ways from the circle of
        // radius r. With the defaults at 128 pixels, r is 51.2 and w 6.4, so the band runs from
        // 44.8 to 57.6.
        const float r = At(d, 2, 0.4f) * size, w = At(d, 3, 0.1f) * size * 0.5f;
        each([&](glm::vec2 p) { return std::abs(glm::length(p - centre) - r) - w; });
    } else if (shape.contains("rect")) {
        const auto& d = shape["rect"];
        const glm::vec2 lo(At(d, 0, 0.0f) * size, At(d, 1, 0.0f) * size);
        const glm::vec2 hi = lo + glm::vec2(At(d, 2, 1.0f) * size, At(d, 3, 1.0f) * size);
        each([&](glm::vec2 p) {
            // How far the point lies beyond the nearer side on each axis, negative when between
            // them. Taking the larger of the two keeps the corners square.
            const glm::vec2 out = glm::max(lo - p, p - hi);
            return std::max(out.x, out.y);
        });
    } else if (shape.contains("glyph") && shape["glyph"].is_string() && glyphs) {
        const auto& at = shape.contains("at") ? shape["at"] : nlohmann::json::array();
        const int pixels = std::max(static_cast<int>(At(at, 2, 0.6f) * size), 8);
        const std::optional<Image> glyph = glyphs(shape["glyph"].get<std::string>(), pixels);
        if (!glyph) return;
        // "at" names the glyph's centre, so half the requested size is taken off. At 128 pixels
        // the defaults give 76 pixels, starting at 64 - 38 = 26.
        const int left = static_cast<int>(At(at, 0, 0.5f) * size) - pixels / 2;
        const int top = static_cast<int>(At(at, 1, 0.5f) * size) - pixels / 2;
        for (int y = 0; y < glyph->height; ++y) {
            for (int x = 0; x < glyph->width; ++x) {
                const std::uint8_t alpha =
                    glyph->rgba[(static_cast<std::size_t>(y) * glyph->width + x) * 4 + 3];
                if (alpha) Blend(image, left + x, top + y, colour, alpha / 255.0f);
            }
        }
    }
}

}  // namespace

Image PaintSprite(const nlohmann::json& description, const GlyphMaker& glyphs, int seed) {
    const int size =
        std::clamp(static_cast<int>(NumberOf(description, "size", 128.0f)), 4, kMaxSize);
    Image image;
    // Any array counts as a noise palette, so a flat colour must be written in another form. Only
    // the noise uses the seed, and the look's other fields keep their NoiseLook defaults.
    if (description.contains("ground") && description["ground"].is_array()) {
        NoiseLook look;
        look.palette = PaletteOf(description["ground"]);
        look.size = size;
        look.scale = static_cast<int>(NumberOf(description, "scale", 3.0f));
        look.seed = seed;
        image = MakeNoiseTexture(look);
    } else {
        image.Resize(size, size);
        if (description.contains("ground")) {
            const glm::vec4 c = ColourOf(description["ground"]);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) Blend(image, x, y, c, 1.0f);
            }
        }
    }
    if (description.contains("shapes") && description["shapes"].is_array()) {
        // List order is paint order: later shapes cover earlier ones. Entries that are not objects
        // are skipped.
        for (const auto& shape : description["shapes"]) {
            if (shape.is_object()) Shape(image, shape, glyphs);
        }
    }
    return image;
}

}  // namespace art
