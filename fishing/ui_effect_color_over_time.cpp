/*
 * Supplies the colours, times and sounds of a step program. Awake shows the first colour if the
 * effect is enabled; Start shows it regardless, then checks that the program can run before
 * playing the first sound and stamping the start time.
 */
#include "fishing/ui_effect_color_over_time.h"

#include <algorithm>

#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

void UIEffectColorOverTime::ShowFirstColor() {
    if (graphic_ && !colorSteps.empty()) graphic_->SetColor(colorSteps.front().startColor);
}

void UIEffectColorOverTime::Awake() {
    graphic_ = GetComponent<engine::Graphic>();
    if (enabled()) ShowFirstColor();
}

void UIEffectColorOverTime::Start() {
    FindGameManager();
    // An element without a rectangle still gets its first colour, but no sound or start time.
    if (!GetComponent<engine::RectTransform>()) effectValid = false;
    ShowFirstColor();
    if (colorSteps.empty()) {
        effectValid = false;
        return;
    }
    if (!effectValid) return;
    PlayEffectSound(colorSteps.front().startSound);
    stepIndex = 0;
    stopped = false;
    stepStartTime = Now();
}

void UIEffectColorOverTime::ShowStepStart(std::size_t step) {
    if (graphic_) graphic_->SetColor(colorSteps[step].startColor);
}

void UIEffectColorOverTime::ShowStep(std::size_t step, float t) {
    if (!graphic_ || interpolationType != INTERPOLATION_TYPE::LINEAR) return;
    const ScaleSizeClass& s = colorSteps[step];
    // Negative t is held at the start colour, while t above 1 is not limited here and would run
    // past the end colour.
    graphic_->SetColor(s.startColor + (s.endColor - s.startColor) * std::max(t, 0.0f));
}

void UIEffectColorOverTime::AfterLastStep() {
    if (destroyWhenDone) world().Destroy(&gameObject());
}
