// Aiming at the lake: the view's turn, the rod power, the rod target and the cast button.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/trigonometric.hpp>
#include <string>
#include <utility>

#include "core/fishing_screen_names.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/camera.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/aim_control.h"
#include "fishing/cast_fish_roll.h"
#include "fishing/fish_spot_script.h"
#include "fishing/rod_target_script.h"
#include "fishing/ui_effect_color_over_time.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "server/battle_record.h"
#include "ui/tutorial_access.h"

namespace {

// The arrow's speeds as the aiming code hands them to the rod target (its bobbing keeps its own).
constexpr float kArrowSpeedInRange = 3.0f;
constexpr float kArrowSpeedIdle = 0.75f;

// Filled anew on each call into one list kept for the thread: aiming asks every frame.
const std::vector<glm::vec3>& PositionsOf(const std::vector<engine::Handle<FishSpotScript>>& fish) {
    // The returned reference is to this one list, so the next call on the same thread overwrites
    // what an earlier caller still holds.
    thread_local std::vector<glm::vec3> positions;
    positions.clear();
    for (const auto& one : fish) {
        // A fish that is gone keeps its slot, placed absurdly far away. Skipping it would shift
        // the later entries, and the index found in this list would then name the wrong fish in
        // liveFish.
        positions.push_back(one ? one->gameObject().transform().position() : glm::vec3(1e30f));
    }
    return positions;
}

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// The direction the camera looks, flat on the water.
glm::vec3 YawDirection(const GameManagerScript::ObjectHandle& camera) {
    // A yaw of 0 looks along +z and a yaw of 90 along +x. Pitch is ignored, so tilting the camera
    // does not change the length of the result.
    const float yaw = camera ? glm::radians(camera->transform().eulerAngles().y) : 0.0f;
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

}  // namespace

// Connects the run's steps to this manager's methods. Each hook holds a handle, not a bare
// pointer, so a hook called after the manager is gone finds the handle empty and does nothing.
void GameManagerScript::WireFishingRun() {
    engine::Handle<GameManagerScript> self(this);
    const auto bind = [self](auto method) {
        return [self, method] {
            if (self) ((*self).*method)();
        };
    };
    // For steps that report whether they are finished. With the manager gone the answer is true,
    // the same value CastRunStep gives when the cast is over, so the run does not wait on a step
    // that can no longer progress.
    const auto ask = [self](auto method) {
        return [self, method] { return !self || ((*self).*method)(); };
    };
    fishingRun.fishingRun = bind(&GameManagerScript::FishingRunStep);
    fishingRun.castInit = bind(&GameManagerScript::CastInitStep);
    fishingRun.castRun = ask(&GameManagerScript::CastRunStep);
    fishingRun.strikeInit = bind(&GameManagerScript::StrikeInitStep);
    fishingRun.strikeRun = ask(&GameManagerScript::StrikeRunStep);
    fishingRun.setHookInit = bind(&GameManagerScript::SetHookInitStep);
    fishingRun.setHookRun = ask(&GameManagerScript::SetHookRunStep);
    fishingRun.setHookCleanup = bind(&GameManagerScript::SetHookCleanupStep);
    fishingRun.fightInit = bind(&GameManagerScript::FightInitStep);
    fishingRun.fightRun = ask(&GameManagerScript::FightRunStep);
    fishingRun.strikeCleanup = bind(&GameManagerScript::StrikeCleanupStep);
    fishingRun.landing = bind(&GameManagerScript::LandingStep);
    fishingRun.resetMeters = bind(&GameManagerScript::PutMetersAway);
    fishingRun.placeLureAndRig = [self] {
        if (!self) return;
        self->PutLureAtRest();
        self->PlaceCastingRig();
    };
    fishingRun.resetCastingRig = bind(&GameManagerScript::HideCastingRig);
    fishingRun.showCastingRig = bind(&GameManagerScript::ShowCastingRig);
    fishingRun.strikeFishModelMade = [self](const ObjectHandle& model) {
        if (self) self->TakeStrikeFishModel(model);
    };
    fishingRun.retrySameFish = bind(&GameManagerScript::PutFishBackOnTheHook);
    fishingRun.fightCleanup = [self] {
        // The track is read when the hook is called, not when it is wired, so a track chosen later
        // is the one named here.
        if (self) self->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, self->fightMusicTrack);
    };
    hudHooks.placeRodTarget = bind(&GameManagerScript::PlaceRodTarget);
    FindRunScenePieces();
}

