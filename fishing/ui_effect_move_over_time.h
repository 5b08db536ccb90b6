// A canvas element moved through a program of steps with sounds.
//
// The gesture hints and sliding panels use it.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "fishing/ui_effect_steps.h"

namespace engine {
class RectTransform;
}

class UIEffectMoveOverTime : public UIEffectSteps {
  public:
    // Positions are anchored positions in canvas units.
    struct MovePosClass {
        glm::vec2 startPosition{0.0f};
        glm::vec2 endPosition{0.0f};
        float totalTime = 1.0f;
        AUDIO_CLIP startSound = AUDIO_CLIP_NONE;
        AUDIO_CLIP endSound = AUDIO_CLIP_NONE;
    };

    INTERPOLATION_TYPE interpolationType = INTERPOLATION_TYPE::LINEAR;
    // The steps are offsets from the element's own position.
    bool relative = false;
    std::vector<MovePosClass> moveSteps;
    // The element's anchored position when the effect was created.
    glm::vec2 restPosition{0.0f};
    // Centres of the SPHERICAL_LINEAR arc, one per step.
    std::vector<glm::vec2> arcCentres;

    void Awake() override;
    void Start() override;

  protected:
    std::size_t StepCount() const override { return moveSteps.size(); }
    float StepSeconds(std::size_t step) const override { return moveSteps[step].totalTime; }
    AUDIO_CLIP StartSound(std::size_t step) const override { return moveSteps[step].startSound; }
    AUDIO_CLIP EndSound(std::size_t step) const override { return moveSteps[step].endSound; }
    void ShowStepStart(std::size_t step) override { Show(moveSteps[step].startPosition); }
    void ShowStep(std::size_t step, float t) override;

  private:
    void Show(glm::vec2 position);

    engine::Handle<engine::RectTransform> rect_;
};
