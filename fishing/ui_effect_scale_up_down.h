// An endless breathing of a canvas element's scale, from its own scale up by the amplitude.
#pragma once

#include <glm/vec2.hpp>

#include "fishing/ui_effect_wobble.h"

class UIEffectScaleUpDown : public UIEffectWobble {
  public:
    UIEffectScaleUpDown() : UIEffectWobble(0.1f, 10.0f) {}

    // Read from the target before the first frame.
    glm::vec2 baseScale{1.0f};

    void Start() override;

  protected:
    void Apply(engine::RectTransform& target) override;
};
