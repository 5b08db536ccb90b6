/*
 * Runs what bonus-round popups share: welcome, music, prize payment, countdown, round clock,
 * results and the wait for the upload. A round goes from OpenRound through PayPrize to
 * FinishRound, SlideResultsIn and CloseRound, and clip events arriving as named messages move it
 * on in between. Popups played against the clock pass their state to TimedRoundStep, which takes
 * the common states and leaves the others to them. The game manager and the session are tested
 * before use, so the steps also run without them.
 */
#include "ui/bonus_round_popup_script.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/audio_clip_ids.h"
#include "core/currency_type.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "engine/platform/analytics.h"
#include "engine/world.h"
#include "profile/player_profile.h"

BonusRoundPopupScript::BonusRoundPopupScript(BonusRoundType type) : type_(type) {
    // These names have to equal the clip events in kWordInWelcome; the fourth one moves the round
    // on instead of making a sound.
    RegisterSound("WordInStart", AUDIO_CLIP_BEGIN_BATTLE);
    RegisterSound("WordInComplete", AUDIO_CLIP_HIT_04);
    RegisterSound("WelcomeFadeOutStart", AUDIO_CLIP_END_BATTLE);
    RegisterMessage("WelcomeFadeOutComplete", [this] {
        // An event that arrives after the popup has closed must not start the round.
        if (isOpen) WelcomeFadeOutComplete();
    });
    RegisterSound("ResultsSlideoutCallback", AUDIO_CLIP_SLIDE_OUT_HOOKSET_RESULTS);
    RegisterMessage("ResultsSlideoutComplete", [this] {
        if (!isOpen) return;
        if (gameManager)
            gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_CAUGHT_FISH);
        ResultsSlideoutComplete();
    });
}

void BonusRoundPopupScript::RegisterSound(std::string event, int clip) {
    // gameManager is read when the event arrives, so registering from the constructor works before
    // the pointer is set.
    RegisterMessage(std::move(event), [this, clip] {
        if (gameManager) gameManager->PlaySound(clip);
    });
}

void BonusRoundPopupScript::RegisterTimedRoundSounds() {
    RegisterSound("PlayStartSound", AUDIO_CLIP_BEGIN_BATTLE);
    RegisterSound("PlayHitSound", AUDIO_CLIP_HIT_04);
    RegisterSound("PlayEndSound", AUDIO_CLIP_END_BATTLE);
    RegisterSound("GameOverAnimationStart", AUDIO_CLIP_SLIDE_OUT_HOOKSET_RESULTS);
    RegisterSound("GameOverAnimationComplete", AUDIO_CLIP_HIT_04);
}

void BonusRoundPopupScript::OpenRound(bool setActiveRound) {
    // With false the session's mark stays as it is, though CloseRound clears it in either case.
    if (setActiveRound && GameManagerScript::session) {
        GameManagerScript::session->currentBonusRound = type_;
    }
    coinsWon = orbsWon = 0;
    // Paused and not stopped, so that CloseRound can unpause the theme.
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    ShowFishingScreen(false);
    PlayAnimation(kWelcomeState);
}

// Credits the profile at once and keeps the round's totals for the trace and the analytics: with
// 100 coins on the profile, a prize of 25 makes 125 and adds 25 to coinsWon. Without a profile, or
// for a negative amount or another currency, nothing changes.
void BonusRoundPopupScript::PayPrize(int currency, int amount) {
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    if (!profile || amount < 0) return;
    if (currency == CURRENCY_TYPE_ORBS) {
        orbsWon += amount;
        profile->SetOrbs(profile->GetOrbs() + amount);
    } else if (currency == CURRENCY_TYPE_COINS) {
        coinsWon += amount;
        profile->SetCoins(profile->GetCoins() + amount);
    }
}

// Belongs after the last PayPrize, since the trace takes the totals as they stand. The upload
// requested here is the one UploadState polls.
void BonusRoundPopupScript::FinishRound() {
    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_BONUS_ROUND);
    if (GameManagerScript::session) upload_.Request(*GameManagerScript::session);
    Trace("bonus", {{"round", std::string(BonusRoundTypeName(type_))},
                    {"coins", std::to_string(coinsWon)},
                    {"orbs", std::to_string(orbsWon)}});
}

