#include "app/desktop/frame_capture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/platform/share_service.h"

namespace desktop {

std::optional<CapturedFrame> ReadFrame(SDL_Renderer* renderer) {
    CapturedFrame frame;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &frame.width, &frame.height) != 0 ||
        frame.width < 1 || frame.height < 1) {
        return std::nullopt;
    }
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                             frame.width * 4) != 0) {
        return std::nullopt;
    }
    // A window has no see-through pixels: the picture is what the player saw.
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    return frame;
}

bool WritePng(const CapturedFrame& frame, const std::string& path) {
    const std::size_t expected = static_cast<std::size_t>(frame.width) * frame.height * 4;
    if (frame.width < 1 || frame.height < 1 || frame.rgba.size() != expected) return false;
    return stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.rgba.data(),
                          frame.width * 4) != 0;
}

bool WritePngAndShare(const CapturedFrame& frame, const std::string& path,
                      engine::ShareService& sharing) {
    return WritePng(frame, path) && sharing.SharePng(path);
}

}  // namespace desktop
