/*
 * Drives a step program by the clock. Reset goes to step 0 and clears stopped; Update turns the
 * elapsed time into a fraction, has the derived class show it, and moves on once the fraction
 * reaches 1. One call finishes at most one step, so even a very short step is shown for a frame.
 */
#include "fishing/ui_effect_steps.h"

#include <algorithm>

#include "core/game_manager_script.h"
#include "engine/world.h"
#include "fishing/game_manager_lookup.h"

float UIEffectSteps::Now() const {
    return world().time().time();
}

void UIEffectSteps::FindGameManager() {
    gameManager = ::FindGameManager(world());
}

void UIEffectSteps::PlayEffectSound(AUDIO_CLIP clip) const {
    if (clip != AUDIO_CLIP_NONE && gameManager) gameManager->PlaySound(clip);
}

void UIEffectSteps::Reset(EffectDoneHandler handler) {
    // Without a step there is no start to go back to.
    if (!effectValid || StepCount() == 0) return;
    stepIndex = 0;
    BeforeReset();
    if (handler) onComplete = std::move(handler);
    PlayEffectSound(StartSound(0));
    stopped = false;
    ShowStepStart(0);
    stepStartTime = Now();
}

void UIEffectSteps::Update() {
    if (!effectValid) return;
    if (restartRequested) {
        Reset();
        restartRequested = false;
    }
    if (stopped) return;
    // The scene may have shortened the program while it ran.
    if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= StepCount()) {
        stopped = true;
        return;
    }
    const std::size_t step = static_cast<std::size_t>(stepIndex);
    const float t = std::min(TimedFraction(Now(), stepStartTime, StepSeconds(step)), 1.0f);
    ShowStep(step, t);
    if (t < 1.0f) return;

    // The step has just been shown at exactly 1, so its end value is on screen before the program
    // moves on.
    PlayEffectSound(EndSound(step));
    ++stepIndex;
    if (static_cast<std::size_t>(stepIndex) < StepCount()) {
        PlayEffectSound(StartSound(static_cast<std::size_t>(stepIndex)));
    } else {
        stopped = true;
        if (onComplete) {
            // A copy: the handler may hand us a new one while it runs.
            const EffectDoneHandler done = onComplete;
            done(transform());
        }
        if (loop) {
            Reset(onComplete);
        } else {
            AfterLastStep();
        }
    }
    // Time past the step's end is dropped: the next step gets its full length from now.
    stepStartTime = Now();
}
