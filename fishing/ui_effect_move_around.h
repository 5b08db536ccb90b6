// An endless drift of a canvas element around its own position along two sine waves.
#pragma once

#include <glm/vec2.hpp>

#include "fishing/ui_effect_wobble.h"

class UIEffectMoveAround : public UIEffectWobble {
  public:
    // Amplitudes in canvas units.
    UIEffectMoveAround() : UIEffectWobble(1.0f, 0.01f) {}

    // The target's anchored position, read before the first frame.
    glm::vec2 basePosition{0.0f};

    void Start() override;

  protected:
    void Apply(engine::RectTransform& target) override;
};
