// The game-state machine: one attempt from the idle lake through cast, strike, hook set and fight.
#include <string>
#include <utility>

#include "core/fishing_screen_names.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/game_state_machine.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/camera_script.h"

namespace {

using Step = FISHING_TUTORIAL_TYPE;

// Shared by the cast and by the retry after a failed upload, so that both ask for the same thing.
void RequestPlainStatsUpload(SessionRecord& session) {
    session.RequestStatsUpload(false, false, false, false);
}

// The rest pose is local, so it is relative to the camera's parent. It is applied at the start of
// each round and again after a missed cast.
void PutCameraAtRest(const GameManagerScript::ObjectHandle& camera, const SessionRecord& session) {
    if (!camera) return;
    camera->transform().SetLocalPosition(session.cameraRestPosition);
    camera->transform().SetLocalRotation(session.cameraRestRotation);
}

}  // namespace

// Runs one state per call. The switch looks at the argument while the next state is written to
// gameState, so a change made here takes effect on a later call. Session and profile are tested
// once at this point, and the state methods use them without testing again; calling one of those
// from elsewhere needs the same guarantee.
void GameManagerScript::RunStateMachine(GAME_STATE state) {
    if (!session || !profile) return;
    // A state written between frames (the cast button, the level-up popup's close) is reported
    // before it runs, so the trace shows every state the machine passes through.
    TraceGameStateChange();
    switch (state) {
        case GAME_STATE_FISHING_INIT:
            FishingInitState();
            break;
        case GAME_STATE_FISHING_RUN:
            // Only the cast button leaves this state.
            CheckLakeAndSpotChange();
            RunHook(fishingRun.fishingRun);
            break;
        case GAME_STATE_FISHING_CLEANUP:
            FishingCleanupState();
            break;
        case GAME_STATE_CAST_INIT:
            // The phases share a pattern: an init state runs its hook once and moves on, a run
            // state repeats its hook until that reports the end, and a cleanup state decides where
            // the attempt goes next.
            RunHook(fishingRun.castInit);
            gameState = GAME_STATE_CAST_RUN;
            break;
        case GAME_STATE_CAST_RUN:
            CastRunState();
            break;
        case GAME_STATE_CAST_CLEANUP:
            // Nothing leads here: a landed cast goes to the strike or to the missed cast.
            break;
        case GAME_STATE_CAST_MISSED_INIT:
            // Misses in a row are also counted for a failed hook set and for a lost fight after
            // the first catch. A landed fish sets the count back to zero.
            ++consecutiveMisses;
            gameState = GAME_STATE_CAST_MISSED_RUN;
            break;
        case GAME_STATE_CAST_MISSED_RUN:
            CastMissedRunState();
            break;
        case GAME_STATE_CAST_MISSED_CLEANUP:
            CastMissedCleanupState();
            break;
        case GAME_STATE_STRIKE_INIT:
            RunHook(fishingRun.strikeInit);
            gameState = GAME_STATE_STRIKE_RUN;
            break;
        case GAME_STATE_STRIKE_RUN:
            if (HookSaysOver(fishingRun.strikeRun)) gameState = GAME_STATE_STRIKE_CLEANUP;
            break;
        case GAME_STATE_STRIKE_CLEANUP:
            StrikeCleanupState();
            break;
        case GAME_STATE_SET_HOOK_INIT:
            RunHook(fishingRun.setHookInit);
            gameState = GAME_STATE_SET_HOOK_RUN;
            break;
        case GAME_STATE_SET_HOOK_RUN:
            if (HookSaysOver(fishingRun.setHookRun)) gameState = GAME_STATE_SET_HOOK_CLEANUP;
            break;
        case GAME_STATE_SET_HOOK_CLEANUP:
            SetHookCleanupState();
            break;
        case GAME_STATE_FIGHT_FISH_INIT:
            RunHook(fishingRun.fightInit);
            gameState = GAME_STATE_FIGHT_FISH_RUN;
            break;
        case GAME_STATE_FIGHT_FISH_RUN:
            if (HookSaysOver(fishingRun.fightRun)) gameState = GAME_STATE_FIGHT_FISH_CLEANUP;
            break;
        case GAME_STATE_FIGHT_FISH_CLEANUP:
            FightFishCleanupState();
            break;
        case MAX_NUM_GAME_STATES:
            break;
    }
    // Reports the state this call has just chosen. If nothing changed, TraceGameStateChange drops
    // the repeat.
    TraceGameStateChange();
}

