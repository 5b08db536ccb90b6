/*
 * Runs one timed bobber round as a state machine that Update steps while the popup is open.
 * Messages from animations, the tutorial and the buttons do no heavy work: they move `state` or
 * set `closeRequested`, and a later Update acts on that. PopupInitialize resets the round and
 * places the field before the welcome ends. The states owned here start the play, watch clock and
 * taps, wait for the last bobbers, add up the winnings and slide in the results; the other steps
 * go to the base class through kTimedStates. Closing passes through the end of Update into
 * PopupCleanup, which removes the field.
 */
#include "ui/popup_bobbing_bobber_bonus_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "engine/camera.h"
#include "engine/hidden_string.h"
#include "engine/physics.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/input_script.h"
#include "ui/popup_target_time_bonus_script.h"

PopupBobbingBobberBonusScript::PopupBobbingBobberBonusScript()
    : BonusRoundPopupScript(BonusRoundType::TYPE_BOBBIN_BOBBER) {
    // Callers find these handlers by the message string, so a renamed string cuts the link without
    // a compile error.
    RegisterMessage("WelcomeAnimationComplete", [this] { WelcomeAnimationComplete(); });
    RegisterMessage("BobbingBobberBonusTutorialComplete",
                    [this] { BobbingBobberBonusTutorialComplete(); });
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    // The recap's exit shares the OK handler, so both obey the same state check and close the
    // popup once.
    RegisterMessage("ButtonPressedExitRecap", [this] { ButtonPressedOk(); });
    RegisterTimedRoundSounds();
}

void PopupBobbingBobberBonusScript::Start() {
    BonusRoundPopupScript::Start();
    ShowObject(welcomePanel, false);
    ShowObject(playHud, false);
}

// The base class goes first, then everything a former round may have left behind is put back:
// texts, panels, flags and state. The field comes last because its failure sets closeRequested,
// which the reset above would otherwise wipe out.
void PopupBobbingBobberBonusScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    ShowObject(welcomePanel, true);
    ShowObject(playHud, false);
    if (gameOverText) gameOverText->gameObject().SetActive(false);
    if (countdownText) countdownText->gameObject().SetActive(false);
    // The 30 seconds stand in when there is no game manager to read the debug value from.
    PrepareClock(ClockedRoundSeconds(GameManagerScript::IsProductionBuild(),
                                     gameManager ? gameManager->debugVariables.bobberBonusSeconds
                                                 : 30));
    anyBobberActive = false;
    touchHandled = false;
    ShowObject(resultsPanel, false);
    if (exitButton) exitButton->gameObject().SetActive(false);
    if (savingIndicator) savingIndicator->gameObject().SetActive(false);
    SetText(coinsResultText, "0");
    SetText(orbsResultText, "0");
    closeRequested = false;
    state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
    // The field stands from the opening on: its bobbers bob through the welcome.
    if (PlaceField()) {
        OpenRound();
    } else {
        // Nothing to play with: the popup closes at its next step.
        closeRequested = true;
    }
    PopupInitializePost(launch);
}

// Fills two lists in step: bobberObjects, used to test visibility and to destroy, and bobbers,
// used to call the scripts. On failure both lists and the field handle are empty again.
bool PopupBobbingBobberBonusScript::PlaceField() {
    bobberObjects.clear();
    bobbers.clear();
    const engine::Handle<engine::Transform> spot =
        gameManager ? gameManager->CurrentSpotMarker() : engine::Handle<engine::Transform>();
    // A set `spot` can come only from gameManager, which is why gameManager is used here without a
    // test of its own.
    if (spot && gameManager->worldRoot && world().resources().HasTemplate(bobberFieldTemplate)) {
        bobberFieldInstance = world().Instantiate(bobberFieldTemplate, gameManager->worldRoot);
    }
    if (bobberFieldInstance) {
        // Just the camera's turn about the vertical axis is taken. Its downward tilt would
        // otherwise tip the whole field out of the level.
        const float yaw = gameManager->mainCamera
                              ? gameManager->mainCamera->transform().eulerAngles().y
                              : 0.0f;
        bobberFieldInstance->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        bobberFieldInstance->transform().SetPosition(spot->position());
        for (const auto& bobber :
             bobberFieldInstance->GetComponentsInChildren<BouncingBobberScript>(true)) {
            // A bobber without the tag stays out of both lists, so it is never activated, counted
            // as left or added to the totals.
            if (!bobber || !bobber->gameObject().CompareTag(kBobberTag)) continue;
            bobberObjects.push_back(bobber->gameObject().handle());
            bobbers.push_back(bobber);
        }
    }
    if (!bobbers.empty()) return true;
    GameManagerScript::DebugLog(
        engine::HiddenString("Bobbing bobbers: no field, spot or bobber to play with").Reveal());
    // The field may have been created and yet hold no tagged bobber; it is removed here so that it
    // does not stay behind in the world.
    DestroyField();
    return false;
}