void BonusRoundPopupScript::SlideResultsIn() {
    PlayAnimation(kResultsState);
}

int BonusRoundPopupScript::UploadState() {
    // Without a session there is nothing to wait for.
    if (!GameManagerScript::session) return 1;
    return upload_.Poll(*GameManagerScript::session);
}

// Undoes OpenRound's effects outside the popup: fishing screen back, theme resumed, round mark
// cleared. The base cleanup comes last, once the totals and the manager have been used.
void BonusRoundPopupScript::CloseRound(const std::string& analyticsEvent) {
    ShowFishingScreen(true);
    if (gameManager && GameManagerScript::IsProductionBuild() &&
        gameManager->platform().analytics && GameManagerScript::profile) {
        using engine::AnalyticsValue;
        gameManager->platform().analytics->SendEvent(
            analyticsEvent,
            {{engine::HiddenString("Level").Reveal(),
              AnalyticsValue(std::int64_t{GameManagerScript::profile->GetLevel()})},
             {engine::HiddenString("Lake").Reveal(),
              AnalyticsValue(std::int64_t{gameManager->GetPlayersHighestUnlockedLake(false)})},
             {engine::HiddenString("Orbs").Reveal(), AnalyticsValue(std::int64_t{orbsWon})},
             {engine::HiddenString("Coins").Reveal(), AnalyticsValue(std::int64_t{coinsWon})}});
    }
    if (gameManager) {
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_CAUGHT_FISH);
    }
    if (GameManagerScript::session) {
        GameManagerScript::session->currentBonusRound = BonusRoundType::TYPE_NONE;
    }
    GenericPopupScript::PopupCleanup();
}

int BonusRoundPopupScript::LakeMultiplier() const {
    const int highest = gameManager ? gameManager->GetPlayersHighestUnlockedLake(false) : 0;
    // Highest lake 0 gives 1, 1 gives 2, and 2 or more gives 3; without a manager the result is 1.
    return highest < 2 ? highest + 1 : 3;
}

// If the popup lacks the clip, the completion handler is called directly, so the round goes on
// instead of waiting for an event that won't come. A state other than kWelcomeState is taken for
// the results.
void BonusRoundPopupScript::PlayAnimation(const char* state) {
    if (roundAnimation && roundAnimation->HasState(state)) {
        roundAnimation->Play(state);
    } else if (std::string(state) == kWelcomeState) {
        WelcomeFadeOutComplete();
    } else {
        ResultsSlideoutComplete();
    }
}

std::int64_t BonusRoundPopupScript::ClockedRoundSeconds(bool productionBuild, int debugSeconds) {
    if (productionBuild) return 30;
    // A debug length of zero or less gives a round of 0 seconds.
    return debugSeconds > 0 ? debugSeconds : 0;
}

float BonusRoundPopupScript::Now() const {
    return world().time().time();
}

void BonusRoundPopupScript::BeginCountdown() {
    countdownIndex = 0;
    countdownTime = Now();
    if (countdownText) countdownText->gameObject().SetActive(true);
    if (!countdownWords.empty()) SetText(countdownText, countdownWords.front());
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_ROUND_CLOCK_TICK);
}

// Returns true once the count is over. With three words, the first shows from BeginCountdown and
// the others after about 0.5 and 1.0 seconds; at about 1.5 the index reaches 3 and the end is
// reported without a tick.
bool BonusRoundPopupScript::CountdownStep() {
    const float now = Now();
    if (now - countdownTime <= 0.5f) return false;
    // Counting from the present time gives the next word its full half second even after a slow
    // frame.
    countdownTime = now;
    ++countdownIndex;
    if (countdownIndex > 2) return true;
    if (countdownIndex < static_cast<int>(countdownWords.size())) {
        SetText(countdownText, countdownWords[static_cast<std::size_t>(countdownIndex)]);
    }
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_ROUND_CLOCK_TICK);
    return false;
}

void BonusRoundPopupScript::EndCountdown() {
    if (countdownText) countdownText->gameObject().SetActive(false);
}

