/*
 * Runs a bonus round in which a strip of prizes scrolls past a pay slot and stops on a prize to be
 * paid. Update is a state machine: a press or a watched ad starts the reel, which spins up, runs
 * at full speed, lands, awards and then waits for the next spin or for Continue. Button handlers
 * and callbacks act only in the states that expect them, which is what keeps stray or repeated
 * calls from changing the round. The slotAmounts and slotCurrencies arrays are both what
 * RefreshSlots draws and what Award pays. After the results, the popup stays up until UploadState
 * reports 1.
 */
#include "ui/popup_big_spin_bonus_script.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/number_text.h"
#include "engine/hidden_string.h"
#include "engine/world.h"
#include "profile/player_profile.h"
#include "profile/rewarded_ad_types.h"

PopupBigSpinBonusScript::PopupBigSpinBonusScript()
    : BonusRoundPopupScript(BonusRoundType::TYPE_BIG_SPIN) {
    RegisterMessage("ButtonPressedSpin", [this] { ButtonPressedSpin(); });
    RegisterMessage("ButtonPressedSpinWatchMovie", [this] { ButtonPressedSpinWatchMovie(); });
    RegisterMessage("ButtonPressedContinue", [this] { ButtonPressedContinue(); });
    RegisterMessage("ButtonPressedExitRecap", [this] { ButtonPressedExitRecap(); });
}

float PopupBigSpinBonusScript::Now() const {
    return static_cast<float>(world().time().time());
}

// Takes the resting values, stripHome and basePitch, before any spin can change them; scrolling is
// measured from the first, and both are restored when the reel lands. The slot arrays take their
// size from prizeIcons, so the number of icons sets the number of slots.
void PopupBigSpinBonusScript::Awake() {
    BonusRoundPopupScript::Awake();
    if (prizeStrip) stripHome = prizeStrip->transform().localPosition();
    slotAmounts.assign(prizeIcons.size(), 0);
    slotCurrencies.assign(prizeIcons.size(), CURRENCY_TYPE_COINS);
    if (reelSound) basePitch = reelSound->pitch();
    // Each row is weight, currency and amount. The weights add up to 100 (78 for coins, 22 for
    // orbs) to match the roll in DrawPrize, so raising one means lowering another. Coin rows must
    // stay first, because DrawPrize picks from the opening rows once the orb cap is reached.
    prizeTable = {{{26, CURRENCY_TYPE_COINS, 100},
                   {24, CURRENCY_TYPE_COINS, 200},
                   {21, CURRENCY_TYPE_COINS, 350},
                   {3, CURRENCY_TYPE_COINS, 500},
                   {4, CURRENCY_TYPE_COINS, 1000},
                   {12, CURRENCY_TYPE_ORBS, 2},
                   {5, CURRENCY_TYPE_ORBS, 3},
                   {3, CURRENCY_TYPE_ORBS, 4},
                   {2, CURRENCY_TYPE_ORBS, 5}}};
    state = STATE_READY;
    if (gameManager) {
        // The hooks live in the game manager and may be called after this popup is gone, so they
        // hold a handle and test it.
        engine::Handle<PopupBigSpinBonusScript> self(this);
        gameManager->rewardedVideoHooks.freeSpinWatched = [self] {
            if (self) self->WatchedMovieForFreeSpinComplete();
        };
        gameManager->rewardedVideoHooks.freeSpinButtonBack = [self] {
            if (self) self->FreeSpinVideoNotWatched();
        };
    }
}

void PopupBigSpinBonusScript::Start() {
    // The slots keep their prizes from one opening to the next.
    for (std::size_t i = 0; i < slotAmounts.size(); ++i) {
        const BigSpinPrize prize = DrawPrize(false);
        slotAmounts[i] = prize.amount;
        slotCurrencies[i] = prize.currency;
    }
}

