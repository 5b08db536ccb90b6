/*
 * Plays the round as a state machine that Update steps each frame while the popup is open: it
 * handles the play and results states itself and hands the others to the base class through the
 * table kTimedStates. PopupInitialize sets the clock, the pace and the orb chance, then
 * PrepareArena swaps the fishing camera for the arena's, and PopupCleanup swaps it back. Touches
 * and finished animations arrive as calls from outside, and each counts only in the state that
 * expects it. Closing is only asked for through closeRequested; Update does the teardown after the
 * frame's step.
 */
#include "ui/popup_skeeter_swat_bonus_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "engine/ui_button.h"
#include "engine/ui_pointer_down_handler.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/ui_effect_move_around.h"
#include "profile/player_profile.h"

PopupSkeeterSwatBonusScript::Difficulty PopupSkeeterSwatBonusScript::DifficultyFor(
    int levelIndex, int orbsPerRound, std::int64_t roundSeconds) {
    // Runs from 0 at level index 6 or below to 1 at 50 or above. Level index 28 gives 22 / 44 =
    // 0.5, so the interval below is 0.35 + 0.55 = 0.9 s.
    const float x = std::min(static_cast<float>(std::max(levelIndex - 6, 0)) / 44.0f, 1.0f);
    Difficulty d;
    d.spawnInterval = x * 0.7f + (1.0f - x) * 1.1f;
    const int h = orbsPerRound;
    // The orb target at the hardest end, three quarters of the setting in whole numbers: 7 gives
    // 21 / 4 = 5.
    const int q = 3 * h / 4;
    // A round too short for one whole mosquito still counts as one, so nothing divides by zero.
    const float mosquitoes =
        std::max(static_cast<float>(roundSeconds) / d.spawnInterval, 1.0f);
    // Orbs wanted over mosquitoes expected. With 7 orbs and 30 s, the easy end has about 27.3
    // mosquitoes and a chance near 25.7, the hard end about 42.9 mosquitoes, 5 orbs and a chance
    // near 11.7. The result is not capped, so a very short round can give more than 100.
    d.orbChancePercent =
        ((1.0f - x) * static_cast<float>(h) + x * static_cast<float>(q)) / mosquitoes * 100.0f;
    return d;
}

bool PopupSkeeterSwatBonusScript::SwatPaysCoins(int draw, float orbChancePercent) {
    // Low draws pay coins and high ones an orb. The cast drops the chance's fraction. A chance of
    // 0 pays coins on every draw, and one of 150 makes the limit -50, which no draw reaches, so
    // every swat pays an orb.
    return draw <= 100 - static_cast<int>(orbChancePercent);
}

PopupSkeeterSwatBonusScript::PopupSkeeterSwatBonusScript()
    : BonusRoundPopupScript(BonusRoundType::TYPE_SWATTIN_SKEETERS) {
    RegisterMessage("TutorialComplete", [this] { TutorialComplete(); });
    // This name and the next run the same handler, so its state check guards both.
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedExitRecap", [this] { ButtonPressedOk(); });
    RegisterTimedRoundSounds();
}

void PopupSkeeterSwatBonusScript::Start() {
    BonusRoundPopupScript::Start();
    ShowObject(mosquitoArea, false);
    ShowObject(playHud, false);
}

void PopupSkeeterSwatBonusScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    // The same object can be opened again, so what the last opening left in the flag, the state
    // and the panels is set back here.
    closeRequested = false;
    state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
    ShowObject(mosquitoArea, false);
    ShowObject(playHud, false);
    if (gameOverText) gameOverText->gameObject().SetActive(false);
    if (countdownText) countdownText->gameObject().SetActive(false);
    ShowObject(welcomePanel, true);
    ShowObject(resultsPanel, false);
    if (exitButton) exitButton->gameObject().SetActive(false);
    if (savingIndicator) savingIndicator->gameObject().SetActive(false);
    // Stands before DifficultyFor, which reads roundSeconds. Without a game manager the debug
    // length is 30.
    PrepareClock(ClockedRoundSeconds(GameManagerScript::IsProductionBuild(),
                                     gameManager ? gameManager->debugVariables.bobberBonusSeconds
                                                 : 30));
    SetText(coinsResultText, "0");
    SetText(orbsResultText, "0");
    // Read once per opening, so the coin rate stays the same through the round.
    coinMultiplier = LakeMultiplier();
    const int level = GameManagerScript::profile ? GameManagerScript::profile->GetLevel() : 0;
    // Without a session the target is 7 orbs, and without a profile the level is 0, which means
    // the slowest pace.
    const int orbs = GameManagerScript::session ? GameManagerScript::session->skeeterSwatSetting : 7;
    const Difficulty difficulty = DifficultyFor(level, orbs, roundSeconds);
    spawnInterval = difficulty.spawnInterval;
    orbChancePercent = difficulty.orbChancePercent;
    if (PrepareArena()) {
        OpenRound();
    } else {
        // Nothing to play in: the popup closes at its next step, the fishing camera untouched.
        closeRequested = true;
    }
    PopupInitializePost(launch);
}

