// A canvas element's scale run through a program of steps with sounds.
//
// The pulses of popups and of the heads-up display use it.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "fishing/ui_effect_steps.h"

class UIEffectScaleOverTime : public UIEffectSteps {
  public:
    struct ScaleSizeClass {
        glm::vec2 startScale{1.0f};
        glm::vec2 endScale{1.0f};
        float scaleTime = 1.0f;
        AUDIO_CLIP startSound = AUDIO_CLIP_NONE;
        AUDIO_CLIP endSound = AUDIO_CLIP_NONE;
    };

    INTERPOLATION_TYPE interpolationType = INTERPOLATION_TYPE::LINEAR;
    // The steps are offsets from the element's own scale.
    bool relative = false;
    std::vector<ScaleSizeClass> scaleSteps;
    // The element's scale when the effect was created.
    glm::vec2 restScale{1.0f};
    // Centres of the SPHERICAL_LINEAR arc, one per step.
    std::vector<glm::vec2> arcCentres;

    void Awake() override;
    void Start() override;

  protected:
    std::size_t StepCount() const override { return scaleSteps.size(); }
    float StepSeconds(std::size_t step) const override { return scaleSteps[step].scaleTime; }
    AUDIO_CLIP StartSound(std::size_t step) const override { return scaleSteps[step].startSound; }
    AUDIO_CLIP EndSound(std::size_t step) const override { return scaleSteps[step].endSound; }
    void BeforeReset() override { Show(restScale); }
    void ShowStepStart(std::size_t step) override { Show(scaleSteps[step].startScale); }
    void ShowStep(std::size_t step, float t) override;

  private:
    // The z scale stays 0: these are flat canvas elements.
    void Show(glm::vec2 scale);
};
