// Screen capture on the desktop: the window's drawn frame, or a plain picture without a window.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform/screen_capture.h"

namespace engine {

class DesktopScreenCapture : public ScreenCapture {
  public:
    using Reader = std::function<std::optional<ScreenPicture>(int width, int height)>;

    // A window's front end reads back what it drew through `reader` (an empty one takes it away
    // again). Without a reader, a headless run, the picture is the screen's size in one plain
    // colour, so that a capture takes the same path with or without a window.
    void SetReader(Reader reader) { reader_ = std::move(reader); }

    std::optional<ScreenPicture> ReadScreen(int width, int height) override;

  private:
    Reader reader_;
};

}  // namespace engine