// All or nothing: the fishing camera goes off only once the arena, its camera and the fishing
// camera are all there. On failure a half-built arena is destroyed and both handles are emptied,
// so the screen is never left without a camera by this method.
bool PopupSkeeterSwatBonusScript::PrepareArena() {
    arenaCamera = {};
    const engine::Handle<engine::SceneObject> mainCamera =
        gameManager ? gameManager->mainCamera : engine::Handle<engine::SceneObject>();
    if (gameManager && gameManager->worldRoot && world().resources().HasTemplate(arenaTemplate)) {
        arenaInstance = world().Instantiate(arenaTemplate, gameManager->worldRoot);
    }
    if (arenaInstance) {
        const auto cameras = arenaInstance->GetComponentsInChildren<engine::Camera>(true);
        if (!cameras.empty()) arenaCamera = cameras.front();
    }
    if (arenaCamera && mainCamera) {
        // The arena looks out over the lake from where the fishing camera stands.
        engine::Transform& eye = arenaCamera->transform();
        // The position the arena camera has in its template works as an offset from the fishing
        // camera: (0, 2, 0) with the fishing camera at (10, 5, 3) gives (10, 7, 3). The rotation,
        // in contrast, is replaced outright.
        eye.SetPosition(eye.position() + mainCamera->transform().position());
        eye.SetRotation(mainCamera->transform().rotation());
        // And sees it as the fishing camera does.
        if (const auto fishing = mainCamera->GetComponent<engine::Camera>()) {
            arenaCamera->SetFieldOfView(fishing->fieldOfView());
            arenaCamera->SetFarClipPlane(fishing->farClipPlane());
            arenaCamera->SetClearFlags(fishing->clearFlags());
        }
        // Last step on the way to success; PopupCleanup switches this camera on again.
        mainCamera->SetActive(false);
        return true;
    }
    GameManagerScript::DebugLog(
        engine::HiddenString("Skeeter swat: the scene lacks its arena or the arena its camera")
            .Reveal());
    if (arenaInstance) world().Destroy(arenaInstance);
    arenaInstance = {};
    arenaCamera = {};
    return false;
}

void PopupSkeeterSwatBonusScript::WelcomeFadeOutComplete() {
    // Both waiting states are accepted, so a fade that ends before Update has left the first one
    // still moves the round on.
    if (state == STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT ||
        state == STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN) {
        state = STATE_TUTORIAL_INIT;
    }
}

void PopupSkeeterSwatBonusScript::TutorialComplete() {
    if (isOpen && state == STATE_TUTORIAL_RUN) state = STATE_READY_SET_GO_INIT;
}

void PopupSkeeterSwatBonusScript::ResultsSlideoutComplete() {
    // Outside STATE_RESULTS_RUN the call does nothing, which is why Update sets that state before
    // it starts the slide.
    if (state == STATE_RESULTS_RUN) state = STATE_RESULTS_CLEANUP;
}

void PopupSkeeterSwatBonusScript::ButtonPressedOk() {
    // Leaving is possible only at the save step, so a press during play or while the results slide
    // in is dropped.
    if (!isOpen || state != STATE_WAIT_FOR_SAVE) return;
    // A hidden exit button blocks the press even when the message comes from elsewhere; a popup
    // with no exit button at all is not blocked.
    if (exitButton && !exitButton->gameObject().activeSelf()) return;
    PlayClickSound();
    closeRequested = true;
}

