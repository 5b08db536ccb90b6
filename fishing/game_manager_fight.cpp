// The fight: hold the reel to pull the marker right, let go and the fish pulls it left.
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/world.h"

void GameManagerScript::FightInitStep() {
    missReason = REASON_FIGHT_FISH;
    phaseSucceeded = false;
    // Each fight counts its own jumps; a count left from the last fish would cut this one's.
    fightJumpCount = 0;
    FightSetupInputs inputs;
    inputs.sizeFraction = fishSizeFractionLake;
    if (profile->currentLake == 0 && HighestUnlockedLake() == 0) {
        inputs.reelPercent = inputs.letGoPercent = inputs.safeBarPercent = 1.0f;
    } else {
        inputs.reelPercent = static_cast<float>(session->fightReelPercent) / 100.0f;
        inputs.letGoPercent = static_cast<float>(session->fightLetGoPercent) / 100.0f;
        inputs.safeBarPercent = static_cast<float>(session->fightBarPercent) / 100.0f;
    }
    inputs.perfectCount = perfectCount;
    inputs.level = profile->curLevel;
    inputs.totalBassCount = profile->totalBassCount;
    inputs.epic = targetFishIsEpic && targetFishIsEpic();
    inputs.epicSpeedFactor = epicSpeedFactor;
    fightMeter.Begin(inputs, GetDifficultyRow(fishingDifficulty, difficultyRow), hookSetTuning,
                     world().time().time(), world().random());
}

bool GameManagerScript::FightRunStep() {
    const float now = world().time().time();
    const engine::TouchPhase phase = world().input().GetTouch(0).phase;
    if (phase == engine::TouchPhase::Began) {
        fightMeter.Press(now, world().random());
    } else if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
        fightMeter.Release(now, world().random());
    }
    const FightOutcome outcome = fightMeter.Step(now, world().time().deltaTime());
    if (profile->curLevel < hintLevelLimit - 1) {
        WriteText(reelHintText,
                  ReelHintText(fightMeter.holding, fightMeter.marker, fightMeter.safeBarWidth));
    }
    if (outcome == FightOutcome::Running) return false;
    phaseSucceeded = outcome == FightOutcome::Won;
    Trace("fight", {{"result", phaseSucceeded ? "won" : "lost"}});
    return true;
}
