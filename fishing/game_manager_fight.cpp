// The fight: hold the reel to pull the marker right, let go and the fish pulls it left.
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/world.h"
#include "fishing/fish_spot_script.h"
#include "fishing/ui_effect_scale_over_time.h"

// Runs the fight in two steps: one sets up the panel, the meter and the fish's swim, the other
// advances them each frame until the meter reports an outcome. Touches go into fightMeter, which
// decides where the marker stands and when the fight is won or lost; the panel only draws the
// result. The meter's timings are copied into the manager's own fields, and StepFightSwim steers
// the fish by them, so the setup must come before the first frame.
void GameManagerScript::FightInitStep() {
    SetShown(runPieces.fishTrail, true);
    ShowPressed(runPieces.reelImage, false);
    missReason = REASON_FIGHT_FISH;
    ShowUIArea(true, UI_AREA_FIGHT_FISH);
    RestartEffect<UIEffectScaleOverTime>(runPieces.fight.frame);
    phaseSucceeded = false;
    // Each fight counts its own jumps; a count left from the last fish would cut this one's.
    ResetFightJumps();
    FightSetupInputs inputs;
    inputs.sizeFraction = fishSizeFractionLake;
    if (profile->currentLake == 0 && HighestUnlockedLakeIndex() == 0) {
        inputs.reelPercent = inputs.letGoPercent = inputs.safeBarPercent = 1.0f;
    } else {
        // A session value of 150 becomes 1.5, and 100 gives the same plain 1.0 as the branch
        // above.
        inputs.reelPercent = static_cast<float>(session->fightReelPercent) / 100.0f;
        inputs.letGoPercent = static_cast<float>(session->fightLetGoPercent) / 100.0f;
        inputs.safeBarPercent = static_cast<float>(session->fightBarPercent) / 100.0f;
    }
    inputs.perfectCount = perfectCount;
    inputs.level = profile->curLevel;
    inputs.totalBassCount = profile->totalBassCount;
    const auto spot = targetFish.As<FishSpotScript>();
    inputs.epic = spot && spot->IsEpic();
    inputs.epicSpeedFactor = epicSpeedFactor;
    // hookSetTuning still holds what SetHookInitStep computed for this fish, so the hook set has
    // to come before the fight.
    fightMeter.Begin(inputs, GetDifficultyRow(fishingDifficulty, difficultyRow), hookSetTuning,
                     world().time().time(), world().random());
    // The fish's fight swimming times its legs and jumps on the fight's clock.
    phaseStartTime = fightMeter.phaseStartTime;
    phaseStartDelay = fightMeter.phaseStartDelay;
    fightDuration = fightMeter.fightDuration;
    runPieces.fight.Lay(fightMeter.safeBarWidth);
    runPieces.fight.ShowMarker(fightMeter.marker);
    StartFightSwim();
}

bool GameManagerScript::FightRunStep() {
    StepFightSwim();
    const float now = world().time().time();
    const engine::TouchPhase phase = world().input().GetTouch(0).phase;
    if (phase == engine::TouchPhase::Began) {
        ShowPressed(runPieces.reelImage, true);
        fightMeter.Press(now, world().random());
        PlaySound(AUDIO_CLIP_REEL);
    } else if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
        ShowPressed(runPieces.reelImage, false);
        fightMeter.Release(now, world().random());
    }
    // This frame's press or release is already in the meter, so it counts in this step.
    const FightOutcome outcome = fightMeter.Step(now, world().time().deltaTime());
    runPieces.fight.ShowMarker(fightMeter.marker);
    if (profile->curLevel < hintLevelLimit - 1) {
        WriteText(reelHintText,
                  ReelHintText(fightMeter.holding, fightMeter.marker, fightMeter.safeBarWidth));
    }
    if (outcome == FightOutcome::Running) return false;
    phaseSucceeded = outcome == FightOutcome::Won;
    // StepFightSwim has already moved the fish this frame, so the escape starts from its latest
    // position.
    if (!phaseSucceeded) SwimAwayEscapedFish();
    Trace("fight", {{"result", phaseSucceeded ? "won" : "lost"}});
    return true;
}
