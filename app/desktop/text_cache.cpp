/*
 * Draws text by rendering it once into a white texture and reusing that texture on later frames,
 * tinted with the wanted colour. Draw looks the text up, renders it on a miss with a font from
 * FontFor, then places it in its box and hands it to the batch. EndFrame advances the frame count
 * that Draw stamps on the textures and drops the ones left unused, so it belongs once after each
 * frame's draws.
 */
#include "app/desktop/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

// A text not drawn for this many frames is rendered again when it comes back.
constexpr std::uint64_t kKeepFrames = 120;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 256;

int TtfStyle(engine::FontStyle style) {
    switch (style) {
        case engine::FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case engine::FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case engine::FontStyle::BoldItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case engine::FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, font] : fonts_) {
        // Sizes that failed to open are stored as null and have nothing to close.
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::FontFor(int pixelSize, engine::FontStyle style) {
    const auto key = std::make_pair(pixelSize, TtfStyle(style));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, key.second);
    fonts_[key] = font;  // a failure is remembered too, so it is not retried every frame
    return font;
}

void TextCache::Draw(DrawBatch& batch, const std::string& text, int pixelSize,
                     engine::FontStyle style, SDL_FRect box, engine::TextAlignment alignment,
                     glm::vec4 colour) {
    // The negated test also rejects a NaN alpha. Text skipped here is not stamped as used, so it
    // ages out of the cache.
    if (text.empty() || !(colour.a > 0.0f)) return;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // At least 1, because SDL_ttf takes a wrap width of 0 to mean breaking at newlines only.
    const int wrap = std::max(static_cast<int>(box.w), 1);
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    // Colour and vertical alignment are left out because they do not change the rendered pixels;
    // the column matters because it aligns wrapped lines.
    const auto key = std::make_tuple(text, pixelSize, TtfStyle(style), wrap, column);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = FontFor(pixelSize, style);
        // Fonts are shared between alignments, so this is set again before each rendering.
        if (!font) return;
        // The lines of a wrapped text line up as the whole text does in its box.
        TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                    : TTF_WRAPPED_ALIGN_RIGHT);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
        if (!surface) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return;
        Rendered r;
        // One row after another, as GL reads them: a surface's rows may be padded.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(&pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        }
        r.texture = GpuTexture(rgba->w, rgba->h, pixels.data(), false);
        SDL_FreeSurface(rgba);
        it = texts_.emplace(key, std::move(r)).first;
    }
    Rendered& r = it->second;
    r.lastUsed = frame_;
    // The arithmetic relies on the alignments being numbered row by row, three to a row: 4 gives
    // column 1 and row 1, the middle of the box.
    const int row = static_cast<int>(alignment) / 3;  // upper, middle, lower
    SDL_FRect target{box.x, box.y, static_cast<float>(r.texture.width()),
                     static_cast<float>(r.texture.height())};
    // Column 0, 1 or 2 shifts by none, half or all of the spare width: a box 200 wide with text 80
    // wide gives 0, 60 or 120. Text taller than its box gives a negative spare height, so centred
    // text overflows equally at top and bottom.
    target.x += (box.w - target.w) * 0.5f * static_cast<float>(column);
    target.y += (box.h - target.h) * 0.5f * static_cast<float>(row);
    // Whole pixels keep the glyphs sharp.
    target.x = std::round(target.x);
    target.y = std::round(target.y);
    batch.Picture(r.texture.id(), target, colour);
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Text last drawn in frame 10 is kept while the count is 130 and dropped when it reaches
        // 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
