// A horizontal bar whose image is cut to a fraction of its full width (upgrade timers).
#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Image;
}

class FillingBarScript : public engine::Component {
  public:
    engine::Handle<engine::Image> fillImage;
    // The image's size when the bar starts.
    glm::vec2 fullSize{0.0f};
    bool barReady = false;
    float fillFraction = 0.0f;

    // A fraction of the full width (1 = full), not a percentage; kept within [0, 1].
    void SetFillPercentage(float fraction);
    void SetFillColor(float red, float green, float blue, float alpha);

    void Start() override;
    void Update() override;
};
