// The two-tap hook set: the meter built for this fish, the bar's run and the taps judged.
#include <algorithm>
#include <string>

#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/world.h"
#include "fishing/fish_spot_script.h"
#include "fishing/jump_chance.h"
#include "fishing/ui_effect_color_over_time.h"
#include "fishing/ui_effect_scale_over_time.h"

// Plays the hook set as a bar that grows to the right until a first tap, then shrinks back until a
// second one. The init step computes the tuning, lays out the zones and resets the state; the run
// step judges taps and moves the bar, returning true once the outcome is in phaseSucceeded; the
// cleanup step reports it. setHookMeterPhase tells the two stages apart, and perfectCount carries
// over both. The tuning and the primed jump chance outlive these steps, because the fight reads
// them.
bool GameManagerScript::PerfectsAllowed() const {
    return TutorialStepDone(*profile, FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_CAUGHT_FIRST_FISH);
}

bool GameManagerScript::AtTopLake() const {
    return profile->fishSizeChoice == CHOOSE_FISH_TYPE_HIGHEST_LAKE ||
           (profile->fishSizeChoice == CHOOSE_FISH_TYPE_CURRENT_LAKE &&
            profile->currentLake == HighestUnlockedLakeIndex());
}

void GameManagerScript::SetHookInitStep() {
    if (debugVariables.showReelImage && profile->welcomeTutorialShown) {
        SetShown(runPieces.reelImage, true);
        ShowPressed(runPieces.reelImage, false);
        RestartEffect<UIEffectScaleOverTime>(runPieces.reelImage);
        WriteText(reelHintText, "");
        // With a limit of 10 the hint shows up to level 8; FightRunStep uses the same test before
        // it writes the text.
        if (profile->curLevel < hintLevelLimit - 1) SetShown(reelHintText, true);
    }
    const GameSettingsReply& settings = GameSettings();
    // Without settings from the server the meter plays at its plain size and speed.
    const int zonePercent = settings.hookSetWindowPercent > 0 ? settings.hookSetWindowPercent : 100;
    const int speedPercent = settings.hookSetTimePercent > 0 ? settings.hookSetTimePercent : 100;
    const FishingDifficulty& row = GetDifficultyRow(fishingDifficulty, difficultyRow);
    HookSetTuningInputs inputs;
    inputs.level = profile->curLevel;
    inputs.easierOverTime = debugVariables.gameEasierOverTime;
    inputs.lureLevel = profile->lureLevel;
    inputs.hooksetSpecialist = profile->TalentValue(talentTable, TALENT_TYPE_HOOKSET_SPECIALIST);
    inputs.masterAngler = profile->TalentValue(talentTable, TALENT_TYPE_MASTER_ANGLER);
    inputs.expertReeler = profile->TalentValue(talentTable, TALENT_TYPE_EXPERT_REELER);
    inputs.lightningReflexes = profile->TalentValue(talentTable, TALENT_TYPE_LIGHTNING_REFLEXES);
    inputs.sizeFraction = fishSizeFractionLake;
    inputs.zonePercent = zonePercent;
    inputs.barSpeedPercent = speedPercent;
    hookSetTuning = ComputeHookSetTuning(inputs, row, world().random());
    // The width needs the zone scale from the tuning just computed, and the layout below needs the
    // width, so these three calls keep their order.
    const float width =
        FirstZoneWidth(hookSetTuning.hookZoneScale, row, fishSizeFractionLake, zonePercent);
    hookSetLayout = LayoutHookZones(width, hookZoneRightEdge, secondZoneLeftEdge, world().random());
    LayHookSetPanel();
    hookBarWidth = 0.0f;
    perfectCount = 0;
    setHookMeterPhase = 0;
    phaseStartTime = world().time().time();
    // Below level 6 the player gets a full second before the bar starts, from level 6 on half a
    // second.
    phaseStartDelay = profile->curLevel >= 6 ? 0.5f : 1.0f;
    barMoving = false;
    const JumpChance jump = PrimedJumpChance(profile->totalBassCount);
    fishJumpChanceBase = jump.base;
    // This is only the starting chance: StartNextLeg raises it during the fight as legs pass
    // without a jump.
    fishJumpChance = jump.start;
    perfectAnglerAward = false;
    albinoTreasureAward = false;
    phaseSucceeded = false;
    const auto spot = targetFish.As<FishSpotScript>();
    // The track is remembered so that the cleanup step can stop the same one. A target that isn't
    // a fish spot gets the ordinary fight music.
    fightMusicTrack =
        spot && (spot->IsGiant() || spot->IsEpic()) ? AUDIO_MUSIC_FIGHT_GIANT : AUDIO_MUSIC_FIGHT;
    PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, fightMusicTrack);
}

