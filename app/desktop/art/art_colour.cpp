/*
 * Turns JSON values into colours, palettes and numbers, and answers malformed input with a default
 * instead of an error.
 */
#include "app/desktop/art/art_colour.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string>

namespace art {

glm::vec4 ColourOf(const nlohmann::json& value) {
    if (!value.is_string()) return glm::vec4(1.0f);
    const std::string text = value.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return glm::vec4(1.0f);
    glm::vec4 out(1.0f);
    // Each step reads one pair of hex digits: "#ff8000" gives i of 0, 2 and 4, so red 1, green
    // 128/255 and blue 0, and alpha keeps its 1 unless a fourth pair follows.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string pair = text.substr(i + 1, 2);
        char* end = nullptr;
        const long byte = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return glm::vec4(1.0f);
        out[static_cast<int>(i / 2)] = static_cast<float>(byte) / 255.0f;
    }
    return out;
}

// The fallback serves only a missing key or a non-object; a key that is present but malformed
// comes out opaque white.
glm::vec4 ColourOf(const nlohmann::json& object, const char* key, glm::vec4 fallback) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    return ColourOf(object.at(key));
}

std::vector<glm::vec4> PaletteOf(const nlohmann::json& value) {
    std::vector<glm::vec4> out;
    if (!value.is_array()) return out;
    // A malformed entry becomes white and keeps its place, so the other colours don't shift along
    // the palette.
    for (const auto& c : value) out.push_back(ColourOf(c));
    return out;
}

glm::vec4 AlongPalette(const std::vector<glm::vec4>& palette, float t) {
    if (palette.empty()) return glm::vec4(1.0f);
    if (palette.size() == 1) return palette[0];
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(palette.size() - 1);
    // The cap keeps i + 1 inside the list. With three colours and t = 1, at is 2, i is held to 1
    // and the mix share is 1, which is exactly the last colour.
    const auto i = std::min(static_cast<std::size_t>(at), palette.size() - 2);
    return glm::mix(palette[i], palette[i + 1], at - static_cast<float>(i));
}

float NumberOf(const nlohmann::json& object, const char* key, float fallback) {
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_number()) {
        return fallback;
    }
    const float v = object.at(key).get<float>();
    return std::isfinite(v) ? v : fallback;
}

}  // namespace art