// Can be called again with nothing left to do, as the lists are emptied and the handle is reset.
// That happens when PlaceField fails and PopupCleanup follows.
void PopupBobbingBobberBonusScript::DestroyField() {
    for (const auto& object : bobberObjects) {
        if (object) world().Destroy(object);
    }
    bobberObjects.clear();
    bobbers.clear();
    if (bobberFieldInstance) world().Destroy(bobberFieldInstance);
    bobberFieldInstance = {};
}

// Both welcome states are accepted, since the message may arrive before the step from INIT to RUN
// has been made. Once the round has moved on, a late or repeated message changes nothing and
// cannot bring the tutorial back.
void PopupBobbingBobberBonusScript::WelcomeAnimationComplete() {
    if (isOpen && (state == STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT ||
                   state == STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN)) {
        state = STATE_TUTORIAL_INIT;
    }
}

void PopupBobbingBobberBonusScript::BobbingBobberBonusTutorialComplete() {
    if (isOpen && state == STATE_TUTORIAL_RUN) state = STATE_READY_SET_GO_INIT;
}

// SlideResultsIn must have been started from STATE_RESULTS_INIT for this to count; in other states
// the message is ignored.
void PopupBobbingBobberBonusScript::ResultsSlideoutComplete() {
    if (state == STATE_RESULTS_RUN) state = STATE_RESULTS_CLEANUP;
}

// Leaving is possible only in STATE_WAIT_FOR_SAVE and, if the scene has an exit button, while that
// button is shown. The press just leaves a request; Update does the closing.
void PopupBobbingBobberBonusScript::ButtonPressedOk() {
    if (!isOpen || state != STATE_WAIT_FOR_SAVE) return;
    if (exitButton && !exitButton->gameObject().activeSelf()) return;
    PlayClickSound();
    closeRequested = true;
}

// Answers an empty handle when the template is missing or could not be instantiated, so the caller
// has to test it. Without a rect, canvas or camera the pop-up is still returned, but at the place
// its template gives it.
engine::Handle<engine::SceneObject> PopupBobbingBobberBonusScript::ShowFishScore(
    float x, float y, float z, int prizeType, int amount) {
    if (!world().resources().HasTemplate(scorePopupTemplate)) return {};
    const engine::Handle<engine::SceneObject> score =
        world().Instantiate(scorePopupTemplate, &gameObject());
    if (!score) return {};
    const auto rect = score->GetComponent<engine::RectTransform>();
    const auto canvas = gameManager && gameManager->canvasObject
                            ? gameManager->canvasObject->GetComponent<engine::RectTransform>()
                            : engine::Handle<engine::RectTransform>();
    const auto camera = gameManager && gameManager->mainCamera
                            ? gameManager->mainCamera->GetComponent<engine::Camera>()
                            : engine::Handle<engine::Camera>();
    if (rect && canvas && camera) {
        rect->SetAnchoredPosition(
            GameManagerScript::WorldToCanvasPosition(*canvas, *camera, {x, y, z}));
    }
    // An amount of 25 in coins gives the coin image and "+25". A prize type other than gems or
    // coins leaves the image name empty.
    std::string image;
    if (prizeType == BouncingBobberScript::PRIZE_TYPE_GEMS) {
        image = engine::HiddenString("OrbImage").Reveal();
    } else if (prizeType == BouncingBobberScript::PRIZE_TYPE_COINS) {
        image = engine::HiddenString("CoinImage").Reveal();
    }
    DressScorePopup(*score, image, "+" + std::to_string(amount), {1.0f, 1.0f, 1.0f, 1.0f});
    return score;
}