void BonusRoundPopupScript::PrepareClock(std::int64_t seconds) {
    roundSeconds = seconds;
    shownSeconds = seconds;
    if (!timerText) return;
    timerText->gameObject().SetActive(false);
    timerText->SetText(DurationFormatter::FormatDuration(seconds));
    // Clears the warning colour that an earlier countdown of the clock may have left.
    timerText->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

void BonusRoundPopupScript::StartClock() {
    if (timerText) timerText->gameObject().SetActive(true);
    roundStartTime = Now();
    shownSeconds = roundSeconds;
}

// Returns the seconds left; zero or less means time is up. Rounding up keeps the full number on
// show during the first second: 25.2 seconds into a round of 30, 4.8 remain and 5 is shown.
float BonusRoundPopupScript::ClockStep() {
    const float remaining = roundStartTime - Now() + static_cast<float>(roundSeconds);
    const auto whole = static_cast<std::int64_t>(std::ceil(remaining));
    // True when the whole second changes, not on each frame, so the tick sounds as the count comes
    // to 5, 4, 3, 2, 1 and 0.
    if (whole < shownSeconds) {
        if (remaining <= 5.0f) {
            if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_ROUND_CLOCK_TICK);
            if (timerText) timerText->SetColor(kTimerWarningColor);
        }
        shownSeconds = whole;
    }
    if (remaining > 0.0f) {
        SetText(timerText, DurationFormatter::FormatDuration(whole));
    } else if (timerText) {
        timerText->SetText(":00");
        timerText->SetColor(kTimerWarningColor);
    }
    return remaining;
}

void BonusRoundPopupScript::ShowSavingUnlessUploaded() {
    // Polls first, so that an upload already done doesn't bring up the indicator.
    if (UploadState() != 1 && savingIndicator) savingIndicator->gameObject().SetActive(true);
}

// A result of 1 swaps the indicator for the exit button and -1 shows the indicator; with another
// value the display stays as it is. Until the 1 comes, this step doesn't offer the exit.
void BonusRoundPopupScript::WaitForSaveStep() {
    const int upload = UploadState();
    if (upload == -1 && savingIndicator) {
        savingIndicator->gameObject().SetActive(true);
    } else if (upload == 1) {
        if (exitButton) exitButton->gameObject().SetActive(true);
        if (savingIndicator) savingIndicator->gameObject().SetActive(false);
    }
}

// Makes at most one transition per call and returns false for a state it doesn't handle, such as
// welcomeRun or bonusInit, so that the caller can. The state numbers come in a struct at run time,
// hence the chain of comparisons instead of a switch.
bool BonusRoundPopupScript::TimedRoundStep(int& state, const TimedRoundStates& states,
                                           int tutorialType) {
    if (state == states.welcomeInit) {
        state = states.welcomeRun;
    } else if (state == states.tutorialInit) {
        ShowObject(welcomePanel, false);
        state = states.tutorialRun;
        if (gameManager) {
            gameManager->StartPopup(gameManager->tutorialPopup, false, tutorialType,
                                    GameManagerScript::NoCloseHandler());
        }
    } else if (state == states.countdownInit) {
        BeginCountdown();
        state = states.countdownRun;
    } else if (state == states.countdownRun) {
        if (CountdownStep()) state = states.countdownCleanup;
    } else if (state == states.countdownCleanup) {
        EndCountdown();
        state = states.bonusInit;
    } else if (state == states.resultsCleanup) {
        ShowSavingUnlessUploaded();
        state = states.waitForSave;
    } else if (state == states.waitForSave) {
        WaitForSaveStep();
    } else {
        return false;
    }
    return true;
}

void BonusRoundPopupScript::DressScorePopup(engine::SceneObject& popup,
                                            const std::string& imageName, const std::string& text,
                                            glm::vec4 color) {
    // Inactive children are included, so an image hidden by an earlier call can be found and shown
    // again. An empty imageName hides them all.
    for (const auto& image : popup.GetComponentsInChildren<engine::Image>(true)) {
        if (image) {
            image->gameObject().SetActive(!imageName.empty() &&
                                          image->gameObject().name() == imageName);
        }
    }
    const auto texts = popup.GetComponentsInChildren<engine::Text>(true);
    if (!texts.empty() && texts.front()) {
        texts.front()->SetText(text);
        texts.front()->SetColor(color);
    }
}
