// Writing a picture as a PNG file, and the share path that hands it on only once it is written.
#pragma once

#include <string>

#include "engine/platform/screen_capture.h"

namespace engine {

class ShareService;

// False for a picture whose pixels do not fill its size, or a file that cannot be written. An
// earlier file at `path` is replaced.
bool WritePng(const ScreenPicture& picture, const std::string& path);
// The picture is written to `path` and only then handed to `sharing`; a picture that could not
// be written is never shared.
bool WritePngAndShare(const ScreenPicture& picture, const std::string& path,
                      ShareService& sharing);

}  // namespace engine