void GameManagerScript::TraceGameStateChange() {
    if (gameState == tracedGameState_) return;
    tracedGameState_ = gameState;
    Trace("game_state", {{"state", GameStateName(gameState)}});
}

// Brings the whole screen back to the idle lake, whichever way the last attempt ended, and clears
// its result so that nothing carries over into the next cast.
void GameManagerScript::FishingInitState() {
    session->castInProgress = false;
    ShowAboveWaterView();
    ShowUIArea(true, UI_AREA_MAIN_GAME);
    RunHook(fishingRun.resetMeters);
    phaseSucceeded = false;
    // Resumes the theme that FishingCleanupState paused when the player cast. If the music option
    // is off, PlayMusic keeps it paused.
    PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
    SetShown(underwaterRoot, false);
    HideCurrentUnderwaterLandscape();
    // A finished level's experience is taken once; while its level-up waits for the popup, the
    // remainder is not tested again.
    CheckForLevelUp();
    // Drawn after the level-up check, so the bar shows the experience and level that the check
    // left behind.
    UpdateExperienceBar();
    MoveSpotAnchorToSpot();
    // The spot anchor has already been moved when this hook places the lure and rig.
    RunHook(fishingRun.placeLureAndRig);
    PutCameraAtRest(mainCamera, *session);
    missReason = REASON_NONE;
    // Casts are free until the first fish is landed.
    if (!profile->welcomeTutorialShown) profile->SetCastsRemaining(profile->MaxCasts());
    albinoFish = 0;
    // A queued battle button is handed on only here, so a request made during an attempt waits
    // until the player is back at the lake.
    if (battleButtonQueued) {
        battleButtonQueued = false;
        battleButtonPending = true;
    }
    gameState = GAME_STATE_FISHING_RUN;
}

// Fits the bar to the width of its frame, read afresh each time, and keeps the bar's own height.
// If one of the objects or its rectangle is missing, nothing is drawn.
void GameManagerScript::UpdateExperienceBar() {
    if (!experienceBar || !experienceBarFrame) return;
    auto bar = experienceBar->GetComponent<engine::RectTransform>();
    auto frame = experienceBarFrame->GetComponent<engine::RectTransform>();
    if (!bar || !frame) return;
    const float width = ExperienceBarWidth(profile->experienceThisLevel,
                                           GetExperienceNeeded(experienceTable, profile->curLevel),
                                           frame->size().x);
    const glm::vec2 size = bar->size();
    // The size is written only when the width differs, which spares the layout a needless change.
    if (size.x != width) bar->SetSize({width, size.y});
}

// Read from the server's settings at each cast, so a reply that arrives later still counts.
// Without a server the value comes from the empty reply in GameSettings.
int GameManagerScript::FreeCastCatches() const {
    return GameSettings().setting38;
}

// Runs once, when the player casts: puts the lake screen away, pays for the cast, reports it to
// the server and hands over to the casting rig.
void GameManagerScript::FishingCleanupState() {
    SetShown(gestureHint, false);
    ShowUIArea(false, UI_AREA_MAIN_GAME);
    // With the hearts full, the refill clock starts with the cast that takes the first one.
    if (profile->GetCastsRemaining() == profile->MaxCasts()) {
        // This has to come before the heart is taken, because afterwards the count no longer
        // equals the maximum. With 5 of 5 hearts the time is stored and the count drops to 4; the
        // next cast, at 4, leaves the time alone. A free cast at full hearts stores it too, and
        // the following one simply stores it anew.
        profile->SetHeartsLostStartTime(session->serverTimeNow);
    }
    if (!CastIsFree(FreeCastCatches(), profile->totalBassCount)) {
        profile->SetCastsRemaining(profile->GetCastsRemaining() - 1);
    }
    PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    // A new player's cast is uploaded as plain statistics even with no fish in range, so it never
    // counts as a miss. After that, a cast without a target is reported as a miss, and one with a
    // target ends the run of such misses.
    if (!profile->welcomeTutorialShown) {
        RequestPlainStatsUpload(*session);
    } else if (!targetFish) {
        missReason = REASON_CAST;
        ++RunningMissCountCast;
        session->RequestMissFishUpload();
    } else {
        RunningMissCountCast = 0;
        RequestPlainStatsUpload(*session);
    }
    RunHook(fishingRun.showCastingRig);
    gameState = GAME_STATE_CAST_INIT;
}

