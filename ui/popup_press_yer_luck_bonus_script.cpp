/*
 * Runs the bonus round as a state machine that Update advances by at most one state a frame.
 * Opening the popup resets the counters, binds the tile parts and draws the first prizes; the end
 * of the welcome fade makes the round ready. Each press then goes from running to prize shown to
 * prize fading and back to ready, until no presses are left and the results appear. Button
 * handlers and slide callbacks only set flags or the state, and Update does the work that follows.
 * The tile records run parallel to the scene's tiles and share their index.
 */
#include "ui/popup_press_yer_luck_bonus_script.h"

#include <cstddef>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/game_manager_script.h"
#include "core/number_text.h"
#include "engine/hidden_string.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace {

// Gives an empty handle both when the child is missing and when it lacks the component, so a tile
// may leave out parts and users test the handle.
template <class T>
engine::Handle<T> ChildComponent(const engine::SceneObject& parent, const char* name) {
    const engine::Handle<engine::SceneObject> child = parent.Find(name);
    return child ? child->GetComponent<T>() : engine::Handle<T>();
}

void ShowImage(const engine::Handle<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

}  // namespace

PopupPressYerLuckBonusScript::PopupPressYerLuckBonusScript()
    : BonusRoundPopupScript(BonusRoundType::TYPE_PRESS_YER_LUCK) {
    RegisterMessage("ButtonPressedStop", [this] { ButtonPressedStop(); });
    RegisterMessage("ButtonPressedExitRecap", [this] { ButtonPressedExitRecap(); });
}

float PopupPressYerLuckBonusScript::Now() const {
    return static_cast<float>(world().time().time());
}

void PopupPressYerLuckBonusScript::Awake() {
    BonusRoundPopupScript::Awake();
    // Sized here once, and TileCount reads this size, so the scene must have filled `tiles` before
    // Awake and must not shrink it later.
    tileRecords.assign(tiles.size(), PressYerLuckTile{});
    // The weights add up to 100, 70 for coins and 30 for orbs, which is the range FillTiles draws
    // from. Coin rows must stay together at the front, because the coins-only draw uses just that
    // leading run. Changing a weight means keeping the sum at 100 or changing that range too.
    prizeTable = {{{30, CURRENCY_TYPE_COINS, 100},
                   {20, CURRENCY_TYPE_COINS, 250},
                   {15, CURRENCY_TYPE_COINS, 500},
                   {5, CURRENCY_TYPE_COINS, 1000},
                   {12, CURRENCY_TYPE_ORBS, 1},
                   {7, CURRENCY_TYPE_ORBS, 2},
                   {5, CURRENCY_TYPE_ORBS, 3},
                   {3, CURRENCY_TYPE_ORBS, 4},
                   {3, CURRENCY_TYPE_ORBS, 5}}};
}

void PopupPressYerLuckBonusScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    state = STATE_WELCOME;
    pressesPerRound = 5;
    pressesLeft = pressesPerRound;
    stopPressed = resultsShown = exitPressed = false;
    if (stopButton) stopButton->SetInteractable(true);
    selectedTile = TileCount() > 0 ? world().random().Range(0, TileCount()) : 0;
    if (exitButton) exitButton->gameObject().SetActive(false);
    ShowImage(savingIndicator, false);
    // Has to be set before FillTiles below, which multiplies coin prizes by it; BindTiles likewise
    // has to run first so the fill has parts to write to.
    lakeMultiplier = LakeMultiplier();
    BindTiles();
    ShowObject(welcomePanel, true);
    ShowObject(playHud, false);
    ShowObject(resultsPanel, false);
    if (orbParticles) orbParticles->gameObject().SetActive(false);
    if (coinParticles) coinParticles->gameObject().SetActive(false);
    lastSelectorMoveTime = Now();
    // The round goes on under this popup for everything else, as a round on screen should: the
    // active round is set, so no fish are spawned meanwhile.
    OpenRound();
    FillTiles(false);
    PopupInitializePost(launch);
}

void PopupPressYerLuckBonusScript::WelcomeFadeOutComplete() {
    // A late or repeated callback must not send a round already under way back to ready.
    if (state != STATE_WELCOME) return;
    ShowObject(welcomePanel, false);
    ShowObject(playHud, true);
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_BONUS_ROUND);
    state = STATE_READY;
}

void PopupPressYerLuckBonusScript::ResultsSlideoutComplete() {
    resultsShown = true;
}

void PopupPressYerLuckBonusScript::BindTiles() {
    for (std::size_t i = 0; i < tiles.size() && i < tileRecords.size(); ++i) {
        PressYerLuckTile& tile = tileRecords[i];
        if (!tiles[i]) continue;
        const engine::SceneObject& object = *tiles[i];
        tile.text = ChildComponent<engine::Text>(object, "Text");
        tile.icon = ChildComponent<ImageArrayScript>(object, "Image");
        tile.coinImage = ChildComponent<engine::Image>(object, "GoldCoinsImage");
        tile.orbImage = ChildComponent<engine::Image>(object, "OrbSpinImage");
        tile.textScale = ChildComponent<UIEffectScaleOverTime>(object, "Text");
        tile.iconScale = ChildComponent<UIEffectScaleOverTime>(object, "Image");
    }
}

