// Colours as the art's descriptions write them ("#rrggbb" or "#rrggbbaa") and palettes of them.
#pragma once

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <vector>

namespace art {

// Opaque white for anything that is not such a colour.
glm::vec4 ColourOf(const nlohmann::json& value);
glm::vec4 ColourOf(const nlohmann::json& object, const char* key, glm::vec4 fallback);
// The colours of a JSON list, in order; empty for anything else.
std::vector<glm::vec4> PaletteOf(const nlohmann::json& value);
// A point along a palette, 0 its first colour and 1 its last.
glm::vec4 AlongPalette(const std::vector<glm::vec4>& palette, float t);
float NumberOf(const nlohmann::json& object, const char* key, float fallback);

}  // namespace art
