// Screen capture: the drawn frame's pixels, and writing them as a PNG file.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ShareService;
}

namespace desktop {

struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
};

// What the current GL context has drawn into a target of `size`; empty when it cannot be read.
std::optional<CapturedFrame> ReadFrame(glm::ivec2 size);
// False for an empty frame or a file that cannot be written.
bool WritePng(const CapturedFrame& frame, const std::string& path);
// The share path: the picture is written to `path` and only then handed to `sharing`; a picture
// that could not be written is never shared.
bool WritePngAndShare(const CapturedFrame& frame, const std::string& path,
                      engine::ShareService& sharing);

}  // namespace desktop