// One frame of aiming. Touch comes first because it refreshes targetFish, which the prompts then
// read as fishTargeted. The back button only raises a flag here.
void GameManagerScript::FishingRunStep() {
    if (world().input().backButtonPressed()) pendingQuitPopup = true;
    AimWithTouch();
    RunAimingPrompts();
}

// The page number is cast straight from TUTORIAL_TYPE to FISHING_TUTORIAL_TYPE, so a page opened
// here must have the same value in both enumerations, or the wrong step is marked done.
void GameManagerScript::OpenAimingPage(TUTORIAL_TYPE page, PopupClosedHandler onClose) {
    StartPopup(tutorialPopup, false, page, std::move(onClose));
    // A page counts as seen the moment it opens: a crash later never shows it twice.
    MarkTutorialStepDone(*profile, static_cast<FISHING_TUTORIAL_TYPE>(page));
}

// Collects what the player has done and sees into one set of facts, lets NextAimingPrompt choose a
// single prompt from them, and carries that prompt out. It runs each aiming frame, so the cases
// must bear being repeated.
void GameManagerScript::RunAimingPrompts() {
    using Step = FISHING_TUTORIAL_TYPE;
    AimingPromptFacts facts;
    facts.now = world().time().time();
    facts.rodButtonPreDone = TutorialStepDone(*profile, Step::TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE);
    facts.rodButtonPostDone = TutorialStepDone(*profile, Step::TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST);
    facts.findAFishDone = TutorialStepDone(*profile, Step::TUTORIAL_TYPE_FIND_A_FISH);
    facts.howToCastDone = TutorialStepDone(*profile, Step::TUTORIAL_TYPE_HOW_TO_CAST);
    facts.caughtFirstFishDone = TutorialStepDone(*profile, Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH);
    facts.rodPressPromptThreshold = rodPressPromptThreshold;
    facts.fishTargeted = static_cast<bool>(targetFish);
    // The call also fills nearestFishFound, through its reference parameter.
    facts.angleToNearestFish = AngleToNearestFish(facts.nearestFishFound);
    facts.totalBassCount = profile->totalBassCount;
    facts.fishCaughtThisSession = fishCaughtThisSession;
    // Between the find-a-fish page and the casting page the rod button is switched on again every
    // frame, whatever else may have turned it off.
    if (facts.findAFishDone && !facts.howToCastDone && rodButton) {
        if (auto button = rodButton->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
    engine::Handle<GameManagerScript> self(this);
    const AimingPrompt prompt = NextAimingPrompt(facts, firstRunState);
    // The rig is put in place before the switch, so it already stands right when a page opens over
    // it.
    if (PromptPlacesCastingRig(prompt)) PlaceCastingRig();
    switch (prompt) {
        case AimingPrompt::OpenRodButtonPage:
            OpenAimingPage(TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE,
                           CloseHandler(&GameManagerScript::RodButtonPrePageClosed));
            ShowSideArea(true);
            break;
        case AimingPrompt::OpenRodPressedPage:
            SetShown(rodHint, false);
            OpenAimingPage(TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST);
            break;
        case AimingPrompt::OpenFindAFishPage:
            OpenAimingPage(TUTORIAL_TYPE_FIND_A_FISH,
                           CloseHandler(&GameManagerScript::FindAFishClosed));
            break;
        case AimingPrompt::OpenHowToCastPage:
            OpenAimingPage(TUTORIAL_TYPE_HOW_TO_CAST,
                           CloseHandler(&GameManagerScript::ShowAimHintNoText));
            break;
        case AimingPrompt::FishCameIntoView:
            SetShown(rodHint, false);
            SetShown(gestureHintText, false);
            SetShown(gestureHint, false);
            break;
        case AimingPrompt::ShowUpwardHint:
            KeepGestureHintMoving(true);
            break;
        case AimingPrompt::ShowSidewaysHint:
            KeepGestureHintMoving(false);
            break;
        case AimingPrompt::ShowPressPrompt:
            SetShown(rodHint, true);
            break;
        case AimingPrompt::HideHint:
            SetShown(gestureHint, false);
            break;
        // These two need nothing done on screen; whatever hints are showing stay as they are.
        case AimingPrompt::WatchFish:
        case AimingPrompt::None:
            break;
    }
}

// Turns the chosen touch into one of two things: a mostly upward move is a possible cast, and
// other movement turns the view. aimDrag carries the drag from frame to frame, and
// session->castInProgress stops the view turning once a cast has begun.
void GameManagerScript::AimWithTouch() {
    const engine::Input& input = world().input();
    std::vector<glm::vec2> positions;
    for (const engine::Touch& touch : input.touches()) positions.push_back(touch.position);
    float distance = 0.0f;
    // The target is refreshed before the early return below, so targetFish stays current in frames
    // without a usable touch.
    targetFish = FindTargetFish(distance);
    const int index = ChooseAimTouch(positions);
    if (index < 0) return;
    const engine::Touch touch = input.GetTouch(index);
    const glm::vec2 screen(world().screenSize());
    using Step = FISHING_TUTORIAL_TYPE;
    if (touch.phase == engine::TouchPhase::Began) {
        // While the rod button's first page waits to be answered, aiming waits too.
        const bool aimingOpen =
            !TutorialStepDone(*profile, Step::TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE) ||
            TutorialStepDone(*profile, Step::TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST);
        const bool onAControl =
            engine::EventSystem::IsScreenPointOverControl(world(), touch.position);
        if (aimingOpen && TouchStartsAimDrag(touch.position, screen, onAControl)) {
            aimDrag.start = touch.position;
            aimDrag.active = true;
            aimDrag.turnedThisDrag = false;
        }
    } else if (touch.phase == engine::TouchPhase::Ended && aimDrag.active) {
        // The end of the drag is where the heading is traced, and only if some move really turned
        // the view; a plain tap leaves no trace line.
        aimDrag.active = false;
        if (aimDrag.turnedThisDrag) TraceAim();
        aimDrag.turnedThisDrag = false;
    }
    if (touch.phase != engine::TouchPhase::Moved) return;
    // Movement since the last Moved frame, not since the finger went down, because start is
    // carried forward at the end of this method.
    aimDrag.delta = touch.position - aimDrag.start;
    if (aimDrag.active) {
        // The first sideways slide of more than 2 screen units is timed once, and the prompts get
        // that time through firstRunState. Once the find-a-fish page is done this no longer
        // applies.
        if (std::fabs(aimDrag.delta.x) > 2.0f && !firstRunState.slideTimeSet &&
            !TutorialStepDone(*profile, Step::TUTORIAL_TYPE_FIND_A_FISH)) {
            firstRunState.slideTimeSet = true;
            firstRunState.slideTime = world().time().time();
            SetShown(gestureHint, false);
            SetShown(gestureHintText, false);
        }
        // As a share of the screen, so that castSwipeThreshold means the same swipe on any
        // resolution.
        const glm::vec2 moved = touch.deltaPosition / screen;
        // The y difference keeps its sign, so only upward movement can pass. A move of (3, 40)
        // passes because 3 < 40.01; (40, 3) fails and turns the view, and so does (0, -5), because
        // 0 is not below -4.99.
        const bool upward =
            std::fabs(aimDrag.delta.x) < aimDrag.delta.y + 0.01f && std::fabs(moved.x) < 0.1f;
        if (upward) {
            if (moved.y > castSwipeThreshold &&
                TutorialStepDone(*profile, Step::TUTORIAL_TYPE_HOW_TO_CAST)) {
                if (TutorialStepDone(*profile, Step::TUTORIAL_TYPE_CAUGHT_FIRST_FISH)) {
                    // Set before the call, because ButtonPressedCast clears it again when it
                    // refuses the cast. Setting it afterwards would leave the view locked with no
                    // cast under way.
                    session->castInProgress = true;
                    ButtonPressedCast();
                } else if (targetFish && IsShown(gestureHint)) {
                    // The first fish is cast at only once the hint points up at it; the hint's
                    // screen layer goes with it.
                    session->castInProgress = true;
                    ButtonPressedCast();
                    PopScreenOffStack();
                }
            }
        } else if (!session->castInProgress) {
            const AimTurnSettings settings{aimDragForFullSpeed, aimTurnSpeed,
                                           profile->touchSensitivity, maxAimYaw};
            const float step = AimTurnStep(aimYawOffset, aimDrag.delta.x, settings);
            // The offset adds up exactly the steps applied to the camera, and AimTurnStep is given
            // it along with maxAimYaw. Turning the camera here without adding to the offset would
            // put the two out of step.
            aimYawOffset += step;
            if (step != 0.0f) aimDrag.turnedThisDrag = true;
            if (mainCamera && step != 0.0f) {
                // About the world's vertical axis, so a pitched camera turns level and does not
                // roll.
                mainCamera->transform().Rotate({0.0f, step, 0.0f}, engine::Space::World);
            }
        }
    }
    // Moving the start along makes the next delta cover one step only. Without it the turn would
    // depend on the whole distance dragged, and an upward swipe after a long sideways slide would
    // still count as sideways.
    aimDrag.start = touch.position;
}

// One line per finished slide, not per frame: where the view ended up facing.
void GameManagerScript::TraceAim() const {
    const float heading = mainCamera ? mainCamera->transform().eulerAngles().y : 0.0f;
    Trace("aim", {{"heading", OneDecimal(heading)}, {"offset", OneDecimal(aimYawOffset)}});
}

// Searches around the rod target, not the camera. The distance is filled in even when no fish is
// in range, in which case the returned handle is empty; nearest is used as an index only after
// inRange has been checked.
engine::Handle<engine::Component> GameManagerScript::FindTargetFish(float& distance) const {
    const auto& fish = liveFish;
    const glm::vec3 target = rodTarget ? rodTarget->transform().position() : glm::vec3(0.0f);
    const TargetSearch search = FindNearestFish(PositionsOf(fish), target, rodRanges);
    distance = search.distance;
    if (!search.inRange) return {};
    return fish[static_cast<std::size_t>(search.nearest)];
}

float GameManagerScript::AngleToNearestFish(bool& found) const {
    const auto& fish = liveFish;
    found = !fish.empty() && fish.front();
    if (!found || !rodTarget) return 0.0f;
    const glm::vec3 pivot = rodPivot ? rodPivot->transform().position() : glm::vec3(0.0f);
    return AngleBetweenAims(pivot, rodTarget->transform().position(),
                            fish.front()->gameObject().transform().position());
}

// Stands the rod target on the camera's heading, at the chosen range from the rod's pivot, and
// then updates everything that depends on its place. With the pivot at the origin, a yaw of 90 and
// a range of 10, it lands at x 10, z 0.
void GameManagerScript::PlaceRodTarget() {
    if (rodTarget && !rodRanges.empty()) {
        // A rod power kept from a longer list of rod ranges still names one of this list's.
        const std::size_t index =
            static_cast<std::size_t>(std::max(rodPowerIndex, 0)) % rodRanges.size();
        const glm::vec3 pivot = rodPivot ? rodPivot->transform().position() : glm::vec3(0.0f);
        glm::vec3 place = pivot + YawDirection(mainCamera) * rodRanges[index];
        // The target keeps its own height, so a pivot above the water does not lift it.
        place.y = rodTarget->transform().position().y;
        rodTarget->transform().SetPosition(place);
    }
    // ButtonPressedRod only raises this flag. The flash waits until the target has moved to the
    // new range, since flashing at the press would mark the old place.
    if (rodPressFeedback) {
        rodPressFeedback = false;
        FlashRodTargetMarker();
    }
    // Searched again because the move above may have brought another fish into range or left the
    // last one behind.
    float distance = 0.0f;
    targetFish = FindTargetFish(distance);
    if (!rodTargetScript && rodTarget) rodTargetScript = rodTarget->GetComponent<RodTargetScript>();
    if (auto script = rodTargetScript.As<RodTargetScript>()) {
        const bool inRange = static_cast<bool>(targetFish);
        script->SetArrowSpeed(inRange, inRange ? kArrowSpeedInRange : kArrowSpeedIdle);
        script->ShowShadow(!inRange);
    }
}

// Places the marker on the canvas over the rod target and restarts its grow and fade effects. It
// needs the marker, target, camera and canvas together, and returns before showing anything if one
// of them or its component is missing.
void GameManagerScript::FlashRodTargetMarker() {
    if (!rodTargetMarker)
        rodTargetMarker = FindFishingScreenObject(world(), FishingScreenName::RodTargetMarker);
    if (!rodTargetMarker || !rodTarget || !mainCamera || !canvasObject) return;
    auto rect = rodTargetMarker->GetComponent<engine::RectTransform>();
    auto canvasRect = canvasObject->GetComponent<engine::RectTransform>();
    auto camera = mainCamera->GetComponent<engine::Camera>();
    if (!rect || !canvasRect || !camera) return;
    rodTargetMarker->SetActive(true);
    rect->SetAnchoredPosition(
        WorldToCanvasPoint(*canvasRect, *camera, rodTarget->transform().position()));
    if (auto grow = rodTargetMarker->GetComponent<UIEffectScaleOverTime>()) {
        grow->SetEnabled(true);
        // The grow effect is given the handler that hides the marker, so the marker switched on
        // above is put away through this effect and not by the fade.
        grow->Reset(CloseHandler(&GameManagerScript::HideObjectOf));
    }
    if (auto fade = rodTargetMarker->GetComponent<UIEffectColorOverTime>()) {
        fade->SetEnabled(true);
        fade->Reset();
    }
}

// Moves to the next rod range and wraps around: with three ranges the index goes 0, 1, 2, 0. A
// negative index counts as 0, so the press after it gives 1. PlaceRodTarget later turns the index
// into a position.
void GameManagerScript::ButtonPressedRod() {
    if (rodButton) {
        auto button = rodButton->GetComponent<engine::Button>();
        // A press that arrives while the button is switched off changes neither the power nor the
        // press count.
        if (button && !button->interactable()) return;
    }
    if (rodRanges.empty()) return;
    rodPowerIndex = (std::max(rodPowerIndex, 0) + 1) % static_cast<int>(rodRanges.size());
    if (firstRunState.rodButtonIntroduced) {
        WriteText(rodHint, "PRESS");
        SetShown(rodHint, true);
        // Cleared before the page is closed, so the introduction is handled by one press only.
        firstRunState.rodButtonIntroduced = false;
        // The rod button's page waits for exactly this press.
        CloseTutorialIfOpen(*this);
    }
    if (TutorialStepDone(*profile, FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_PRESS_ROD_BUTTON_POST)) {
        PlaySound(AUDIO_CLIP_NEW_SELECT_2);
    } else {
        PlaySound(AUDIO_CLIP_MENU_OK);
        rodPressFeedback = true;
        // On the introducing press this replaces the PRESS written a few lines above, so the hint
        // then asks for a second press.
        WriteText(rodHint, "PRESS AGAIN");
    }
    ++firstRunState.rodPresses;
    Trace("rod_power", {{"index", std::to_string(rodPowerIndex)}});
}

// Looks at every lake instead of stopping at the first locked one, so lakes 0, 1 and 4 unlocked
// give 4. With no profile, or no lake unlocked, the answer is 0.
int GameManagerScript::HighestUnlockedLakeIndex() const {
    if (!profile) return 0;
    int highest = 0;
    for (int i = 0; i < PlayerProfile::kLakeCount; ++i) {
        if (profile->lakeUnlocked[static_cast<std::size_t>(i)] == 1) highest = i;
    }
    return highest;
}

// Starts a cast if casts remain or hearts are infinite, and the game is in the fishing run state.
// It settles which fish is being cast at and rolls its type and size before the lure flies;
// CastRunStep later decides between strike and miss.
void GameManagerScript::ButtonPressedCast() {
    if (!session || !profile) return;
    if ((profile->GetCastsRemaining() < 1 && !profile->infiniteHearts) ||
        gameState != GAME_STATE_FISHING_RUN) {
        StartPopup(outOfCastsPopup, true, -1);
        // Gives the view back to the player: AimWithTouch does not turn it while this is set.
        session->castInProgress = false;
        return;
    }
    // Cleared first so that a target from the previous cast cannot make this one count as a
    // strike.
    castHadTarget = false;
    PushScreenOntoStack();
    RemoveHintTexts();
    PlaySound(AUDIO_CLIP_CAST_LINE);
    float distance = 0.0f;
    targetFish = FindTargetFish(distance);
    if (targetFish) {
        castHadTarget = true;
        const auto spot = targetFish.As<FishSpotScript>();
        currentFishSize = spot ? spot->GetSizeInOunces() : 0;
        // A fish hooked from a cast made while the battle runs counts for the battle.
        castDuringBattle =
            currentBattle && session && currentBattle->IsRunning(session->GetClock());
        CastFishContext context;
        context.ounces = currentFishSize;
        // The fish can be sized for the best lake the player has unlocked while fishing elsewhere:
        // on lake 1 with lake 4 unlocked, that choice gives sizeLake 4 and currentLake 1.
        context.sizeLake = profile->fishSizeChoice == CHOOSE_FISH_TYPE_HIGHEST_LAKE
                               ? HighestUnlockedLakeIndex()
                               : profile->currentLake;
        context.currentLake = profile->currentLake;
        context.firstFishCaught =
            TutorialStepDone(*profile, FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_CAUGHT_FIRST_FISH);
        context.totalBassCount = profile->totalBassCount;
        const CastFishRoll roll = RollCastFish(context, lakeDefinitions, world().random());
        currentFishType = roll.type;
        fishSizeFractionAll = roll.fractionAll;
        fishSizeFractionLake = roll.fractionLake;
        albinoFish = roll.albino;
        DebugLog(std::string("currentFishType: ") + FishTypeName(currentFishType));
    }
    Trace("cast",
          {{"target", castHadTarget ? "1" : "0"}, {"power", std::to_string(rodPowerIndex)}});
    // Leaving the fishing run state also makes a second call fail the check at the top, so one
    // swipe cannot start two casts.
    gameState = GAME_STATE_FISHING_CLEANUP;
}

// Restarts the hand hint from its home place with the upward movement, which is effect 2 in
// KeepGestureHintMoving, and without its text. It has the form of a popup's close handler; the
// popup itself is not used.
void GameManagerScript::ShowAimHintNoText(engine::Transform& /*popup*/) {
    if (gestureHint) {
        gestureHint->SetActive(true);
        gestureHint->transform().SetLocalPosition(gestureHintHome);
    }
    SetShown(gestureHintText, false);
    if (gestureHintMoveEffect1) gestureHintMoveEffect1->SetEnabled(false);
    if (gestureHintMoveEffect2) gestureHintMoveEffect2->SetEnabled(true);
}

void GameManagerScript::KeepGestureHintMoving(bool upward) {
    // The prompts ask every frame: a hint already moving the asked way is left alone, since
    // putting it back home each frame would freeze its movement.
    const auto& wanted = upward ? gestureHintMoveEffect2 : gestureHintMoveEffect1;
    const auto& other = upward ? gestureHintMoveEffect1 : gestureHintMoveEffect2;
    // With no effect to run, a visible hint counts as moving, so it is not reset every frame.
    const bool moving = IsShown(gestureHint) && (!wanted || wanted->enabled());
    if (!moving && gestureHint) {
        gestureHint->SetActive(true);
        gestureHint->transform().SetLocalPosition(gestureHintHome);
    }
    if (wanted) wanted->SetEnabled(true);
    // Both effects belong to the same hint, so the other one is switched off to leave a single
    // direction.
    if (other) other->SetEnabled(false);
}

// Destroys the texts instead of hiding them. Later casts look them up again, find nothing and pass
// over them.
void GameManagerScript::RemoveHintTexts() {
    for (FishingScreenName name :
         {FishingScreenName::AimHintText1, FishingScreenName::AimHintText2}) {
        if (auto text = FindFishingScreenObject(world(), name)) world().Destroy(text);
    }
}
