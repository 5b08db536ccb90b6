// Big Spin: a sideways prize reel of slots. Each spin speeds the reel up, runs it at full speed,
// draws the landing prize and stops it; the prize under the pointer (the second slot) is paid at
// once. Five spins a round, and one more for a watched video.
#pragma once

#include <array>
#include <vector>

#include "engine/audio_source.h"
#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "fishing/image_array_script.h"
#include "ui/bonus_round_popup_script.h"

struct BigSpinPrize {
    int weight = 0;
    // A CURRENCY_TYPE.
    int currency = 0;
    int amount = 0;
};

class PopupBigSpinBonusScript : public BonusRoundPopupScript {
  public:
    enum BigSpinState : int {
        STATE_WELCOME = 0,
        STATE_READY = 1,
        STATE_SPIN_UP = 2,
        STATE_FULL_SPEED = 3,
        STATE_LANDING = 4,
        STATE_AWARD = 5,
        STATE_WAITING = 6,
        STATE_RESULTS = 7,
        STATE_RESULTS_SLIDING = 8,
        STATE_RESULTS_SHOWN = 9,
    };
    // Once this many orbs are won in a round, only the three smallest coin rows are drawn.
    static constexpr int orbCap = 17;
    // The strip moves this far between two slots.
    static constexpr float kSlotSpacing = 200.0f;

    PopupBigSpinBonusScript();

    void Awake() override;
    void Start() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;
    void WelcomeFadeOutComplete() override;
    void ResultsSlideoutComplete() override;

    void ButtonPressedSpin();
    void ButtonPressedSpinWatchMovie();
    void ButtonPressedContinue();
    void ButtonPressedExitRecap();
    // The video for a free spin was watched to the end: one more spin starts.
    void WatchedMovieForFreeSpinComplete();
    // The video was skipped or failed: the continue button comes back.
    void FreeSpinVideoNotWatched();

    // A prize for a draw `r` from [0, 100) and, when capped, `capped` from [0, 3).
    BigSpinPrize DrawPrize(bool forceOrb);
    // Every slot takes the prize of the one to its right; the last draws a new one.
    void CyclePrizes();
    // Moves the strip left by its speed, cycling the prizes once per slot passed, at most
    // `maxCycles` times. Answers the cycles made.
    int ScrollStrip(int maxCycles);
    int SlotCount() const { return static_cast<int>(slotAmounts.size()); }
    // The slot under the pointer: the second, or the only one.
    int PaySlot() const { return SlotCount() < 2 ? 0 : 1; }

    std::array<BigSpinPrize, 9> prizeTable{};

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> spinPanel;
    engine::Handle<engine::SceneObject> prizeStrip;
    std::vector<engine::Handle<ImageArrayScript>> prizeIcons;
    std::vector<engine::Handle<engine::Text>> prizeTexts;
    std::vector<engine::Handle<engine::Image>> orbHighlights;
    std::vector<engine::Handle<engine::Image>> coinHighlights;
    engine::Handle<engine::Text> spinsLeftText;
    engine::Handle<engine::Button> spinButton;
    engine::Handle<engine::SceneObject> spinIndicator;
    engine::Handle<engine::Button> watchAdButton;
    engine::Handle<engine::Button> continueButton;
    float maxStripSpeed = 40.0f;
    engine::Handle<engine::AudioSource> reelSound;

    float spinUpSeconds = 7.0f;
    float pitchStep = 0.005f;

    // ===== Working values =====
    int adSpins = 0;
    bool continuePressed = false;
    bool exitPressed = false;
    std::vector<int> slotAmounts;
    std::vector<int> slotCurrencies;
    float spinStartTime = 0.0f;
    int state = STATE_READY;
    int stepsToWait = 0;
    int stepsSeen = 0;
    float basePitch = 1.0f;
    int adType = 0;
    int lakeMultiplier = 1;
    glm::vec3 stripHome{0.0f};
    float stripSpeed = 0.0f;
    int spinsPerRound = 5;
    int spinsLeft = 5;

  private:
    void SpinStart();
    void StartReel();
    void Award();
    void RefreshSlots();
    void ShowButton(const engine::Handle<engine::Button>& button, bool shown);
    void SetPressable(const engine::Handle<engine::Button>& button, bool pressable);
    void ShowParticles(const engine::Handle<engine::ParticleSystem>& effect, bool shown);
    void AddPitch(float step);
    float Now() const;
};
