/*
 * Plays the target shooting bonus round as a state machine that Update steps once a frame.
 * PopupInitialize builds a range from a template and collects its targets; the round then goes
 * through welcome, tutorial, countdown, play, game over, results and saving. Steps shared with
 * other timed rounds go to TimedRoundStep, and the rest are handled here. Animation and button
 * messages move the round on only from the step that expects them, so a late or repeated one does
 * nothing. Closing is requested by a flag and done by Update, whose cleanup destroys the range and
 * brings back the fishing camera.
 */
#include "ui/popup_target_time_bonus_script.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/input_script.h"

// Returns the first hit with the tag, which is the nearest only if the hits come sorted by
// distance; nothing is sorted here. Untagged hits are passed over, so an untagged object in front
// does not stop a shot.
std::optional<engine::RaycastHit> NearestTaggedHit(const std::vector<engine::RaycastHit>& hits,
                                                   std::string_view tag) {
    for (const engine::RaycastHit& hit : hits) {
        if (hit.collider && hit.collider->CompareTag(tag)) return hit;
    }
    return std::nullopt;
}

// Lake 0 gives the easy range with 5 rounds and lake 1 the medium one with 6. Other numbers,
// negative ones included, get the hard range with 6.
PopupTargetTimeBonusScript::Variant PopupTargetTimeBonusScript::VariantFor(int lake) {
    if (lake == 0) return {SCENE_TYPE_EASY, 5};
    if (lake == 1) return {SCENE_TYPE_MEDIUM, 6};
    return {SCENE_TYPE_HARD, 6};
}

// PrepareRange finds the variant by this name, so the range template needs children named the
// same. An unknown type falls back to the hard range, as in VariantFor.
std::string PopupTargetTimeBonusScript::VariantName(int sceneType) {
    switch (sceneType) {
        case SCENE_TYPE_EASY:
            return engine::HiddenString("RangeEasy").Reveal();
        case SCENE_TYPE_MEDIUM:
            return engine::HiddenString("RangeMedium").Reveal();
        default:
            return engine::HiddenString("RangeHard").Reveal();
    }
}

std::string PopupTargetTimeBonusScript::TargetGroupName() {
    return engine::HiddenString("Targets").Reveal();
}

// Shoot sees only colliders that carry this tag.
std::string PopupTargetTimeBonusScript::TargetTag() {
    return engine::HiddenString("BonusTarget").Reveal();
}

PopupTargetTimeBonusScript::PopupTargetTimeBonusScript()
    : BonusRoundPopupScript(BonusRoundType::TYPE_TARGET_TIME) {
    RegisterMessage("TargetTimeBonusTutorialComplete",
                    [this] { TargetTimeBonusTutorialComplete(); });
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    // The recap's exit shares the Ok handler, so the same state check guards both.
    RegisterMessage("ButtonPressedExitRecap", [this] { ButtonPressedOk(); });
    // The start of the animation only makes a sound; GameOverComplete is what moves the round on.
    RegisterMessage("GameOverStart", [this] {
        if (gameManager) gameManager->PlaySound(AUDIO_CLIP_SLIDE_OUT_HOOKSET_RESULTS);
    });
    RegisterMessage("GameOverComplete", [this] { GameOverComplete(); });
}

void PopupTargetTimeBonusScript::Start() {
    BonusRoundPopupScript::Start();
    ShowObject(playHud, false);
}

void PopupTargetTimeBonusScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    ShowObject(welcomePanel, true);
    ShowObject(playHud, false);
    ShowObject(gameOverText, false);
    ShowObject(resultsPanel, false);
    if (exitButton) exitButton->gameObject().SetActive(false);
    if (savingIndicator) savingIndicator->gameObject().SetActive(false);
    // The flags are reset before PrepareRange is tried, because a failure there sets
    // closeRequested and a later reset would wipe it out.
    touchHandled = false;
    closeRequested = false;
    state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
    if (PrepareRange()) {
        // The fishing camera goes off only once the range is known to have a camera of its own, so
        // a failed setup does not leave the screen without one.
        if (gameManager && gameManager->mainCamera) gameManager->mainCamera->SetActive(false);
        OpenRound();
    } else {
        // Nothing to play in: the popup closes at its next step, the fishing camera untouched.
        closeRequested = true;
    }
    PopupInitializePost(launch);
}