// True means that a bobber lay under the point and was told of the press, not that the press won
// anything.
bool PopupBobbingBobberBonusScript::PressAt(glm::vec2 screenPoint) {
    const auto camera = gameManager && gameManager->mainCamera
                            ? gameManager->mainCamera->GetComponent<engine::Camera>()
                            : engine::Handle<engine::Camera>();
    if (!camera) return false;
    const auto hit = NearestTaggedHit(
        engine::Physics::RaycastAll(world(), camera->ScreenPointToRay(screenPoint), kTouchReach),
        kBobberColliderTag);
    if (!hit || !hit->gameObject) return false;
    // The tagged collider may sit on a child of the bobber, so the script is looked for up the
    // parents.
    const auto bobber = hit->gameObject->GetComponentInParent<BouncingBobberScript>();
    if (!bobber) return false;
    bobber->BobberPressed();
    return true;
}

// touchHandled is set by the first step that sees a touch and cleared when no finger is down. A
// finger held for ten steps thus presses once, and a second finger put down meanwhile presses
// nothing.
void PopupBobbingBobberBonusScript::HandleTouch() {
    const engine::Handle<InputScript> input = gameManager ? gameManager->GetInput() : nullptr;
    if (!input || input->GetTouchCount() == 0) {
        touchHandled = false;
        return;
    }
    // A held touch presses once.
    if (touchHandled) return;
    touchHandled = true;
    glm::vec2 at{0.0f};
    input->GetTouchPosition(0, at);
    PressAt(at);
}

// A bobber counts as gone when its handle is empty or when it, or a parent, is switched off.
bool PopupBobbingBobberBonusScript::AnyBobberShown() const {
    for (const auto& object : bobberObjects) {
        if (object && object->activeInHierarchy()) return true;
    }
    return false;
}

// The round's own names for the steps every timed round takes alike.
constexpr BonusRoundPopupScript::TimedRoundStates kTimedStates{
    PopupBobbingBobberBonusScript::STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT,
    PopupBobbingBobberBonusScript::STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN,
    PopupBobbingBobberBonusScript::STATE_TUTORIAL_INIT,
    PopupBobbingBobberBonusScript::STATE_TUTORIAL_RUN,
    PopupBobbingBobberBonusScript::STATE_READY_SET_GO_INIT,
    PopupBobbingBobberBonusScript::STATE_READY_SET_GO_RUN,
    PopupBobbingBobberBonusScript::STATE_READY_SET_GO_CLEANUP,
    PopupBobbingBobberBonusScript::STATE_BONUS_INIT,
    PopupBobbingBobberBonusScript::STATE_RESULTS_CLEANUP,
    PopupBobbingBobberBonusScript::STATE_WAIT_FOR_SAVE};