// Starts a new round on an object that is used again, so each thing a previous round may have left
// behind is reset: effects, highlights, pitch and buttons. The prizes in the slots are kept. In
// the welcome state spins are refused and the slots are not redrawn.
void PopupBigSpinBonusScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    state = STATE_WELCOME;
    continuePressed = exitPressed = false;
    adSpins = 0;
    spinsPerRound = 5;
    spinsLeft = spinsPerRound;

    ShowButton(spinButton, true);
    ShowButton(watchAdButton, false);
    ShowButton(continueButton, false);
    ShowButton(exitButton, false);
    if (savingIndicator) savingIndicator->gameObject().SetActive(false);
    SetPressable(spinButton, true);
    SetPressable(watchAdButton, true);
    if (reelSound) reelSound->SetPitch(basePitch);
    ShowParticles(orbParticles, false);
    ShowParticles(coinParticles, false);
    ShowObject(resultsPanel, false);
    ShowObject(spinIndicator, false);

    // Set before the round's first draw, since DrawPrize multiplies coin prizes by it at the time
    // they are drawn.
    lakeMultiplier = LakeMultiplier();
    for (const auto& highlight : orbHighlights) {
        if (highlight) highlight->gameObject().SetActive(false);
    }
    for (const auto& highlight : coinHighlights) {
        if (highlight) highlight->gameObject().SetActive(false);
    }
    // RefreshSlots hides the icon of the winning slot, so the last prize of an earlier round would
    // otherwise leave a gap.
    for (const auto& icon : prizeIcons) {
        if (icon) icon->gameObject().SetActive(true);
    }

    ShowObject(welcomePanel, true);
    ShowObject(spinPanel, false);
    // Read once per round; 0 means that Award makes no ad offer.
    adType = gameManager ? gameManager->RewardedAdAvailableType() : 0;
    OpenRound();
    PopupInitializePost(launch);
}

// Opens the reel for play when the welcome panel has faded. Spins are accepted only from here on,
// and a repeated call finds another state and does nothing.
void PopupBigSpinBonusScript::WelcomeFadeOutComplete() {
    if (state != STATE_WELCOME) return;
    ShowObject(welcomePanel, false);
    ShowObject(spinPanel, true);
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_BONUS_ROUND);
    state = STATE_READY;
}

// The exit button depends on this call: Update shows it only in STATE_RESULTS_SHOWN.
void PopupBigSpinBonusScript::ResultsSlideoutComplete() {
    if (state == STATE_RESULTS_SLIDING) state = STATE_RESULTS_SHOWN;
}

// Picks a row by adding up weights until the sum passes the roll. A roll of 73 goes through 26, 50
// and 71 and stops at 74, which is 500 coins; a roll of 89 stops at 90, which is 2 orbs. If no sum
// passes the roll, the last row is used. A forced draw gives 1 orb, whatever the roll and the cap.
BigSpinPrize PopupBigSpinBonusScript::DrawPrize(bool forceOrb) {
    const int r = world().random().Range(0, 100);
    if (forceOrb) return {0, CURRENCY_TYPE_ORBS, 1};
    std::size_t row = 0;
    int sum = 0;
    for (std::size_t i = 0; i < prizeTable.size(); ++i) {
        sum += prizeTable[i].weight;
        row = i;
        if (sum > r) break;
    }
    // Once the round has reached its orb cap, the row is drawn again from the coin rows at the top
    // of the table, with equal chances and not by weight.
    if (orbsWon >= orbCap) row = static_cast<std::size_t>(world().random().Range(0, 3));
    BigSpinPrize prize = prizeTable[row];
    // Only coins grow with the lake: at a multiplier of 3, the 500 row gives 1500, while orb
    // amounts stay as listed.
    if (prize.currency == CURRENCY_TYPE_COINS) prize.amount *= lakeMultiplier;
    return prize;
}

// Moves each prize one slot towards the front and draws a new one for the last slot. ScrollStrip
// moves the strip back by one spacing at the same time, so the eye sees one continuous movement.
// The empty case must return early, since n - 1 would wrap around.
void PopupBigSpinBonusScript::CyclePrizes() {
    const std::size_t n = slotAmounts.size();
    if (n == 0) return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        slotAmounts[i] = slotAmounts[i + 1];
        slotCurrencies[i] = slotCurrencies[i + 1];
    }
    const BigSpinPrize prize = DrawPrize(false);
    slotAmounts[n - 1] = prize.amount;
    slotCurrencies[n - 1] = prize.currency;
}