bool GameManagerScript::SetHookRunStep() {
    const float now = world().time().time();
    // Taps during the delay are ignored, since nothing below is reached.
    if (now - phaseStartTime <= phaseStartDelay) return false;
    if (!barMoving) {
        barMoving = true;
        // The acceleration is timed from the bar's first moving frame, not from the start of the
        // delay.
        barStageStart = now;
    }
    const bool tapped = world().input().GetTouch(0).phase == engine::TouchPhase::Began;
    const bool secondStage = setHookMeterPhase == 1;
    // Set on each frame before anything is judged, so a missed tap and a bar that runs out both
    // leave the reason for the current stage.
    missReason = secondStage ? REASON_SET_HOOK_LEFT : REASON_SET_HOOK_RIGHT;
    if (tapped) {
        ShowPressed(runPieces.reelImage, true);
        const HookZone& zone = secondStage ? hookSetLayout.second : hookSetLayout.first;
        // The bar moves only further down, so the tap is judged against the width drawn on the
        // previous frame, which is the one the player saw.
        const HookTap tap = JudgeHookTap(hookBarWidth, zone, perfectHalfWidth, PerfectsAllowed());
        if (tap == HookTap::Perfect) {
            ++perfectCount;
            // The award is rolled once, on the second perfect. It has to be settled before the
            // text restarts, because OnPerfectTextShow reads it to decide on the orb icon.
            if (perfectCount == 2 && AtTopLake()) {
                const int value = profile->TalentValue(talentTable, TALENT_TYPE_PERFECT_ANGLER);
                if (value > 0) {
                    const int roll = world().random().Range(0, 100);
                    perfectAnglerAward = TalentRollWins(value, roll);
                    DebugLog("Perfect Angler talent value: " + std::to_string(value) +
                             " randVal: " + std::to_string(roll));
                }
            }
        }
        if (tap == HookTap::Perfect) {
            RestartPerfectText();
            // The first stage's perfect shakes harder than the second's.
            ShakeUnderwaterCamera(secondStage ? 0.1f : 0.2f);
        }
        // A perfect gets no bell here; OnPerfectTextShow plays its own sound for it.
        if (tap == HookTap::Hit) PlaySound(AUDIO_CLIP_SHORT_BELL);
        if (tap == HookTap::Miss) {
            phaseSucceeded = false;
            return true;
        }
        if (secondStage) {
            ShowSecondZone(false);
            RunEffect<UIEffectColorOverTime>(runPieces.hookSet.secondBar);
            phaseSucceeded = true;
            return true;
        }
        FirstStageHit();
        // The second stage speeds up from its own start. hookBarWidth is left alone, so the bar
        // runs back from where the first tap stopped it.
        barStageStart = now;
        setHookMeterPhase = 1;
        return false;
    }
    if (world().input().GetTouch(0).phase == engine::TouchPhase::Ended) {
        ShowPressed(runPieces.reelImage, false);
    }
    const float fullSpeed = hookBarBaseSpeed * hookSetTuning.hookBarSpeedScale;
    // The slower return needs all three: the second stage, no fish caught yet and the beginner
    // setting switched on.
    const bool slowDown = secondStage && profile->totalBassCount == 0 && beginnerSlowDown;
    const float speed =
        HookBarSpeed(now - barStageStart, hookSetTuning.hookBarAccelTime, fullSpeed, slowDown);
    // The cap keeps a long frame from throwing the bar across a zone. With a cap of 0.05 s and a
    // speed of 400, a half-second hitch moves it 20 units instead of 200.
    const float step = speed * std::min(world().time().deltaTime(), kMeterMaxStep);
    hookBarWidth += secondStage ? -step : step;
    // Past the frame's end or back at nothing: the bar ran out before a tap.
    const bool ranOut = hookBarWidth > hookMeterWidth || hookBarWidth <= 0.0f;
    if (ranOut) hookBarWidth = std::clamp(hookBarWidth, 0.0f, hookMeterWidth);
    runPieces.hookSet.ShowBarWidth(hookBarWidth);
    if (ranOut) phaseSucceeded = false;
    return ranOut;
}