// Succeeds only with a camera and at least one usable target. A range that falls short is
// destroyed again, so the caller is left with a playable range or none.
bool PopupTargetTimeBonusScript::PrepareRange() {
    // The targets of an earlier opening were destroyed with its range.
    targets.clear();
    activeVariant = {};
    rangeCamera = {};
    const int lake = gameManager ? gameManager->GetPlayersHighestUnlockedLake(false) : 0;
    const Variant variant = VariantFor(lake);
    totalRounds = variant.totalRounds;
    // Before play the label gives the total, such as ROUNDS 5; UpdateRounds later turns it into
    // ROUND 1 OF 5.
    SetText(roundsText, engine::HiddenString("ROUNDS ").Reveal() + std::to_string(totalRounds));
    if (gameManager && gameManager->worldRoot && world().resources().HasTemplate(rangeTemplate)) {
        rangeInstance = world().Instantiate(rangeTemplate, gameManager->worldRoot);
    }
    if (rangeInstance) activeVariant = rangeInstance->Find(VariantName(variant.sceneType));
    if (activeVariant) {
        // Switched on before the group is tested, because activeInHierarchy is false under an
        // inactive parent.
        activeVariant->SetActive(true);
        const auto cameras = activeVariant->GetComponentsInChildren<engine::Camera>(true);
        if (!cameras.empty()) rangeCamera = cameras.front();
        const auto group = activeVariant->Find(TargetGroupName());
        // The group works as a switch: if it is missing or inactive no target is collected, but if
        // it is active the search covers the whole variant.
        if (group && group->activeInHierarchy()) {
            for (const auto& target : activeVariant->GetComponentsInChildren<TargetScript>()) {
                // A target without kinds never cycles; counting it would keep the game going.
                if (target && !target->allowedKinds.empty()) targets.push_back(target);
            }
        }
    }
    if (rangeCamera && !targets.empty()) return true;
    GameManagerScript::DebugLog(
        engine::HiddenString("Target Time: the range lacks its variant, camera or targets")
            .Reveal());
    if (rangeInstance) world().Destroy(rangeInstance);
    rangeInstance = {};
    targets.clear();
    return false;
}

// Both welcome states are accepted, so a fade that ends before the first welcome step has run
// still leads on to the tutorial.
void PopupTargetTimeBonusScript::WelcomeFadeOutComplete() {
    if (state == STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT ||
        state == STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN) {
        state = STATE_TUTORIAL_INIT;
    }
}

// Counts only while the tutorial is running, so a second message cannot start the countdown again.
void PopupTargetTimeBonusScript::TargetTimeBonusTutorialComplete() {
    if (isOpen && state == STATE_TUTORIAL_RUN) state = STATE_READY_SET_GO_INIT;
}

// Reached through the animation's message, or straight from Update when there is no such
// animation. The time noted here starts the pause before the results.
void PopupTargetTimeBonusScript::GameOverComplete() {
    if (!isOpen || state != STATE_PLAYING_GAME_OVER_ANIMATION) return;
    gameOverTime = Now();
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_HIT_04);
    state = STATE_WAIT_AFTER_GAME_OVER_ANIMATION;
}

void PopupTargetTimeBonusScript::ResultsSlideoutComplete() {
    if (state == STATE_RESULTS_RUN) state = STATE_RESULTS_CLEANUP;
}

// Works only while the round waits for the save and the exit button is showing. PopupInitialize
// hides that button, so an early press is ignored; with no exit button set, the state alone
// decides.
void PopupTargetTimeBonusScript::ButtonPressedOk() {
    if (!isOpen || state != STATE_WAIT_FOR_SAVE) return;
    if (exitButton && !exitButton->gameObject().activeSelf()) return;
    PlayClickSound();
    closeRequested = true;
}

// The game ends as soon as one target has finished all its rounds. Targets count finished rounds,
// so the label adds one: with 5 rounds, 2 finished reads ROUND 3 OF 5, and 5 finished stays at 5
// instead of showing 6.
void PopupTargetTimeBonusScript::UpdateRounds() {
    int shown = 0;
    bool over = false;
    for (const auto& target : targets) {
        if (!target) continue;
        shown = target->GetNumberOfRounds();
        if (shown >= totalRounds) {
            over = true;
            break;
        }
    }
    shown = std::min(shown + 1, totalRounds);
    SetText(roundsText, engine::HiddenString("ROUND ").Reveal() + std::to_string(shown) +
                            engine::HiddenString(" OF ").Reveal() + std::to_string(totalRounds));
    if (!over) return;
    // Targets with rounds left are stopped as well, since a single finished one ends the game for
    // all.
    for (const auto& target : targets) {
        if (target) target->BonusRoundCompleteStopTarget();
    }
    state = STATE_BONUS_CLEANUP;
}

