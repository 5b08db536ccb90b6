/*
 * Stores texture offsets by slot name; a slot never set reads as zero.
 */
#include "engine/renderer.h"

namespace engine {

glm::vec2 Material::GetTextureOffset(std::string_view slot) const {
    auto it = offsets_.find(slot);
    return it != offsets_.end() ? it->second : glm::vec2(0.0f);
}

void Material::SetTextureOffset(std::string_view slot, glm::vec2 offset) {
    // Searches by string_view, so a key string is built only for a new slot.
    auto it = offsets_.find(slot);
    if (it != offsets_.end()) {
        it->second = offset;
    } else {
        offsets_.emplace(std::string(slot), offset);
    }
}

}  // namespace engine