engine::Handle<MosquitoScript> PopupSkeeterSwatBonusScript::SpawnMosquito() {
    // An empty handle comes back when the area, the template or the new object is missing. Update
    // ignores the result, so the round then simply runs without that mosquito.
    if (!mosquitoArea || !world().resources().HasTemplate(mosquitoTemplate)) return {};
    const engine::Handle<engine::SceneObject> object =
        world().Instantiate(mosquitoTemplate, mosquitoArea);
    if (!object) return {};
    engine::Random& random = world().random();
    if (const auto rect = object->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({random.Range(-360.0f, 360.0f), random.Range(-150.0f, 150.0f)});
    }
    if (const auto wobble = object->GetComponent<UIEffectMoveAround>()) {
        // The whole-number Range leaves out its upper end, as with the draw of 0 to 99 in
        // ScoreSwat, so amplitudes are 20 to 24 and speeds 3 to 6. Separate draws keep the
        // mosquitoes from wobbling in step.
        wobble->amplitudeX = static_cast<float>(random.Range(20, 25));
        wobble->amplitudeY = static_cast<float>(random.Range(20, 25));
        wobble->speedX = static_cast<float>(random.Range(3, 7));
        wobble->speedY = static_cast<float>(random.Range(3, 7));
    }
    engine::Handle<MosquitoScript> mosquito = object->GetComponent<MosquitoScript>();
    // The template may come without this script or the touch handler; whichever is missing is
    // added, so the listener below has something to hang on.
    if (!mosquito) mosquito = object->AddComponent<MosquitoScript>();
    engine::Handle<engine::PointerDownHandler> handler =
        object->GetComponent<engine::PointerDownHandler>();
    if (!handler) handler = object->AddComponent<engine::PointerDownHandler>();
    // The listener belongs to the mosquito, not to the popup, so it holds a handle it can test
    // instead of a bare this.
    const engine::Handle<PopupSkeeterSwatBonusScript> self =
        gameObject().GetComponent<PopupSkeeterSwatBonusScript>();
    handler->onPointerDown.AddListener([self, mosquito](const engine::PointerEventData& data) {
        if (self) self->TouchedMosquito(data, mosquito);
    });
    if (gameManager) gameManager->PlaySound(true, AUDIO_CLIP_SKEETER_BONUS_MOSQUITO_00);
    return mosquito;
}

void PopupSkeeterSwatBonusScript::TouchedMosquito(const engine::PointerEventData& /*data*/,
                                                  const engine::Handle<MosquitoScript>& mosquito) {
    // Touches count only in STATE_BONUS_RUN, so a mosquito still on screen after time is up pays
    // nothing.
    if (!isOpen || state != STATE_BONUS_RUN || !mosquito) return;
    engine::SceneObject& object = mosquito->gameObject();
    const auto button = object.GetComponent<engine::Button>();
    // Already swatted this frame: its destruction waits for the frame's end.
    if (button && !button->IsInteractable()) return;
    ScoreSwat(object);
    // Stops the wobble so that the mosquito stays where it was hit. Switching the button off next
    // is the mark that the check above looks for on a second touch.
    if (const auto wobble = object.GetComponent<UIEffectMoveAround>()) wobble->SetEnabled(false);
    if (button) button->SetInteractable(false);
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_SKEETER_BONUS_SWAT_00);
        gameManager->PlaySound(AUDIO_CLIP_COINS_00);
    }
    mosquito->Swatted();
}

void PopupSkeeterSwatBonusScript::ScoreSwat(const engine::SceneObject& mosquito) {
    const bool coins = SwatPaysCoins(world().random().Range(0, 100), orbChancePercent);
    // The multiplier applies to coins only: at 3 a swat pays 50 * 3 = 150 coins, while an orb swat
    // pays 1 whatever the lake.
    const int amount = coins ? coinsPerSwat * coinMultiplier : 1;
    // Paid before the score popup is built, so a missing area or template costs only the display,
    // not the prize.
    PayPrize(coins ? CURRENCY_TYPE_COINS : CURRENCY_TYPE_ORBS, amount);
    if (!mosquitoArea || !world().resources().HasTemplate(scorePopupTemplate)) return;
    const engine::Handle<engine::SceneObject> score =
        world().Instantiate(scorePopupTemplate, mosquitoArea);
    if (!score) return;
    score->transform().SetPosition(mosquito.transform().position());
    DressScorePopup(*score,
                    coins ? engine::HiddenString("CoinImage").Reveal()
                          : engine::HiddenString("OrbImage").Reveal(),
                    "+" + std::to_string(amount), {1.0f, 1.0f, 1.0f, 1.0f});
}

// The round's own names for the steps every timed round takes alike.
constexpr BonusRoundPopupScript::TimedRoundStates kTimedStates{
    PopupSkeeterSwatBonusScript::STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT,
    PopupSkeeterSwatBonusScript::STATE_WAITING_FOR_WELCOME_TO_COMPLETE_RUN,
    PopupSkeeterSwatBonusScript::STATE_TUTORIAL_INIT,
    PopupSkeeterSwatBonusScript::STATE_TUTORIAL_RUN,
    PopupSkeeterSwatBonusScript::STATE_READY_SET_GO_INIT,
    PopupSkeeterSwatBonusScript::STATE_READY_SET_GO_RUN,
    PopupSkeeterSwatBonusScript::STATE_READY_SET_GO_CLEANUP,
    PopupSkeeterSwatBonusScript::STATE_BONUS_INIT,
    PopupSkeeterSwatBonusScript::STATE_RESULTS_CLEANUP,
    PopupSkeeterSwatBonusScript::STATE_WAIT_FOR_SAVE};