// Moves the strip one step and returns how many slots went by. If the spacing were 100, the strip
// 80 from home and the speed 150, d would be 230: two cycles leave it 30 from home. With maxCycles
// at 1, one cycle leaves 130, which is held at 100. The speed is applied per call and not scaled
// by frame time.
int PopupBigSpinBonusScript::ScrollStrip(int maxCycles) {
    if (!prizeStrip) return 0;
    engine::Transform& strip = prizeStrip->transform();
    glm::vec3 at = strip.localPosition();
    at.x -= stripSpeed;
    float d = stripHome.x - at.x;
    int cycles = 0;
    while (d > kSlotSpacing && cycles < maxCycles) {
        CyclePrizes();
        if (gameManager) gameManager->PlaySound(AUDIO_CLIP_COIN_BLIP_DOWN);
        d -= kSlotSpacing;
        ++cycles;
    }
    // A step past the slots this phase may cycle waits for the next phase, in place.
    d = std::min(d, kSlotSpacing);
    at.x = stripHome.x - d;
    strip.SetLocalPosition(at);
    return cycles;
}

// The start time drives the spin-up curve in Update. The music paused here is resumed by Award.
void PopupBigSpinBonusScript::SpinStart() {
    spinStartTime = Now();
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_BONUS_ROUND);
}

// Shared by the button and the ad spin. It does not touch spinsLeft, so an ad spin costs none.
void PopupBigSpinBonusScript::StartReel() {
    SpinStart();
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_SELECTION_AFTER_QUESTION);
    if (reelSound && GameManagerScript::SoundEffectsOn()) reelSound->Play();
    state = STATE_SPIN_UP;
}

void PopupBigSpinBonusScript::ButtonPressedSpin() {
    // The first spin starts from STATE_READY, later ones from STATE_WAITING after an award. A
    // press while the reel moves is ignored.
    if (!isOpen || spinsLeft <= 0 || (state != STATE_READY && state != STATE_WAITING)) return;
    if (spinButton && !spinButton->interactable()) return;
    // Counted at the press, not at the landing, so during the last spin spinsLeft is already 0.
    // The forced orb in Update and the end of round test in Award rely on that.
    --spinsLeft;
    StartReel();
    SetPressable(spinButton, false);
    ShowButton(spinButton, false);
}

void PopupBigSpinBonusScript::ButtonPressedSpinWatchMovie() {
    if (!isOpen || state != STATE_WAITING || !gameManager) return;
    // The buttons go away only if the ad really starts. If it is not watched to the end,
    // FreeSpinVideoNotWatched brings back Continue but not the ad offer.
    if (gameManager->ShowRewardedAd(REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND)) {
        ShowButton(watchAdButton, false);
        ShowButton(continueButton, false);
    }
}

// Only notes the earned spin and returns to STATE_READY; Update sees adSpins above 0 there and
// starts the reel without a press.
void PopupBigSpinBonusScript::WatchedMovieForFreeSpinComplete() {
    if (!isOpen || state != STATE_WAITING) return;
    ++adSpins;
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_BONUS_ROUND);
    state = STATE_READY;
}

void PopupBigSpinBonusScript::FreeSpinVideoNotWatched() {
    if (isOpen && state == STATE_WAITING) ShowButton(continueButton, true);
}

void PopupBigSpinBonusScript::ButtonPressedContinue() {
    // The round can be finished only between spins and with none left. continuePressed makes sure
    // that FinishRound is called once per round.
    if (!isOpen || continuePressed || state != STATE_WAITING || spinsLeft > 0) return;
    continuePressed = true;
    state = STATE_RESULTS;
    ShowObject(spinPanel, false);
    ShowButton(spinButton, false);
    ShowButton(watchAdButton, false);
    ShowButton(continueButton, false);
    FinishRound();
}

// Does not close the popup itself. Update checks the upload on each frame and cleans up when it is
// done; the indicator is shown at once if there is a wait.
void PopupBigSpinBonusScript::ButtonPressedExitRecap() {
    if (!isOpen || exitPressed || state != STATE_RESULTS_SHOWN) return;
    exitPressed = true;
    if (UploadState() != 1 && savingIndicator) savingIndicator->gameObject().SetActive(true);
}

