// What every bonus-round popup shares: the active round while it is up, the welcome and results
// animations' sounds, prizes paid straight into the profile, the upload that ends a round and the
// close back to the fishing screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/bonus_round_type.h"
#include "engine/animation.h"
#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"
#include "ui/own_upload_wait.h"

// How a round plugs in: derive from this, pass the round's type; in PopupInitialize call
// OpenRound after the base step; pay prizes with PayPrize as they are won; at the end call
// FinishRound (it asks for the upload and writes the round's trace line) and show the results
// with SlideResultsIn; read UploadState until it says 1 before letting the player leave; close
// with CloseRound. The scene's animation on the popup's object plays kWelcomeState at opening
// (its events lead into the round, the last one calls WelcomeFadeOutComplete) and kResultsState
// as the results panel slides in (the last event calls ResultsSlideoutComplete).
class BonusRoundPopupScript : public GenericPopupScript {
  public:
    static constexpr const char* kWelcomeState = "Welcome";
    static constexpr const char* kResultsState = "Results";

    explicit BonusRoundPopupScript(BonusRoundType type);

    BonusRoundType roundType() const { return type_; }

    // Where a timed round's own states stand for the steps every timed round takes alike.
    struct TimedRoundStates {
        int welcomeInit, welcomeRun;
        int tutorialInit, tutorialRun;
        int countdownInit, countdownRun, countdownCleanup;
        int bonusInit;
        int resultsCleanup, waitForSave;
    };

    // The welcome's last event: the round begins. The results' last event: the panel is in.
    virtual void WelcomeFadeOutComplete() {}
    virtual void ResultsSlideoutComplete() {}

    // Won in this opening.
    int coinsWon = 0;
    int orbsWon = 0;

    // ===== Scene values every round has =====
    // The popup's welcome and results animation; without one the round begins at once.
    engine::Handle<engine::Animation> roundAnimation;
    engine::Handle<engine::SceneObject> welcomePanel;
    engine::Handle<engine::ParticleSystem> orbParticles;
    engine::Handle<engine::ParticleSystem> coinParticles;
    engine::Handle<engine::SceneObject> resultsPanel;
    engine::Handle<engine::Text> coinsResultText;
    engine::Handle<engine::Text> orbsResultText;
    engine::Handle<engine::Button> exitButton;
    engine::Handle<engine::Image> savingIndicator;
    // The big words before play.
    engine::Handle<engine::Text> countdownText;
    std::vector<std::string> countdownWords = {"READY", "SET", "GO!"};
    // The time left, in the rounds that run on a clock.
    engine::Handle<engine::Text> timerText;

    // ===== Working values every round has =====
    int countdownIndex = 0;
    float countdownTime = 0.0f;
    // Length of a clocked round, when it began (game seconds) and the whole seconds last shown.
    std::int64_t roundSeconds = 30;
    float roundStartTime = 0.0f;
    std::int64_t shownSeconds = 0;

    // The last seconds of a clocked round show in this colour.
    static constexpr glm::vec4 kTimerWarningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // A clocked round lasts 30 s; test builds take the debug length, never below 0.
    static std::int64_t ClockedRoundSeconds(bool productionBuild, int debugSeconds);

  protected:
    float Now() const;
    // The sound events of the clocked rounds' animations: PlayStartSound, PlayHitSound,
    // PlayEndSound, and GameOverAnimationStart / GameOverAnimationComplete around the game-over
    // words.
    void RegisterTimedRoundSounds();

    // READY, SET, GO!: each word for half a second with a clock tick. BeginCountdown shows the
    // first word; CountdownStep answers true once "GO!" has had its half second; EndCountdown
    // hides the words.
    void BeginCountdown();
    bool CountdownStep();
    void EndCountdown();

    // The clock of a timed round: PrepareClock at opening (hidden, the full length in white),
    // StartClock as play begins, then ClockStep each frame of play. ClockStep answers the
    // seconds left (0 or less when the time is up); each whole second dropped in the last five
    // ticks and turns the clock yellow, and it shows ":00" at the end.
    void PrepareClock(std::int64_t seconds);
    void StartClock();
    float ClockStep();

    // The results' last steps: the saving indicator while the upload is awaited, then the exit
    // button once it is in (a failed upload is asked for again meanwhile).
    void ShowSavingUnlessUploaded();
    void WaitForSaveStep();

    // Takes the shared step of `state`, if it is one: the welcome awaited, the first-time lesson
    // `tutorialType` opened over the hidden welcome, READY/SET/GO into play, the saving indicator
    // and the wait for the round's upload. False for a state of the round's own.
    bool TimedRoundStep(int& state, const TimedRoundStates& states, int tutorialType);

    // A score pop-up: every image hidden but the one named `imageName` (none when empty), the
    // first text set to `text` in `color`.
    static void DressScorePopup(engine::SceneObject& popup, const std::string& imageName,
                                const std::string& text, glm::vec4 color);

    // The opening's shared steps: the session's active round (unless the round leaves it alone),
    // the main theme paused, the fishing screen hidden, nothing won yet, the welcome played.
    void OpenRound(bool setActiveRound = true);
    // Pays `amount` of a CURRENCY_TYPE into the profile at once and counts it as won; any other
    // currency, or an amount below 0, pays nothing.
    void PayPrize(int currency, int amount);
    // The round is over: its music stops, the upload is asked for, the trace says what it paid.
    void FinishRound();
    // The results panel's animation; its last event calls ResultsSlideoutComplete.
    void SlideResultsIn();
    // 1 once the round's upload is done, -1 when it failed (asked for again), 0 while awaited.
    int UploadState();
    // Back to the fishing screen: the main theme again, the active round none, the round's
    // analytics event (name hidden by the caller), then the base close step.
    void CloseRound(const std::string& analyticsEvent);
    // 1, 2 or 3 for a highest unlocked lake of 0, 1, or 2 and above.
    int LakeMultiplier() const;

  private:
    void PlayAnimation(const char* state);
    // `event` plays the game manager's sound `clip`.
    void RegisterSound(std::string event, int clip);

    BonusRoundType type_;
    OwnUploadWait upload_;
};