void PopupSkeeterSwatBonusScript::Update() {
    if (isOpen) {
        const float now = Now();
        switch (state) {
            case STATE_BONUS_INIT:
                ShowObject(mosquitoArea, true);
                ShowObject(playHud, true);
                // Started here and not at opening, so the welcome, the tutorial and the countdown
                // take nothing from the playing time.
                StartClock();
                if (gameManager) {
                    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_BONUS_ROUND);
                }
                // The first mosquito comes at once, and the interval to the second counts from
                // now.
                lastSpawnTime = now;
                SpawnMosquito();
                state = STATE_BONUS_RUN;
                break;
            case STATE_BONUS_RUN: {
                const float remaining = ClockStep();
                if (remaining <= 0.0f) {
                    // Time is checked before spawning, so no mosquito appears on the last frame.
                    state = STATE_BONUS_CLEANUP;
                } else if (now - lastSpawnTime > spawnInterval) {
                    // Set to the current time, not moved on by one interval: after a 5 s stall at
                    // an interval of 1.1 s one mosquito appears, not four.
                    lastSpawnTime = now;
                    SpawnMosquito();
                }
                break;
            }
            case STATE_BONUS_CLEANUP:
                if (gameManager) {
                    gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND);
                }
                if (gameOverText) {
                    gameOverText->SetText(engine::HiddenString("TIME'S UP!").Reveal());
                    gameOverText->gameObject().SetActive(true);
                }
                if (roundAnimation && roundAnimation->HasState(kGameOverState)) {
                    roundAnimation->Play(kGameOverState);
                }
                // Game time rather than the server's clock, which stands still while offline.
                gameOverTime = now;
                state = STATE_BONUS_PAUSE_FOR_RESULTS;
                break;
            case STATE_BONUS_PAUSE_FOR_RESULTS:
                if (now - gameOverTime >= kGameOverSeconds) {
                    // Both totals are final here, as swats stopped paying when STATE_BONUS_RUN
                    // ended.
                    SetText(coinsResultText, std::to_string(coinsWon));
                    SetText(orbsResultText, std::to_string(orbsWon));
                    FinishRound();
                    state = STATE_RESULTS_INIT;
                }
                break;
            case STATE_RESULTS_INIT:
                if (gameOverText) gameOverText->gameObject().SetActive(false);
                ShowObject(playHud, false);
                ShowObject(resultsPanel, true);
                // Set before the slide starts, so its completion call finds the state it needs
                // even if it comes straight away.
                state = STATE_RESULTS_RUN;
                SlideResultsIn();
                break;
            default:
                TimedRoundStep(state, kTimedStates, TUTORIAL_TYPE_SKEETER_SWAT_BONUS);
                break;
        }
        // Handled after the switch, so the reset state below wins over whatever the step has just
        // set. Clearing the flag first makes the teardown run once per request.
        if (closeRequested) {
            closeRequested = false;
            state = STATE_WAITING_FOR_WELCOME_TO_COMPLETE_INIT;
            if (gameManager) ShowObject(gameManager->rodTarget, true);
            ShowObject(mosquitoArea, false);
            ShowObject(playHud, false);
            ShowObject(resultsPanel, false);
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

void PopupSkeeterSwatBonusScript::ClearMosquitoArea() {
    if (!mosquitoArea) return;
    // Destruction waits for the frame's end, so the count and the indexes hold still during the
    // loop. If objects left at once, every second child would be skipped.
    for (std::size_t i = 0; i < mosquitoArea->childCount(); ++i) {
        const engine::Handle<engine::SceneObject> child = mosquitoArea->GetChild(i);
        if (child && !child->CompareTag(kMosquitoAreaTag)) world().Destroy(child);
    }
}

void PopupSkeeterSwatBonusScript::PopupCleanup() {
    // Each step tests its handle, so this also serves an opening whose arena could not be built,
    // where the fishing camera was never switched off.
    if (gameManager && gameManager->mainCamera) gameManager->mainCamera->SetActive(true);
    ClearMosquitoArea();
    if (arenaInstance) world().Destroy(arenaInstance);
    // Emptied so that the next opening does not start with handles to the destroyed arena.
    arenaInstance = {};
    arenaCamera = {};
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND);
    CloseRound(engine::HiddenString("BONUS Dororar Edor").Reveal());
    if (gameManager) gameManager->RespawnFish(true);
}