// Stays in this state until the cast hook reports the end. A strike needs both a target at the
// cast and a fish still there at the landing, so one of the two alone leads to the missed cast.
void GameManagerScript::CastRunState() {
    if (!HookSaysOver(fishingRun.castRun)) return;
    session->castInProgress = true;
    // The fish may have swum out of range while the lure flew.
    gameState = castHadTarget && targetFish ? GAME_STATE_STRIKE_INIT : GAME_STATE_CAST_MISSED_INIT;
}

// Opens the results for a cast that hooked nothing. The state moves on at once rather than from
// the popup's close; the close handler only restores the camera.
void GameManagerScript::CastMissedRunState() {
    phaseSucceeded = false;
    PopScreenOffStack();
    engine::Handle<GameManagerScript> self(this);
    OpenHookSetResults([self](engine::Transform& popup) {
        if (self) self->RestoreCameraPosition(popup);
    });
    gameState = GAME_STATE_CAST_MISSED_CLEANUP;
}

void GameManagerScript::CastMissedCleanupState() {
    PutCameraAtRest(mainCamera, *session);
    FishingInitStateResets();
    gameState = GAME_STATE_FISHING_INIT;
}

// While the upload is outstanding the state does not change, so this method and its cleanup hook
// run again on each call. The hook must therefore bear being repeated.
void GameManagerScript::StrikeCleanupState() {
    RunHook(fishingRun.strikeCleanup);
    // The hook set starts only once the server has this cast. A failed upload is asked for again
    // and the player waits as long as it takes.
    if (session->statsUploadResult == 1) {
        SetShown(uploadWaitIndicator, false);
        gameState = GAME_STATE_SET_HOOK_INIT;
        return;
    }
    // Only a result of -1 asks for a new upload. Any other value except 1 is just waited for, with
    // the indicator showing.
    if (session->statsUploadResult == -1) RequestPlainStatsUpload(*session);
    SetShown(uploadWaitIndicator, true);
}

// A hook that held leads to the fight. A lost one counts as a miss even for a beginner, and then
// either repeats with the same fish or ends the attempt.
void GameManagerScript::SetHookCleanupState() {
    RunHook(fishingRun.setHookCleanup);
    if (phaseSucceeded) {
        gameState = GAME_STATE_FIGHT_FISH_INIT;
        return;
    }
    ++consecutiveMisses;
    if (!TutorialStepDone(*profile, Step::TUTORIAL_TYPE_FIGHT_FISH_METER) ||
        !TutorialStepDone(*profile, Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH)) {
        // A beginner gets the same fish again.
        StartPopup(tutorialPopup, false,
                   missReason == REASON_SET_HOOK_LEFT ? TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_2
                                                      : TUTORIAL_TYPE_TRY_AGAIN_SET_HOOK_1);
        // The retry goes back to the hook set, not to the cast. Hearts are taken only in
        // FishingCleanupState, so it costs none.
        RunHook(fishingRun.retrySameFish);
        gameState = GAME_STATE_SET_HOOK_INIT;
        return;
    }
    OpenHookSetResults(ResetScenesAfterResults());
    PopScreenOffStack();
    // These resets run now and once more when the results popup closes. The second run destroys
    // the first one's strike fish before making its own, so there are never two.
    FishingInitStateResets();
    gameState = GAME_STATE_FISHING_INIT;
}

