// Lights of the scene: plain state (kind, colour, intensity, reach) that the front end shades with.
#pragma once

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {

enum class LightType { Directional, Point };

// A directional light shines along its object's forward axis; a point light from its position
// out to `range`. The colour's alpha is kept as set (the game keeps the sun's alpha when it
// recolours it); the front end ignores it.
class Light : public Component {
  public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float intensity() const { return intensity_; }
    // Negative intensities count as 0.
    void SetIntensity(float intensity) { intensity_ = intensity > 0.0f ? intensity : 0.0f; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range > 0.0f ? range : 0.0f; }

  private:
    LightType type_ = LightType::Directional;
    glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace engine
