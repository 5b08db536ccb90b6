// Screen capture: the drawn frame's pixels, and writing them as a PNG file.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/platform/png_file.h"
#include "engine/platform/screen_capture.h"

namespace desktop {

// Rows from the top, four bytes a pixel: the same picture the game's screen capture hands on.
using CapturedFrame = engine::ScreenPicture;

// What the current GL context has drawn into a target of `size`; empty when it cannot be read.
std::optional<CapturedFrame> ReadFrame(glm::ivec2 size);
// Writing the PNG, and the share path that hands a picture on only once it is written.
using engine::WritePng;
using engine::WritePngAndShare;

}  // namespace desktop
