// Line renderers: a strip through a list of points (the fishing line), with widths and colours.
#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/component.h"

namespace engine {

// Drawn while enabled and its object is active. Points are in world space, or in the object's
// local space when useWorldSpace is off; worldPositions() gives them in world space either way.
class LineRenderer : public Component {
  public:
    std::size_t positionCount() const { return positions_.size(); }
    // Grows with points at the origin, or drops the last ones.
    void SetPositionCount(std::size_t count) { positions_.resize(count, glm::vec3(0.0f)); }
    // Out of range: SetPosition does nothing, GetPosition answers the origin.
    void SetPosition(std::size_t index, glm::vec3 position);
    glm::vec3 GetPosition(std::size_t index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    std::vector<glm::vec3> worldPositions() const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool worldSpace) { useWorldSpace_ = worldSpace; }
    // Widths in world units at the first and the last point (negative ones count as 0).
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float start, float end);
    glm::vec4 startColor() const { return startColor_; }
    glm::vec4 endColor() const { return endColor_; }
    void SetColors(glm::vec4 start, glm::vec4 end) {
        startColor_ = start;
        endColor_ = end;
    }
    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    glm::vec4 startColor_{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 endColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
