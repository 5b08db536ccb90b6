/*
 * Draws one glyph of a font file into a square picture. DrawGlyph gets the parsed font from
 * FontAt, which keeps fonts by path behind a mutex, then scales, rasterises and centres the glyph.
 * The stb_truetype implementation is compiled here too.
 */
#include "app/desktop/art/icon_font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace art {

namespace {

constexpr int kMaxPixels = 512;
// The glyph fills this share of its square, leaving a margin for the plate's edge.
constexpr float kGlyphShare = 0.86f;

struct Font {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool ok = false;
};

// Fonts are read once for the life of the program.
const Font& FontAt(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = fonts[path];
    // A font that failed to load keeps its slot with ok false, so the file is not tried again.
    if (!slot) {
        slot = std::make_unique<Font>();
        std::ifstream in(path, std::ios::binary);
        slot->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The parsed info points into bytes, so bytes must not change afterwards. Slots are never
        // erased or rewritten, which lets callers use the returned reference after the lock is
        // released.
        slot->ok = !slot->bytes.empty() &&
                   stbtt_InitFont(&slot->info, slot->bytes.data(),
                                  stbtt_GetFontOffsetForIndex(slot->bytes.data(), 0)) != 0;
    }
    return *slot;
}

}  // namespace

std::optional<Image> DrawGlyph(const std::string& fontPath, int codepoint, int pixels) {
    // The picture can differ from the size asked for: 4 becomes 8 and 2000 becomes 512.
    pixels = std::clamp(pixels, 8, kMaxPixels);
    const Font& font = FontAt(fontPath);
    if (!font.ok) return std::nullopt;
    const int glyph = stbtt_FindGlyphIndex(&font.info, codepoint);
    // Index 0 is the font's missing-glyph shape, which should not pass for an icon.
    if (glyph == 0) return std::nullopt;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBox(&font.info, glyph, &x0, &y0, &x1, &y1);
    const int extent = std::max(x1 - x0, y1 - y0);
    // A blank glyph such as a space has no box; stopping here also avoids dividing by zero.
    if (extent <= 0) return std::nullopt;
    // Fits the longer side: 64 pixels and an extent of 1000 units give a scale of 0.055, so about
    // 55 pixels.
    const float scale = static_cast<float>(pixels) * kGlyphShare / static_cast<float>(extent);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* coverage =
        stbtt_GetGlyphBitmap(&font.info, scale, scale, glyph, &w, &h, &xoff, &yoff);
    if (!coverage) return std::nullopt;
    Image image;
    image.Resize(pixels, pixels);
    // Centres the drawn shape itself; the offsets from the baseline, xoff and yoff, play no part.
    const int left = (pixels - w) / 2, top = (pixels - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= pixels || py >= pixels) continue;
            std::uint8_t* p = image.At(px, py);
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage[y * w + x];
        }
    }
    stbtt_FreeBitmap(coverage, nullptr);
    return image;
}

}  // namespace art
