/*
 * Encodes a whole RGBA picture as a PNG through stb and shares it only after a successful write.
 */
#include "engine/platform/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/platform/share_service.h"

namespace engine {

bool WritePng(const ScreenPicture& picture, const std::string& path) {
    if (!picture.IsWhole() || path.empty()) return false;
    // Rows are packed without padding, so a picture 100 pixels wide has a stride of 400 bytes.
    return stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                          picture.width * 4) != 0;
}

bool WritePngAndShare(const ScreenPicture& picture, const std::string& path,
                      ShareService& sharing) {
    return WritePng(picture, path) && sharing.SharePng(path);
}

}  // namespace engine