void GameManagerScript::FightFishCleanupState() {
    RunHook(fishingRun.fightCleanup);
    // The return comes before the counting below, so consecutiveMisses stays as it was. A failed
    // hook set differs here: it is counted first.
    if (!phaseSucceeded && !TutorialStepDone(*profile, Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH)) {
        // Before the first catch a lost fight is no miss: the same fish again, from the hook set.
        StartPopup(tutorialPopup, false, TUTORIAL_TYPE_TRY_AGAIN_FIGHT_FISH);
        RunHook(fishingRun.retrySameFish);
        gameState = GAME_STATE_SET_HOOK_INIT;
        return;
    }
    if (phaseSucceeded) {
        consecutiveMisses = 0;
    } else {
        ++consecutiveMisses;
    }
    // Runs after a won and a lost fight alike, so the hook has to tell the two apart itself.
    RunHook(fishingRun.landing);
    // The first fish ends the fishing tutorial; the results page marks the welcome as shown.
    if (phaseSucceeded && !profile->welcomeTutorialShown) {
        MarkTutorialStepDone(*profile, Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH);
        RespawnFish(true);
    }
    // Unlike a failed hook set, a finished fight leaves the scene resets entirely to the popup's
    // close.
    OpenHookSetResults(ResetScenesAfterResults());
    PopScreenOffStack();
    gameState = GAME_STATE_FISHING_INIT;
}

// The missed cast, the failed hook set and the finished fight all open the results here and differ
// only in what happens on closing.
void GameManagerScript::OpenHookSetResults(PopupClosedHandler onClose) {
    StartPopup(hookSetResultsPopup, false, -1, std::move(onClose));
}

// Builds the close handler for a hook set or fight. It holds a handle because the popup may close
// after the manager is gone, and it looks up the underwater camera at closing time, not when the
// handler is made.
PopupClosedHandler GameManagerScript::ResetScenesAfterResults() {
    engine::Handle<GameManagerScript> self(this);
    return [self](engine::Transform& /*popup*/) {
        if (!self) return;
        self->FishingInitStateResets();
        if (auto camera = self->GetUnderwaterCameraScript()) camera->StopUnderwaterWaveMove();
    };
}

// Returns the scene to the lake and prepares a new strike fish. It also runs from a popup's close,
// outside the state machine's checks, which is why the profile is tested again below.
void GameManagerScript::FishingInitStateResets() {
    ShowCurrentLandscape();
    HideJumpCameras();
    RunHook(fishingRun.resetCastingRig);
    if (strikeFishModel) world().Destroy(strikeFishModel);
    // Emptied before the choice, so that an early return leaves no handle to the destroyed model.
    strikeFishModel.reset();
    const int index =
        ChooseStrikeFishModel(profile ? profile->totalBassCount : 0,
                              static_cast<int>(strikeFishModelTemplates.size()), world().random());
    // A negative index means that there is no model to show; the strike fish then stays empty.
    if (index < 0) return;
    strikeFishModel = world().Instantiate(strikeFishModelTemplates[static_cast<std::size_t>(index)],
                                          strikeFishModelParent);
    if (strikeFishModel) RunHook(fishingRun.strikeFishModelMade, strikeFishModel);
}

// Removes the whole object that the transform belongs to, not just the transform.
void GameManagerScript::DestroyObjectOf(engine::Transform& target) {
    world().Destroy(&target.gameObject());
}

// Fills only references that are still empty, so those set in the scene are kept.
// PrepareHudAndAreas calls this at scene start.
void GameManagerScript::FindFishingRunReferences() {
    using enum FishingScreenName;
    if (!uploadWaitIndicator)
        uploadWaitIndicator = FindFishingScreenObject(world(), UploadWaitIndicator);
    if (!strikeFishModelParent) {
        strikeFishModelParent = FindFishingScreenObject(world(), StrikeFishModelParent);
    }
    if (!hookSetResultsPopup)
        hookSetResultsPopup = FindFishingScreenObject(world(), HookSetResultsPopup);
    FindRunScenePieces();
}

// Callers can read settings without testing for a server: the fallback is a default reply that
// lives as long as the program. Otherwise the reference points into mainServer and should not be
// kept beyond it.
const GameSettingsReply& GameManagerScript::GameSettings() const {
    static const GameSettingsReply kNoSettings{};
    return mainServer ? mainServer->messageGameSettings : kNoSettings;
}