// Walks the running sum of weights and takes the first row whose sum exceeds the draw. With the
// full table a draw of 29 gives row 0 (sum 30), 30 gives row 1 (sum 50), and 72 passes 30, 50, 65
// and 70 to stop at row 4 (sum 82), one orb. A draw that no sum exceeds falls back to row 0.
std::size_t PopupPressYerLuckBonusScript::RowFor(int draw, std::size_t rows) const {
    int sum = 0;
    for (std::size_t i = 0; i < rows && i < prizeTable.size(); ++i) {
        sum += prizeTable[i].weight;
        if (sum > draw) return i;
    }
    return 0;
}

void PopupPressYerLuckBonusScript::FillTiles(bool animate) {
    // The coin rows among all rows but the last.
    std::size_t coinRows = 0;
    int coinWeight = 0;
    // Stops at the first row that isn't coins, here after four rows with a weight of 70, so the
    // coins-only draw runs from 0 to 69.
    while (coinRows + 1 < prizeTable.size() &&
           prizeTable[coinRows].currency == CURRENCY_TYPE_COINS) {
        coinWeight += prizeTable[coinRows].weight;
        ++coinRows;
    }
    int orbTiles = 0;
    engine::Random& random = world().random();
    for (PressYerLuckTile& tile : tileRecords) {
        // The count of orb tiles starts again with each fill, while orbsWon spans the round. Once
        // the cap is reached, draws of 10 to 99 force coins and 0 to 9 leave the whole table open.
        const bool coinsOnly =
            orbTiles >= kMaxOrbTiles || (orbsWon >= orbCap && random.Range(0, 100) > 9);
        if (coinsOnly) {
            const PressYerLuckPrize& row =
                prizeTable[RowFor(random.Range(0, coinWeight), coinRows)];
            tile.currency = row.currency;
            tile.amount = row.amount;
        } else {
            const PressYerLuckPrize& row =
                prizeTable[RowFor(random.Range(0, 100), prizeTable.size())];
            tile.currency = row.currency;
            tile.amount = row.amount;
            if (row.currency == CURRENCY_TYPE_ORBS) {
                ++orbTiles;
            } else {
                tile.amount *= lakeMultiplier;
            }
        }
        SetText(tile.text, FormatWholeNumber(tile.amount));
        ShowImage(tile.coinImage, false);
        ShowImage(tile.orbImage, false);
        for (const engine::Handle<UIEffectScaleOverTime>& effect :
             {tile.textScale, tile.iconScale}) {
            if (!effect) continue;
            // The callback switches the effect off again when it ends, so each animated refill has
            // to enable it anew. The opening fill passes false and doesn't start it.
            effect->Reset(DisableScaleEffect);
            if (animate) effect->SetEnabled(true);
        }
        if (tile.icon) {
            // The icon's image array has to hold the coin picture at 0 and the orb picture at 1.
            tile.icon->imageIndex = tile.currency == CURRENCY_TYPE_ORBS ? 1 : 0;
            tile.icon->UpdateImage();
        }
    }
}

void PopupPressYerLuckBonusScript::DisableScaleEffect(engine::Transform& target) {
    if (auto effect = target.gameObject().GetComponent<UIEffectScaleOverTime>()) {
        effect->SetEnabled(false);
    }
}

void PopupPressYerLuckBonusScript::ButtonPressedStop() {
    // Presses outside the running state are dropped, so none can be stored up for the next spin.
    if (isOpen && state == STATE_RUNNING) stopPressed = true;
}

void PopupPressYerLuckBonusScript::ButtonPressedExitRecap() {
    // The first accepted press latches exitPressed and leaves the results state; the cleanup
    // itself waits for the next Update.
    if (!isOpen || exitPressed || state != STATE_RESULTS) return;
    if (exitButton && !exitButton->gameObject().activeSelf()) return;
    exitPressed = true;
    state = STATE_CLOSING;
}

engine::Handle<engine::ParticleSystem> PopupPressYerLuckBonusScript::ParticlesOf(
    int currency) const {
    return currency == CURRENCY_TYPE_ORBS ? orbParticles : coinParticles;
}

void PopupPressYerLuckBonusScript::MoveSelector() {
    const int count = TileCount();
    if (count == 0) return;
    int n = world().random().Range(0, count);
    // Drawing the current tile again moves on to the next one, so the selector visibly jumps
    // whenever there are two tiles or more. With 12 tiles, drawing 11 while on 11 gives (11 + 1) %
    // 12 = 0. The following tile therefore has twice the chance of the others.
    if (n == selectedTile) n = (n + 1) % count;
    selectedTile = n;
    const engine::Handle<engine::SceneObject>& tile = tiles[static_cast<std::size_t>(n)];
    if (selector && tile) {
        auto from = tile->GetComponent<engine::RectTransform>();
        auto to = selector->GetComponent<engine::RectTransform>();
        if (from && to) {
            to->SetAnchoredPosition(from->anchoredPosition());
        } else {
            selector->transform().SetLocalPosition(tile->transform().localPosition());
        }
    }
    lastSelectorMoveTime = Now();
    if (gameManager) gameManager->PlaySound(true, AUDIO_CLIP_COIN_BLIP_DOWN);
}