// Needs hookSetLayout to be filled in already. It also clears what the strike left on screen, so a
// second hook set starts from the same picture as the first.
void GameManagerScript::LayHookSetPanel() {
    HookSetPanel& panel = runPieces.hookSet;
    ClearLine(runPieces.strikeLine);
    ZeroLinePoints(fishingLine.get());
    ShowUIArea(true, UI_AREA_SET_HOOK);
    ShowUIArea(false, UI_AREA_FIGHT_FISH);
    SetShown(runPieces.perfectText, false);
    SetShown(runPieces.perfectOrbIcon, false);
    SetShown(panel.firstTapMarker, false);
    panel.Lay(hookSetLayout);
    // Each zone flashes when it is hit: its flash waits from here until then.
    ShowFirstZone(true);
    SetShown(panel.firstBar, true);
    RestartEffect<UIEffectColorOverTime>(panel.firstBar, false);
    ShowSecondZone(false);
    RestartEffect<UIEffectColorOverTime>(panel.secondBar, false);
    RestartEffect<UIEffectScaleOverTime>(panel.bar);
    // Perfect marks mean nothing before the first fish: none can be scored yet.
    SetShown(panel.firstPerfect, PerfectsAllowed());
    panel.ShowBarWidth(0.0f);
}

// Must run while hookBarWidth still holds the tapped position, since the marker is placed there
// before the bar turns back.
void GameManagerScript::FirstStageHit() {
    HookSetPanel& panel = runPieces.hookSet;
    ShowFirstZone(false);
    RunEffect<UIEffectColorOverTime>(panel.firstBar);
    SetShown(panel.firstTapMarker, true);
    PlaceAtX(panel.firstTapMarker, hookBarWidth);
    ShowSecondZone(true);
    SetShown(panel.secondBar, true);
    SetShown(panel.secondPerfect, PerfectsAllowed());
}

void GameManagerScript::ShowFirstZone(bool shown) {
    runPieces.hookSet.ShowFirstZone(shown);
}

void GameManagerScript::ShowSecondZone(bool shown) {
    runPieces.hookSet.ShowSecondZone(shown);
}

void GameManagerScript::RestartPerfectText() {
    // Hidden and shown again, so its animation starts over for the second perfect.
    SetShown(runPieces.perfectText, false);
    SetShown(runPieces.perfectOrbIcon, false);
    SetShown(runPieces.perfectText, true);
}

void GameManagerScript::ShakeUnderwaterCamera(float range) {
    if (underwaterCamera) StartSequence(CameraShake(underwaterCamera, range));
}

// The wording follows perfectCount, so the count must be raised before the text is shown. With no
// perfects it leaves the text alone and plays no sound.
void GameManagerScript::OnPerfectTextShow() {
    if (perfectCount == 2) {
        WriteText(runPieces.perfectText, "DOUBLE\nPERFECT!");
        if (perfectAnglerAward) SetShown(runPieces.perfectOrbIcon, true);
    } else if (perfectCount == 1) {
        WriteText(runPieces.perfectText, "PERFECT\nHOOKSET!");
    } else {
        return;
    }
    PlaySound(AUDIO_CLIP_EXPLOSION_00);
}

void GameManagerScript::OnPerfectTextDone() {
    SetShown(runPieces.perfectText, false);
    SetShown(runPieces.perfectOrbIcon, false);
}

void GameManagerScript::SetHookCleanupStep() {
    SetShown(strikeFishModel, true);
    Trace("hookset", {{"result", phaseSucceeded ? "hooked" : "missed"},
                      {"perfects", std::to_string(perfectCount)}});
    // After a hooked fish the music plays on into the fight; only a miss stops it and reports the
    // reason set by the run step.
    if (phaseSucceeded) return;
    PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, fightMusicTrack);
    TraceMissed(missReason);
}
