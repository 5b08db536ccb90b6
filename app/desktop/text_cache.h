// Text drawn with SDL2_ttf into GL textures: fonts by size and style, rendered lines kept while
// they are shown.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "app/desktop/draw_batch.h"
#include "app/desktop/gpu_resources.h"
#include "engine/ui_text.h"

namespace desktop {

class TextCache {
  public:
    explicit TextCache(std::string fontPath) : fontPath_(std::move(fontPath)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Writes `text` wrapped to the box's width, placed in `box` (window pixels) by `alignment`.
    // Nothing is drawn when the font cannot be opened or the text is empty.
    void Draw(DrawBatch& batch, const std::string& text, int pixelSize, engine::FontStyle style,
              SDL_FRect box, engine::TextAlignment alignment, glm::vec4 colour);
    // Lets go of texts not drawn for a while.
    void EndFrame();
    std::size_t cachedTexts() const { return texts_.size(); }

  private:
    struct Rendered {
        GpuTexture texture;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* FontFor(int pixelSize, engine::FontStyle style);

    std::string fontPath_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    // Text, pixel size, style, wrap width, line alignment.
    std::map<std::tuple<std::string, int, int, int, int>, Rendered> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
