#include "app/desktop/frame_capture.h"

#include <epoxy/gl.h>

#include <cstring>


namespace desktop {

std::optional<CapturedFrame> ReadFrame(glm::ivec2 size) {
    if (size.x < 1 || size.y < 1) return std::nullopt;
    CapturedFrame frame;
    frame.width = size.x;
    frame.height = size.y;
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> upward(row * static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    if (glGetError() != GL_NO_ERROR) return std::nullopt;
    // GL's rows run from the bottom; a picture's from the top.
    frame.rgba.resize(upward.size());
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(&frame.rgba[row * static_cast<std::size_t>(y)],
                    &upward[row * static_cast<std::size_t>(size.y - 1 - y)], row);
    }
    // A window has no see-through pixels: the picture is what the player saw.
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    return frame;
}

}  // namespace desktop
