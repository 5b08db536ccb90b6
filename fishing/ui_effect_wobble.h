// The endless two-axis sine wobble that the scale and position wobbles of canvas elements share.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui_rect_transform.h"

class UIEffectWobble : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> effectTarget;
    float amplitudeX;
    float amplitudeY;
    // Radians per second.
    float speedX;
    float speedY;
    float phaseX = 0.0f;
    float phaseY = 0.0f;

    // The phases move on every frame, with or without a target.
    void Update() override;

  protected:
    UIEffectWobble(float amplitude, float speed)
        : amplitudeX(amplitude), amplitudeY(amplitude), speedX(speed), speedY(speed) {}
    // Shows the phases on the target.
    virtual void Apply(engine::RectTransform& target) = 0;
};
