// The step program that the colour, scale and move effects share.
//
// Steps run in order, each with a sound at its start and end, then a completion callback, a
// loop or a rest.
#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "core/audio_clip_ids.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "fishing/interpolation.h"

class GameManagerScript;

class UIEffectSteps : public engine::Component {
  public:
    // Checked every frame: when set, the program starts again and the flag clears.
    bool restartRequested = false;
    // Start again after the last step.
    bool loop = false;
    // Turns false when the element has no canvas rectangle or the program has no steps; an
    // invalid effect does nothing.
    bool effectValid = true;
    int stepIndex = 0;
    float stepStartTime = 0.0f;
    // Plays the step sounds.
    engine::Handle<GameManagerScript> gameManager;
    // The program is finished or has not started.
    bool stopped = true;
    EffectDoneHandler onComplete;

    // Starts the program again from its first step; a handler given here becomes onComplete.
    void Reset(EffectDoneHandler handler = {});
    void Update() override;

  protected:
    virtual std::size_t StepCount() const = 0;
    virtual float StepSeconds(std::size_t step) const = 0;
    virtual AUDIO_CLIP StartSound(std::size_t step) const = 0;
    virtual AUDIO_CLIP EndSound(std::size_t step) const = 0;
    // Shows the start value of a step.
    virtual void ShowStepStart(std::size_t step) = 0;
    // Shows a step at fraction t (at most 1).
    virtual void ShowStep(std::size_t step, float t) = 0;
    // Reset's first move, before anything else changes.
    virtual void BeforeReset() {}
    // After the last step of a program that does not loop.
    virtual void AfterLastStep() {}

    float Now() const;
    void FindGameManager();
    void PlayEffectSound(AUDIO_CLIP clip) const;

    // The first frame of a scale or move program: the program starts, steps written relative to
    // the element move by its rest value, and the first step gets its arc centre.
    template <class Step>
    void StartVectorProgram(std::vector<Step>& steps, glm::vec2 Step::*start, glm::vec2 Step::*end,
                            bool relative, glm::vec2 rest, std::vector<glm::vec2>& arcCentres);
    // A step's arc centre; none for a step the list does not reach.
    static glm::vec2 ArcCentreOf(const std::vector<glm::vec2>& arcCentres, std::size_t step) {
        return step < arcCentres.size() ? arcCentres[step] : glm::vec2(0.0f);
    }
};

template <class Step>
void UIEffectSteps::StartVectorProgram(std::vector<Step>& steps, glm::vec2 Step::*start,
                                       glm::vec2 Step::*end, bool relative, glm::vec2 rest,
                                       std::vector<glm::vec2>& arcCentres) {
    if (!effectValid) return;
    if (steps.empty()) {
        effectValid = false;
        return;
    }
    Reset();
    if (relative) {
        for (Step& step : steps) {
            step.*start += rest;
            step.*end += rest;
        }
    }
    arcCentres.assign(steps.size(), glm::vec2(0.0f));
    arcCentres[0] = FirstArcCentre(steps[0].*start, steps[0].*end);
}
