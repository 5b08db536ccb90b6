/*
 * Runs the fight as a marker that rises while the reel is held and falls while it is let go. Begin
 * must come first, as it stores the inputs and works out the bar, base speeds and duration. Press
 * and Release each draw a new speed for their direction, and Step moves the marker by the current
 * one and judges the result.
 */
#include "fishing/fight_meter.h"

#include <algorithm>
#include <cmath>

namespace {

float Scaled(float percent, int value) {
    return std::trunc(percent * static_cast<float>(value));
}

}  // namespace

// With a bar 10 wide, half is 5: holding warns above 2.75, letting go warns below -2.25, and
// between them there is no hint.
const char* ReelHintText(bool holding, float marker, float safeBarWidth) {
    const float half = safeBarWidth * 0.5f;
    if (holding && marker > half * 0.55f) return "LET GO!";
    if (!holding && marker < -half * 0.45f) return "HOLD REEL!";
    return "";
}

float FightMeter::RandomFactor(float maxSmall, float maxLarge, engine::Random& random) const {
    float factor = random.Range(1.0f, BlendBySize(maxSmall, maxLarge, inputs_.sizeFraction)) *
                   tuning_.fightSpeedScale;
    if (inputs_.epic) factor *= inputs_.epicSpeedFactor;
    return factor;
}

void FightMeter::Begin(const FightSetupInputs& inputs, const FishingDifficulty& row,
                       const HookSetTuning& tuning, float now, engine::Random& random) {
    begun_ = true;
    inputs_ = inputs;
    row_ = row;
    tuning_ = tuning;
    const float s = inputs.sizeFraction;
    const float r0 = random.Range(1.0f, BlendBySize(row.letGoRandomSmall, row.letGoRandomLarge, s));
    // A linear mix by size: at fraction 0.25, scaled speeds of 8 (large) and 4 (small) give 2 + 3
    // = 5.
    reelBaseSpeed = s * Scaled(inputs.reelPercent, row.reelSpeedLarge) +
                    (1.0f - s) * Scaled(inputs.reelPercent, row.reelSpeedSmall);
    reelSpeed = reelBaseSpeed;
    letGoBaseSpeed = (1.0f - s) * Scaled(inputs.letGoPercent, row.letGoSpeedSmall) +
                     s * Scaled(inputs.letGoPercent, row.letGoSpeedLarge);
    safeBarWidth =
        tuning.fightBarScale * (s * Scaled(inputs.safeBarPercent, row.safeBarLarge) +
                                (1.0f - s) * Scaled(inputs.safeBarPercent, row.safeBarSmall));
    if (inputs.perfectCount >= 2) {
        safeBarWidth *= 1.1f;
    } else if (inputs.perfectCount == 1) {
        safeBarWidth *= 1.05f;
    }
    // The falling speed needs a value here because the marker can fall before any Release has
    // drawn one.
    letGoSpeed = r0 * tuning.fightSpeedScale * letGoBaseSpeed;
    fightDuration = BlendBySize(row.fightTimeSmall, row.fightTimeLarge, s) * tuning.fightTimeScale;
    phaseStartTime = now;
    phaseStartDelay = inputs.level >= 4 ? 0.5f : 1.0f;
    holding = false;
    reelSoundPending = false;
    // Starts above the centre. Step checks the edges even during the delay, so a bar narrower than
    // 1 would lose at once.
    marker = 1.5f;
}

float FightMeter::Progress(float now) const {
    if (fightDuration <= 0.0f) return 1.0f;
    return (now - (phaseStartTime + phaseStartDelay)) / fightDuration;
}

// Speeds fade in a straight line from full to k over the fight: halfway with k = 0.3 the ramp is
// 0.65. Above level 4 there is no fade.
float FightMeter::Ramp(float now) const {
    if (inputs_.level > 4) return 1.0f;
    const float progress = Progress(now);
    const float k = inputs_.totalBassCount > 0 ? 0.3f : 0.7f;
    return 1.0f - progress + progress * k;
}

void FightMeter::Press(float now, engine::Random& random) {
    holding = true;
    reelSoundPending = true;
    // The ramp is read once per press, so a long hold keeps its speed until the next Press.
    reelSpeed = RandomFactor(row_.holdRandomSmall, row_.holdRandomLarge, random) * reelBaseSpeed *
                Ramp(now);
}

void FightMeter::Release(float now, engine::Random& random) {
    // A release without a hold must not redraw the falling speed.
    if (!holding) return;
    holding = false;
    reelSoundPending = false;
    letGoSpeed = RandomFactor(row_.letGoRandomSmall, row_.letGoRandomLarge, random) *
                 letGoBaseSpeed * Ramp(now);
}

FightOutcome FightMeter::Step(float now, float dt) {
    if (!begun_) return FightOutcome::Won;
    FightOutcome outcome = FightOutcome::Running;
    if (now - phaseStartTime > phaseStartDelay) {
        if (now - (phaseStartTime + phaseStartDelay) > fightDuration) {
            outcome = FightOutcome::Won;
        } else {
            // Caps the step so that one long frame can't throw the marker across the bar; the
            // fight's clock still follows the real time in now.
            const float d = std::min(dt, kMeterMaxStep);
            marker += holding ? d * reelSpeed : -d * letGoSpeed;
        }
    }
    // The bar's edges give one unit of grace; leaving it loses the fish even in the last frame.
    const float bound = safeBarWidth * 0.5f + 1.0f;
    if (marker < -bound || marker > bound) {
        // The marker is left on the edge it crossed, not beyond it.
        marker = std::clamp(marker, -bound, bound);
        return FightOutcome::Lost;
    }
    return outcome;
}
