/*
 * Start stores the resting position and Apply offsets from that, not from the current position, so
 * the drift cannot accumulate.
 */
#include "fishing/ui_effect_move_around.h"

#include <cmath>

#include "engine/ui_rect_transform.h"

void UIEffectMoveAround::Start() {
    if (effectTarget) basePosition = effectTarget->anchoredPosition();
}

void UIEffectMoveAround::Apply(engine::RectTransform& target) {
    target.SetAnchoredPosition(
        basePosition + glm::vec2(std::sin(phaseX) * amplitudeX, std::sin(phaseY) * amplitudeY));
}