// Runs for a single frame, as it ends by moving to STATE_WAITING. RefreshSlots follows in the same
// Update and, on seeing that state, lights up the winning slot.
void PopupBigSpinBonusScript::Award() {
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_BONUS_ROUND);
    if (spinsLeft <= 0) {
        ShowButton(spinButton, false);
        ShowButton(continueButton, true);
        const int level = GameManagerScript::profile ? GameManagerScript::profile->GetLevel() : 0;
        // A value of 1 means the spin just paid was the one from the ad, so no second ad is
        // offered. Players whose level is 1 get no offer either.
        if (adSpins == 1) {
            adSpins = 0;
        } else if (level == 1) {
            adSpins = 0;
        } else if (adType != 0) {
            ShowButton(watchAdButton, true);
        }
    } else {
        SetPressable(spinButton, true);
        ShowButton(spinButton, true);
    }
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_EXPLOSION_BIG_SPIN_BONUS);
    if (SlotCount() > 0) {
        // Pays from the same arrays that are drawn on the strip, so the sum paid is the one shown
        // in the pay slot.
        const std::size_t slot = static_cast<std::size_t>(PaySlot());
        const bool orbs = slotCurrencies[slot] == CURRENCY_TYPE_ORBS;
        ShowParticles(orbs ? orbParticles : coinParticles, true);
        if (gameManager) gameManager->HandheldVibrate(false);
        PayPrize(slotCurrencies[slot], slotAmounts[slot]);
    }
    state = STATE_WAITING;
}

// Called once per frame while the reel moves, so the pitch climbs steadily until the landing sets
// basePitch again.
void PopupBigSpinBonusScript::AddPitch(float step) {
    if (reelSound) reelSound->SetPitch(reelSound->pitch() + step);
}

void PopupBigSpinBonusScript::Update() {
    if (!isOpen) {
        GenericPopupScript::Update();
        return;
    }
    SetText(spinsLeftText, engine::HiddenString("SPINS: ").Reveal() + std::to_string(spinsLeft));
    switch (state) {
        case STATE_READY:
            // Only an ad spin starts by itself; a normal round waits here for the button.
            if (adSpins > 0) {
                StartReel();
                ShowButton(continueButton, false);
            }
            break;
        case STATE_SPIN_UP: {
            ShowObject(spinIndicator, true);
            ShowParticles(orbParticles, false);
            ShowParticles(coinParticles, false);
            for (const auto& h : orbHighlights) {
                if (h) h->gameObject().SetActive(false);
            }
            for (const auto& h : coinHighlights) {
                if (h) h->gameObject().SetActive(false);
            }
            for (const auto& icon : prizeIcons) {
                if (icon) icon->gameObject().SetActive(true);
            }
            AddPitch(pitchStep);
            // The share of the spin-up time that has passed. With no spin-up time set, 2.0 ends
            // the phase on its first frame and avoids a division by zero.
            const float t = spinUpSeconds > 0.0f ? (Now() - spinStartTime) / spinUpSeconds : 2.0f;
            // The fourth root makes the reel jump into motion and then level off: at one sixteenth
            // of the time it already runs at half speed. The clamp keeps the speed from passing
            // the maximum on the last frame.
            stripSpeed = maxStripSpeed * std::pow(std::clamp(t, 0.0f, 1.0f), 0.25f);
            ScrollStrip(SlotCount());
            if (t > 1.0f) {
                state = STATE_FULL_SPEED;
                stepsToWait = 1;
                stepsSeen = 0;
                stripSpeed = maxStripSpeed;
            }
            break;
        }
        case STATE_FULL_SPEED:
            AddPitch(pitchStep);
            // Passing only the steps still missing keeps a fast strip from cycling beyond the
            // target, as the landing depends on an exact count.
            stepsSeen += ScrollStrip(stepsToWait - stepsSeen);
            if (stepsSeen >= stepsToWait) {
                // The landing prize goes into the last slot; the reel then stops with it under
                // the pointer, whatever the number of slots.
                stepsToWait = std::max(0, SlotCount() - 1 - PaySlot());
                stepsSeen = 0;
                const int level =
                    GameManagerScript::profile ? GameManagerScript::profile->GetLevel() : 0;
                // Up to a stored level of 5, a player who has won no orbs by the last spin is
                // given one. Because spinsLeft is also 0 during an ad spin, the same rule holds
                // there.
                const bool force = level <= 5 && spinsLeft == 0 && orbsWon == 0;
                if (SlotCount() > 0) {
                    const BigSpinPrize prize = DrawPrize(force);
                    slotAmounts.back() = prize.amount;
                    slotCurrencies.back() = prize.currency;
                }
                state = STATE_LANDING;
            }
            break;
        case STATE_LANDING:
            AddPitch(pitchStep);
            // No steps remain if the pay slot is the last one, and the reel then stops on this
            // frame.
            if (stepsSeen < stepsToWait) stepsSeen += ScrollStrip(stepsToWait - stepsSeen);
            if (stepsSeen >= stepsToWait) {
                // Drops what is left of the offset, so the winning slot rests exactly in its home
                // position.
                if (prizeStrip) prizeStrip->transform().SetLocalPosition(stripHome);
                if (reelSound) {
                    reelSound->Stop();
                    reelSound->SetPitch(basePitch);
                }
                if (gameManager && gameManager->mainCamera) {
                    StartSequence(gameManager->CameraShake(gameManager->mainCamera, 0.2f));
                }
                state = STATE_AWARD;
            }
            break;
        case STATE_AWARD:
            Award();
            break;
        case STATE_RESULTS:
            ShowObject(resultsPanel, true);
            SetText(coinsResultText, std::to_string(coinsWon));
            SetText(orbsResultText, std::to_string(orbsWon));
            // Set before the slide begins, because ResultsSlideoutComplete only accepts this
            // state; a slide that finished at once would otherwise go unnoticed and the exit
            // button would never appear.
            state = STATE_RESULTS_SLIDING;
            SlideResultsIn();
            break;
        case STATE_RESULTS_SHOWN:
            ShowButton(exitButton, true);
            break;
        default:
            break;
    }
    if (state != STATE_WELCOME) RefreshSlots();
    // Has to come after the switch: STATE_RESULTS_SHOWN shows the exit button on each frame, and
    // this block hides it again while the upload is pending. A result other than 1 simply means
    // another look on the next frame.
    if (exitPressed) {
        switch (UploadState()) {
            case 1:
                ShowObject(resultsPanel, false);
                PopupCleanup();
                break;
            default:
                if (savingIndicator) savingIndicator->gameObject().SetActive(true);
                ShowButton(exitButton, false);
                break;
        }
    }
    GenericPopupScript::Update();
}

