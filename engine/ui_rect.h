// A 2D rectangle: where UI elements sit in their own space and on the screen.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

// Lower-left corner and size. A negative size holds no point at all.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    static Rect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return Rect{lo, hi - lo}; }

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside, so two elements that touch both answer for the shared edge; the one
    // drawn on top wins there.
    bool Contains(glm::vec2 p) const {
        const glm::vec2 hi = max();
        return p.x >= min.x && p.y >= min.y && p.x <= hi.x && p.y <= hi.y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
