// Reading what the screen shows into a picture, for a screenshot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/platform_service.h"

namespace engine {

// A picture of the screen: rows from the top, four bytes (RGBA) a pixel.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Pixels that fill the size exactly: what a PNG can be made of.
    bool IsWhole() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

class ScreenCapture : public PlatformService {
  public:
    // The whole screen as it is drawn now, `width` by `height` pixels; empty when it cannot be
    // read.
    virtual std::optional<ScreenPicture> ReadScreen(int width, int height) = 0;
};

}  // namespace engine
