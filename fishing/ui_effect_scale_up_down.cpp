/*
 * Sets the target's scale from the two phases that the base class advances.
 */
#include "fishing/ui_effect_scale_up_down.h"

#include <cmath>

#include "engine/scene_object.h"
#include "engine/ui_rect_transform.h"

void UIEffectScaleUpDown::Start() {
    if (effectTarget) baseScale = glm::vec2(effectTarget->transform().localScale());
}

// The sine is mapped to 0..1: base 1 with amplitude 0.1 gives 1.05 at phase 0.
void UIEffectScaleUpDown::Apply(engine::RectTransform& target) {
    target.transform().SetLocalScale(
        glm::vec3(baseScale.x + amplitudeX * (std::sin(phaseX) + 1.0f) * 0.5f,
                  baseScale.y + amplitudeY * (std::sin(phaseY) + 1.0f) * 0.5f, 0.0f));
}
