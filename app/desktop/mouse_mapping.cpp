/*
 * Scales a window position to drawn pixels, clamps it to the picture and flips the rows.
 */
#include "app/desktop/mouse_mapping.h"

#include <algorithm>

namespace desktop {

glm::vec2 WindowToScreenPoint(glm::vec2 mouse, glm::ivec2 windowSize, glm::ivec2 pixelSize) {
    const glm::vec2 window(std::max(windowSize.x, 1), std::max(windowSize.y, 1));
    const glm::vec2 pixels(std::max(pixelSize.x, 1), std::max(pixelSize.y, 1));
    const glm::vec2 scale = pixels / window;
    const glm::vec2 column(mouse.x * scale.x, mouse.y * scale.y);
    const float x = std::clamp(static_cast<float>(static_cast<int>(column.x)), 0.0f, pixels.x - 1);
    const float row =
        std::clamp(static_cast<float>(static_cast<int>(column.y)), 0.0f, pixels.y - 1);
    // For an 800 by 600 window drawn at 1600 by 1200, mouse (10, 0) is column 20, row 0, giving
    // (20.5, 1199.5).
    return {x + 0.5f, pixels.y - row - 0.5f};
}

}  // namespace desktop