// Copies the slot arrays to the texts and icons, with image 0 for coins and 1 for orbs. The size
// tests allow for a scene with fewer texts or highlights than slots.
void PopupBigSpinBonusScript::RefreshSlots() {
    for (std::size_t i = 0; i < slotAmounts.size(); ++i) {
        const bool orbs = slotCurrencies[i] == CURRENCY_TYPE_ORBS;
        if (i < prizeTexts.size()) SetText(prizeTexts[i], FormatWholeNumber(slotAmounts[i]));
        const engine::Handle<ImageArrayScript> icon =
            i < prizeIcons.size() ? prizeIcons[i] : engine::Handle<ImageArrayScript>();
        if (icon) icon->imageIndex = orbs ? 1 : 0;
        // While the round waits after an award, the winning slot shows its highlight in place of
        // the icon. The next spin-up reverses this.
        if (static_cast<int>(i) == PaySlot() && state == STATE_WAITING) {
            const auto& highlights = orbs ? orbHighlights : coinHighlights;
            if (i < highlights.size() && highlights[i]) highlights[i]->gameObject().SetActive(true);
            if (icon) icon->gameObject().SetActive(false);
        }
        if (icon) icon->UpdateImage();
    }
}

void PopupBigSpinBonusScript::ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void PopupBigSpinBonusScript::SetPressable(const engine::Handle<engine::Button>& button,
                                           bool pressable) {
    if (button) button->SetInteractable(pressable);
}

void PopupBigSpinBonusScript::ShowParticles(const engine::Handle<engine::ParticleSystem>& effect,
                                            bool shown) {
    if (!effect) return;
    // Activated before Play, so that the effect starts on an active object.
    effect->gameObject().SetActive(shown);
    if (shown) effect->Play();
}

void PopupBigSpinBonusScript::PopupCleanup() {
    CloseRound(engine::HiddenString("BONUS_BigSpin").Reveal());
}
