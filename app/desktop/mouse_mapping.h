// Where a mouse position in the window lands in the game's screen pixels (origin lower left, y up).
#pragma once

#include <glm/vec2.hpp>

namespace desktop {

// `windowSize` is the window in SDL's window units, `pixelSize` what is drawn (they differ on
// scaled displays). The answer is the centre of the pixel under the mouse, rows flipped so that
// the bottom row is at y = 0.5.
glm::vec2 WindowToScreenPoint(glm::vec2 mouse, glm::ivec2 windowSize, glm::ivec2 pixelSize);

}  // namespace desktop
