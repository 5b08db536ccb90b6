// Screen capture in tests: answers a scripted picture (or none) and counts the reads.
#pragma once

#include <optional>

#include "engine/platform/screen_capture.h"

namespace engine {

class FakeScreenCapture : public ScreenCapture {
  public:
    std::optional<ScreenPicture> ReadScreen(int width, int height) override {
        ++reads;
        if (fail) return std::nullopt;
        if (picture) return picture;
        // One grey pixel per screen pixel unless a picture was scripted.
        ScreenPicture plain{width, height, {}};
        plain.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                          128);
        return plain;
    }

    bool fail = false;
    std::optional<ScreenPicture> picture;
    int reads = 0;
};

}  // namespace engine
