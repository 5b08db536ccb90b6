// The development overlay: where the fingers are, the screen and canvas sizes, the data folder.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

struct DebugOverlayFacts {
    std::vector<glm::vec2> touches;
    glm::ivec2 screen{0};
    glm::vec2 canvasReference{0.0f};
    glm::vec2 canvasScale{1.0f};
    std::string dataFolder;
};

// One text per finger down ("Touch i x: .. y: ..", at most 200 characters each), then the screen
// and canvas text, then the data folder: the lines the overlay shows, in that order.
std::vector<std::string> DebugOverlayTexts(const DebugOverlayFacts& facts);