// Returns true when a target took the hit. A ray that meets no tagged target, or one whose
// TargetHit refuses, counts as a miss and gets the shot sound with a random ricochet.
bool PopupTargetTimeBonusScript::Shoot(glm::vec2 screenPoint) {
    if (!rangeCamera) return false;
    const engine::Ray ray = rangeCamera->ScreenPointToRay(screenPoint);
    // The ray ends at 100 units, so a target farther away cannot be hit.
    const auto hit =
        NearestTaggedHit(engine::Physics::RaycastAll(world(), ray, 100.0f), TargetTag());
    engine::Handle<TargetScript> target;
    if (hit && hit->gameObject) target = hit->gameObject->GetComponentInParent<TargetScript>();
    int kind = 0;
    int points = 0;
    if (target && target->TargetHit(kind, points)) {
        // Gems pay orbs and the other kinds change the coins. coinsWon follows the balance, so it
        // can go negative too: 100 won and then an X of -150 leave -50 for the results.
        if (kind == TARGET_TYPE_GEM) {
            PayPrize(CURRENCY_TYPE_ORBS, points);
        } else if (GameManagerScript::profile) {
            // An X costs coins, and may take the balance below zero.
            GameManagerScript::profile->SetCoins(GameManagerScript::profile->GetCoins() + points);
            coinsWon += points;
        }
        if (kind != TARGET_TYPE_X && gameManager) {
            gameManager->PlaySound(AUDIO_CLIP_BONUS_FIRE_WEAPON);
        }
        return true;
    }
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_BONUS_FIRE_WEAPON);
        static constexpr AUDIO_CLIP kRicochets[] = {
            AUDIO_CLIP_BONUS_RICOCHET_0, AUDIO_CLIP_BONUS_RICOCHET_1, AUDIO_CLIP_BONUS_RICOCHET_2};
        gameManager->PlaySound(kRicochets[world().random().Range(0, 3)]);
    }
    return false;
}

// touchHandled is freed only when no finger is left on the screen, so lifting one of two fingers
// does not allow another shot. The aim comes from the first touch.
void PopupTargetTimeBonusScript::HandleTouch() {
    const engine::Handle<InputScript> input = gameManager ? gameManager->GetInput() : nullptr;
    if (!input || input->GetTouchCount() == 0) {
        touchHandled = false;
        return;
    }
    // One shot per touch: a finger held down fires once.
    if (touchHandled) return;
    touchHandled = true;
    glm::vec2 at{0.0f};
    input->GetTouchPosition(0, at);
    Shoot(at);
}

