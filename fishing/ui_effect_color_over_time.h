// A canvas element's colour run through a program of steps with sounds.
//
// The hook-set and rod-target feedback uses it.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "fishing/ui_effect_steps.h"

namespace engine {
class Graphic;
}

class UIEffectColorOverTime : public UIEffectSteps {
  public:
    struct ScaleSizeClass {
        glm::vec4 startColor{1.0f};
        glm::vec4 endColor{1.0f};
        float scaleTime = 1.0f;
        AUDIO_CLIP startSound = AUDIO_CLIP_NONE;
        AUDIO_CLIP endSound = AUDIO_CLIP_NONE;
    };

    // Only LINEAR changes the colour; any other curve keeps the timing and the sounds alone.
    INTERPOLATION_TYPE interpolationType = INTERPOLATION_TYPE::LINEAR;
    std::vector<ScaleSizeClass> colorSteps;
    // Remove the element's object after the last step (unless the program loops).
    bool destroyWhenDone = false;

    void Awake() override;
    void Start() override;

  protected:
    std::size_t StepCount() const override { return colorSteps.size(); }
    float StepSeconds(std::size_t step) const override { return colorSteps[step].scaleTime; }
    AUDIO_CLIP StartSound(std::size_t step) const override { return colorSteps[step].startSound; }
    AUDIO_CLIP EndSound(std::size_t step) const override { return colorSteps[step].endSound; }
    void ShowStepStart(std::size_t step) override;
    void ShowStep(std::size_t step, float t) override;
    void AfterLastStep() override;

  private:
    void ShowFirstColor();

    // The element's image (or text).
    engine::Handle<engine::Graphic> graphic_;
};