void PopupPressYerLuckBonusScript::PayPress() {
    // Counted before the check for an empty board, so a press there still uses up the round and
    // leads towards the results.
    --pressesLeft;
    stopPressed = false;
    // Stays off while the prize is shown; the ready state turns it on again if presses are left.
    if (stopButton) stopButton->SetInteractable(false);
    if (TileCount() == 0) {
        state = STATE_READY;
        return;
    }
    PressYerLuckTile& tile = tileRecords[static_cast<std::size_t>(selectedTile)];
    // The icon makes way for the win picture and comes back when the fading state ends.
    if (tile.icon) tile.icon->gameObject().SetActive(false);
    if (gameManager && gameManager->mainCamera) {
        StartSequence(gameManager->CameraShake(gameManager->mainCamera, 0.2f));
    }
    const bool orbs = tile.currency == CURRENCY_TYPE_ORBS;
    ShowImage(orbs ? tile.orbImage : tile.coinImage, true);
    const engine::Handle<engine::ParticleSystem> effect = ParticlesOf(tile.currency);
    if (effect) {
        const glm::vec3 at = tiles[static_cast<std::size_t>(selectedTile)]->transform().position();
        effect->transform().SetPosition({at.x, at.y, at.z - 1.0f});
        effect->gameObject().SetActive(true);
        effect->Play();
    }
    PayPrize(tile.currency, tile.amount);
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_EXPLOSION_BIG_SPIN_BONUS);
        gameManager->HandheldVibrate(false);
    }
    state = STATE_PRIZE_SHOWN;
}

void PopupPressYerLuckBonusScript::StepRunning() {
    // The press pays the tile as the player saw it: before this frame's refill or selector step.
    if (stopPressed) {
        PayPress();
        return;
    }
    const float now = Now();
    if (now - lastRefillTime > refillSeconds) {
        // Restarts from the current time instead of adding the interval, so a long frame causes
        // one refill and not a burst of them.
        lastRefillTime = now;
        FillTiles(true);
    }
    if (now - lastSelectorMoveTime > selectorStepSeconds) MoveSelector();
}

void PopupPressYerLuckBonusScript::Update() {
    if (!isOpen) {
        GenericPopupScript::Update();
        return;
    }
    SetText(pressesLeftText,
            engine::HiddenString("PRESSES: ").Reveal() + std::to_string(pressesLeft));
    switch (state) {
        case STATE_READY:
            if (pressesLeft <= 0) {
                state = STATE_ROUND_OVER;
            } else {
                if (stopButton) stopButton->SetInteractable(true);
                state = STATE_RUNNING;
            }
            break;
        case STATE_RUNNING:
            StepRunning();
            break;
        // Leaves a frame between starting the particles and first asking whether they are still
        // alive.
        case STATE_PRIZE_SHOWN:
            state = STATE_PRIZE_FADING;
            break;
        case STATE_PRIZE_FADING: {
            // Still the tile that was paid: the selector and the prizes change only in the running
            // state. Without a particle effect the prize is cleared at once.
            const PressYerLuckTile& tile = tileRecords[static_cast<std::size_t>(selectedTile)];
            const engine::Handle<engine::ParticleSystem> effect = ParticlesOf(tile.currency);
            if (effect && effect->IsAlive()) break;
            if (effect) effect->gameObject().SetActive(false);
            ShowImage(tile.orbImage, false);
            ShowImage(tile.coinImage, false);
            if (tile.icon) tile.icon->gameObject().SetActive(true);
            state = STATE_READY;
            break;
        }
        case STATE_ROUND_OVER:
            ShowObject(playHud, false);
            ShowObject(resultsPanel, true);
            FinishRound();
            SetText(coinsResultText, std::to_string(coinsWon));
            SetText(orbsResultText, std::to_string(orbsWon));
            ShowImage(savingIndicator, false);
            if (exitButton) exitButton->gameObject().SetActive(false);
            state = STATE_RESULTS;
            SlideResultsIn();
            break;
        case STATE_RESULTS:
            // The exit button needs both the finished slide and an UploadState of 1. Until then
            // the saving indicator takes its place, and this is checked again every frame.
            if (resultsShown) {
                const bool done = UploadState() == 1;
                ShowImage(savingIndicator, !done);
                if (exitButton) exitButton->gameObject().SetActive(done);
            }
            break;
        case STATE_CLOSING:
            ShowObject(resultsPanel, false);
            PopupCleanup();
            break;
        default:
            break;
    }
    GenericPopupScript::Update();
}

void PopupPressYerLuckBonusScript::PopupCleanup() {
    CloseRound(engine::HiddenString("BONUS_PressYerLuck").Reveal());
}
