#include "engine/platform/desktop_screen_capture.h"

namespace engine {

namespace {

// The headless picture: the deep blue of the lake at dusk, opaque.
constexpr std::uint8_t kPlain[4] = {16, 40, 72, 255};
// Past this a screen size is a mistake, not a phone.
constexpr int kLargestSide = 16384;

}  // namespace

std::optional<ScreenPicture> DesktopScreenCapture::ReadScreen(int width, int height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    if (reader_) return reader_(width, height);
    ScreenPicture picture{width, height, {}};
    picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = kPlain[i % 4];
    return picture;
}

}  // namespace engine
