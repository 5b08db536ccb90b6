/*
 * Awake prepares the rectangle, resting position and arc centres; Start hands them to the vector
 * program together with the steps, and ShowStep places the element along the chosen curve.
 */
#include "fishing/ui_effect_move_over_time.h"

#include "engine/ui_rect_transform.h"

void UIEffectMoveOverTime::Show(glm::vec2 position) {
    if (rect_) rect_->SetAnchoredPosition(position);
}

void UIEffectMoveOverTime::Awake() {
    FindGameManager();
    rect_ = GetComponent<engine::RectTransform>();
    if (!rect_) effectValid = false;
    // One centre per step, since ShowStep looks them up by step index.
    arcCentres.assign(moveSteps.size(), glm::vec2(0.0f));
    // Read before Reset moves the element to its first position.
    if (rect_) restPosition = rect_->anchoredPosition();
    // The element shows its first position from the moment it exists.
    Reset();
}

void UIEffectMoveOverTime::Start() {
    StartVectorProgram(moveSteps, &MovePosClass::startPosition, &MovePosClass::endPosition,
                       relative, restPosition, arcCentres);
}

void UIEffectMoveOverTime::ShowStep(std::size_t step, float t) {
    const MovePosClass& s = moveSteps[step];
    const glm::vec2 centre = ArcCentreOf(arcCentres, step);
    Show(StepCurveValue(interpolationType, s.startPosition, s.endPosition, centre, t, false));
}