// Puts the hit effect in the range and the score under scoreParent, leaving out either one whose
// template is missing. The returned handle is the score's; it is empty when none was made, even if
// the effect was shown.
engine::Handle<engine::SceneObject> PopupTargetTimeBonusScript::ShowTargetScore(
    glm::vec3 worldPosition, int kind, int points) {
    // Inside the range, so the effects go with it when the popup closes.
    if (rangeInstance && world().resources().HasTemplate(hitEffectTemplate)) {
        if (auto effect = world().Instantiate(hitEffectTemplate, rangeInstance)) {
            effect->transform().SetPosition(worldPosition);
            effect->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    if (!scoreParent || !world().resources().HasTemplate(scorePopupTemplate)) return {};
    engine::Handle<engine::SceneObject> score =
        world().Instantiate(scorePopupTemplate, scoreParent);
    if (!score) return {};
    auto rect = score->GetComponent<engine::RectTransform>();
    auto canvas = gameManager && gameManager->canvasObject
                      ? gameManager->canvasObject->GetComponent<engine::RectTransform>()
                      : engine::Handle<engine::RectTransform>();
    // The target stands in the range and the score on the canvas, so its place is converted
    // through the range's camera. If a part is missing, the score stays where its template puts
    // it.
    if (rect && canvas && rangeCamera) {
        rect->SetAnchoredPosition(
            GameManagerScript::WorldToCanvasPosition(*canvas, *rangeCamera, worldPosition));
    }
    const std::string shownName = kind == TARGET_TYPE_GEM
                                      ? engine::HiddenString("GemImage").Reveal()
                                      : engine::HiddenString("CoinImage").Reveal();
    // A loss of 50 reads -50 in red, the sign coming from to_string; a gain needs its plus added
    // and reads +50 in white.
    if (points < 0) {
        DressScorePopup(*score, shownName, std::to_string(points), {1.0f, 0.0f, 0.0f, 1.0f});
    } else {
        DressScorePopup(*score, shownName,
                        engine::HiddenString("+").Reveal() + std::to_string(points),
                        {1.0f, 1.0f, 1.0f, 1.0f});
    }
    return score;
}

// The round's own names for the steps every timed round takes alike.
constexpr BonusRoundPopupScript::TimedRoundStates kTimedStates{
    PopupTargetTimeBonusScript::STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT,
    PopupTargetTimeBonusScript::STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN,
    PopupTargetTimeBonusScript::STATE_TUTORIAL_INIT,
    PopupTargetTimeBonusScript::STATE_TUTORIAL_RUN,
    PopupTargetTimeBonusScript::STATE_READY_SET_GO_INIT,
    PopupTargetTimeBonusScript::STATE_READY_SET_GO_RUN,
    PopupTargetTimeBonusScript::STATE_READY_SET_GO_CLEANUP,
    PopupTargetTimeBonusScript::STATE_BONUS_INIT,
    PopupTargetTimeBonusScript::STATE_RESULTS_CLEANUP,
    PopupTargetTimeBonusScript::STATE_WAIT_FOR_SAVE};

void PopupTargetTimeBonusScript::Update() {
    if (isOpen) {
        const float now = Now();
        switch (state) {
            case STATE_BONUS_INIT:
                for (const auto& target : targets) {
                    if (target) target->Reset(1.0f, targetOpenSeconds);
                }
                ShowObject(playHud, true);
                if (gameManager) {
                    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_BONUS_ROUND);
                }
                state = STATE_BONUS_RUN;
                break;
            case STATE_BONUS_RUN:
                UpdateRounds();
                // No shot in the frame the game ends.
                if (state == STATE_BONUS_RUN) HandleTouch();
                break;
            case STATE_BONUS_CLEANUP:
                ShowObject(playHud, false);
                ShowObject(gameOverText, true);
                FinishRound();
                // The state is set before the animation or the direct call, because
                // GameOverComplete acts only in this state; the other way round, the round would
                // stay stuck here.
                state = STATE_PLAYING_GAME_OVER_ANIMATION;
                if (roundAnimation && roundAnimation->HasState(kGameOverState)) {
                    roundAnimation->Play(kGameOverState);
                } else {
                    GameOverComplete();
                }
                break;
            case STATE_WAIT_AFTER_GAME_OVER_ANIMATION:
                // The game over text keeps the screen for 1.5 seconds before the score objects are
                // removed and the results come in.
                if (now - gameOverTime > 1.5f) {
                    for (const auto& target : targets) {
                        if (target) target->DestroyUIScoreObject();
                    }
                    state = STATE_RESULTS_INIT;
                }
                break;
            case STATE_RESULTS_INIT:
                ShowObject(resultsPanel, true);
                ShowObject(gameOverText, false);
                SetText(coinsResultText, std::to_string(coinsWon));
                SetText(orbsResultText, std::to_string(orbsWon));
                // Set before the slide starts, because ResultsSlideoutComplete acts only in this
                // state and a slide that ended at once would otherwise go unnoticed.
                state = STATE_RESULTS_RUN;
                SlideResultsIn();
                break;
            default:
                // kTimedStates is filled by position, so its entries have to stay in the order in
                // which TimedRoundStates declares them.
                TimedRoundStep(state, kTimedStates, TUTORIAL_TYPE_TARGET_TIME_BONUS_FIRST_TIME);
                break;
        }
        // Handled after the switch, so the range is not destroyed while a step still walks its
        // targets. This is also where the popup closes when PopupInitialize could not build a
        // range.
        if (closeRequested) {
            closeRequested = false;
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

// The fishing camera comes on before the range, and its camera with it, is destroyed. The range
// may be missing, as after a failed setup. The targets are cleared because they belonged to it.
void PopupTargetTimeBonusScript::PopupCleanup() {
    if (gameManager && gameManager->mainCamera) gameManager->mainCamera->SetActive(true);
    ShowObject(resultsPanel, false);
    if (rangeInstance) world().Destroy(rangeInstance);
    rangeInstance = {};
    targets.clear();
    CloseRound(engine::HiddenString("BONUS_TargetTime").Reveal());
    if (gameManager) gameManager->RespawnFish(true);
}