// A state set by one of the cases here is first acted on in the next Update.
void PopupBobbingBobberBonusScript::Update() {
    if (isOpen) {
        const float now = Now();
        switch (state) {
            case STATE_BONUS_INIT:
                ShowObject(playHud, true);
                // The clock starts here, after the countdown states, so the countdown takes
                // nothing from the playing time.
                StartClock();
                if (gameManager) {
                    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_BONUS_ROUND);
                }
                // HandleTouch does not run before this state, so the flag could be stale. Cleared,
                // it lets a finger already down count as a press in the first step of play.
                touchHandled = false;
                for (const auto& bobber : bobbers) {
                    if (bobber) bobber->Activate();
                }
                state = STATE_BONUS_RUN;
                break;
            case STATE_BONUS_RUN: {
                const float remaining = ClockStep();
                // Taps are handled before the time is tested, so a tap in the very step in which
                // the clock runs out still counts.
                HandleTouch();
                if (remaining <= 0.0f) {
                    state = STATE_BONUS_CLEANUP;
                } else {
                    // Kept in a member because STATE_BONUS_CLEANUP picks the end words by it. When
                    // time runs out it is not refreshed and holds the answer of the step before.
                    anyBobberActive = AnyBobberShown();
                    if (!anyBobberActive) state = STATE_BONUS_CLEANUP;
                }
                break;
            }
            case STATE_BONUS_CLEANUP:
                if (gameManager) {
                    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND);
                }
                if (gameOverText) {
                    gameOverText->SetText(anyBobberActive
                                              ? engine::HiddenString("TIME'S UP!").Reveal()
                                              : engine::HiddenString("ALL BOBBERS GONE!").Reveal());
                    gameOverText->gameObject().SetActive(true);
                }
                if (roundAnimation && roundAnimation->HasState(kGameOverState)) {
                    roundAnimation->Play(kGameOverState);
                }
                for (const auto& bobber : bobbers) {
                    if (bobber) bobber->DeactivateWhenPossible();
                }
                // Game time rather than the server's clock, which stands still while offline.
                gameOverTime = now;
                state = STATE_BONUS_WAITING_FOR_BOBBERS_TO_DEACTIVATE;
                break;
            case STATE_BONUS_WAITING_FOR_BOBBERS_TO_DEACTIVATE: {
                bool finishing = false;
                // While a bobber is still active the wait starts anew, so its catch can settle
                // before the totals are read. If the last one is active at 41.0, the results
                // follow from 43.0 on.
                for (const auto& bobber : bobbers) {
                    if (bobber && bobber->stillActive) finishing = true;
                }
                if (finishing) {
                    gameOverTime = now;
                } else if (now - gameOverTime >= kGameOverSeconds) {
                    // The sums start from zero and are taken from the bobbers themselves: 50
                    // coins, 25 coins and 1 orb from three of them show as 75 and 1.
                    coinsWon = orbsWon = 0;
                    for (const auto& bobber : bobbers) {
                        if (!bobber) continue;
                        int coins = 0;
                        int orbs = 0;
                        bobber->GetCoinAndGemTotals(coins, orbs);
                        coinsWon += coins;
                        orbsWon += orbs;
                    }
                    SetText(coinsResultText, std::to_string(coinsWon));
                    SetText(orbsResultText, std::to_string(orbsWon));
                    FinishRound();
                    state = STATE_RESULTS_INIT;
                }
                break;
            }
            case STATE_RESULTS_INIT:
                if (gameOverText) gameOverText->gameObject().SetActive(false);
                ShowObject(playHud, false);
                ShowObject(resultsPanel, true);
                // Set before the slide starts, because ResultsSlideoutComplete is heeded only in
                // this state.
                state = STATE_RESULTS_RUN;
                SlideResultsIn();
                break;
            default:
                TimedRoundStep(state, kTimedStates, TUTORIAL_TYPE_BOBBING_BOBBER_BONUS_FIRST_TIME);
                break;
        }
        // Stands after the switch, so the current state still gets its step before the popup
        // closes. The flag is cleared first, so one request leads to one cleanup.
        if (closeRequested) {
            closeRequested = false;
            state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
            if (gameManager) ShowObject(gameManager->rodTarget, true);
            ShowObject(welcomePanel, false);
            ShowObject(playHud, false);
            ShowObject(resultsPanel, false);
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

// The music is stopped here as well because a popup closed for want of a field never reaches
// STATE_BONUS_CLEANUP.
void PopupBobbingBobberBonusScript::PopupCleanup() {
    DestroyField();
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND);
    CloseRound(engine::HiddenString("BONUS Zozudo Zozuze").Reveal());
    if (gameManager) gameManager->RespawnFish(true);
}
