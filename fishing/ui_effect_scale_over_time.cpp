/*
 * Runs an element's x and y scale through its steps: Awake records the rest scale, Start shifts
 * relative steps and begins the program, and the inherited Update calls ShowStep with the fraction
 * reached.
 */
#include "fishing/ui_effect_scale_over_time.h"

#include "engine/scene_object.h"
#include "engine/ui_rect_transform.h"

void UIEffectScaleOverTime::Show(glm::vec2 scale) {
    transform().SetLocalScale(glm::vec3(scale, 0.0f));
}

void UIEffectScaleOverTime::Awake() {
    FindGameManager();
    if (!GetComponent<engine::RectTransform>()) effectValid = false;
    arcCentres.assign(scaleSteps.size(), glm::vec2(0.0f));
    // Must be read before Start, whose Reset shows the first step and so overwrites the live
    // scale.
    restScale = glm::vec2(transform().localScale());
}

void UIEffectScaleOverTime::Start() {
    StartVectorProgram(scaleSteps, &ScaleSizeClass::startScale, &ScaleSizeClass::endScale, relative,
                       restScale, arcCentres);
}

void UIEffectScaleOverTime::ShowStep(std::size_t step, float t) {
    const ScaleSizeClass& s = scaleSteps[step];
    const glm::vec2 centre = ArcCentreOf(arcCentres, step);
    Show(StepCurveValue(interpolationType, s.startScale, s.endScale, centre, t, true));
}
