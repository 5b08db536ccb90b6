/*
 * Runs the orbs store: an introductory tab, a tab for watching a video or opening a gift, and a
 * tab that trades coins for orbs. Opening saves the fishing screen's state and hides it, and
 * SelectTab swaps the panels. Update refreshes the movie tab each frame. Leaving goes through the
 * closing flag: a button sets it, and a later Update restores the saved screen and cleans up. The
 * trade changes the shared profile directly and then asks the session for an upload.
 */
#include "ui/popup_upgrades.h"

#include <string>

#include "core/audio_clip_ids.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "core/tutorial_type.h"
#include "engine/hidden_string.h"
#include "engine/platform/analytics.h"
#include "ui/tutorial_access.h"

// The strings are separate from the method names, so renaming a method does not rename the message
// that reaches it.
PopupUpgrades::PopupUpgrades() {
    RegisterMessage("ButtonPressedOrbs", [this] { ButtonPressedOrbs(); });
    RegisterMessage("ButtonPressedMovie", [this] { ButtonPressedMovie(); });
    RegisterMessage("ButtonPressedTopButtonConvert", [this] { ButtonPressedTopButtonConvert(); });
    RegisterMessage("ButtonPressedWatchMovie", [this] { ButtonPressedWatchMovie(); });
    RegisterMessage("ButtonPressedConvertCoinsToGems",
                    [this] { ButtonPressedConvertCoinsToGems(); });
    RegisterMessage("ButtonPressedOpenGift", [this] { ButtonPressedOpenGift(); });
    RegisterMessage("ButtonPressedHelp", [this] { ButtonPressedHelp(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

// The exchange gets dearer as the player's level rises. With a base price of 1000, levels up to 13
// pay 200, 14 to 23 pay 250, 24 to 38 pay 333, 39 to 58 pay 500, and higher levels pay 1000. The
// division drops the fraction, so a base of 4 gives 0 at level 13, which ComputeExchangePrice
// treats as no exchange.
std::int32_t PopupUpgrades::ExchangePriceForLevel(std::int32_t level, std::int32_t basePrice) {
    if (level <= 13) return basePrice / 5;
    if (level <= 23) return basePrice / 4;
    if (level <= 38) return basePrice / 3;
    if (level <= 58) return basePrice / 2;
    return basePrice;
}

void PopupUpgrades::ComputeExchangePrice() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    // Without a profile or game manager the previous price and the button's state stay as they
    // are.
    if (!gameManager || !profile) return;
    const GameSettingsReply& settings = gameManager->GameSettings();
    exchangePrice = ExchangePriceForLevel(profile->curLevel, settings.coinsToOrbsPrice);
    // A price the server left at 0 or below would hand out orbs for nothing: no exchange then.
    ShowObject(exchangeTabButton,
               profile->curLevel >= settings.coinsToOrbsLevel - 1 && exchangePrice > 0);
}

void PopupUpgrades::Start() {
    ComputeExchangePrice();
}

void PopupUpgrades::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    const SessionRecord* session = GameManagerScript::session.get();
    // Copied at opening, so the wait shown does not shift if the session's value changes while the
    // popup is open.
    movieCooldownSeconds = session ? session->orbsAdCooldownSeconds : 0;
    SetText(titleText, engine::HiddenString("Watch a video for orbs: ").Reveal() +
                           std::to_string(session ? session->orbsPerAd : 0));
    closing = false;
    if (watchButton) watchButton->gameObject().SetActive(false);
    ShowObject(videoReadyImage, false);
    if (cooldownText) cooldownText->gameObject().SetActive(false);
    ShowObject(noVideoNotice, false);
    RefreshMovieTab();
    if (gameManager) {
        // Taken before Hide, since a snapshot made afterwards would record the hidden screen and
        // Restore would bring back nothing.
        savedScreen = FishingScreenSnapshot::Take(*gameManager);
        FishingScreenSnapshot::Hide(*gameManager);
    }
    SelectTab(launchRecord.param);
    ComputeExchangePrice();
    // Opening the store moves an open tutorial on to its next page. The friend battle help is left
    // on its page.
    if (gameManager && OpenTutorialPopup(*gameManager) &&
        OpenTutorialKind(*gameManager) != TUTORIAL_TYPE_FRIEND_BATTLE_HELP) {
        ForceTutorialNextIfOpen(*gameManager);
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

// Hides all three panels before showing one, so two can never be visible together. A value that is
// neither the movie nor the exchange tab falls back to the first, and currentTab then holds that
// corrected value.
void PopupUpgrades::SelectTab(int tab) {
    SetText(priceText, std::to_string(exchangePrice));
    ShowObject(firstPanel, false);
    ShowObject(moviePanel, false);
    ShowObject(exchangePanel, false);
    if (tab == kMovieTab) {
        ShowObject(moviePanel, true);
        SetText(panelText, engine::HiddenString("Watch a short video to earn free orbs!").Reveal());
    } else if (tab == kExchangeTab) {
        ShowObject(exchangePanel, true);
        SetText(panelText, engine::HiddenString("Trade ").Reveal() + std::to_string(exchangePrice) +
                               engine::HiddenString(" coins for ").Reveal() +
                               std::to_string(exchangeAmount) +
                               engine::HiddenString(" orbs").Reveal());
    } else {
        tab = kFirstTab;
        ShowObject(firstPanel, true);
        SetText(panelText,
                engine::HiddenString("Orbs buy gear, lakes and faster talents.").Reveal());
    }
    currentTab = tab;
    // Cleared on every switch so that it does not linger over another tab; on the movie tab,
    // RefreshMovieTab shows it again when no video is ready.
    ShowObject(noVideoNotice, false);
}

void PopupUpgrades::Update() {
    if (isOpen && gameManager) {
        if (closing) {
            // Cleared before the cleanup, so one request closes the popup once.
            closing = false;
            savedScreen.Restore(*gameManager);
            PopupCleanup();
        } else {
            RefreshMovieTab();
        }
    }
    GenericPopupScript::Update();
}

// Switches the movie tab between its offer and its countdown, and does nothing while another tab
// is selected. Being called each frame keeps the countdown moving and lets the watch button follow
// the availability of an ad.
void PopupUpgrades::RefreshMovieTab() {
    const PlayerProfile* profile = GameManagerScript::profile.get();
    const SessionRecord* session = GameManagerScript::session.get();
    if (currentTab != kMovieTab || !profile || !session || !gameManager) return;
    // Both the cooldown and the gift are measured against the session's server time, not the
    // device clock.
    const std::int64_t now = session->serverTimeNow;
    const std::int64_t sinceLast = now - profile->adWatchedGemsTime;
    // Strictly less, so the offer returns one second after the countdown reaches zero. With a last
    // video at 1000 and a cooldown of 300, time 1200 shows 100 seconds left, 1300 shows 0, and
    // 1301 shows the button.
    if (movieCooldownSeconds < sinceLast) {
        const bool ready =
            gameManager->RewardedAdAvailableType() != REWARDED_AD_AVAILABLE_TYPE_NONE;
        if (watchButton) {
            watchButton->gameObject().SetActive(true);
            // When the wait is over but no ad is available, the button stays visible but cannot be
            // pressed, and the notice appears.
            watchButton->SetInteractable(ready);
        }
        ShowObject(videoReadyImage, ready);
        ShowObject(noVideoNotice, !ready);
        if (cooldownText) cooldownText->gameObject().SetActive(false);
    } else {
        if (watchButton) watchButton->gameObject().SetActive(false);
        ShowObject(videoReadyImage, false);
        ShowObject(noVideoNotice, false);
        if (cooldownText) cooldownText->gameObject().SetActive(true);
        SetText(cooldownText,
                "Next movie in:\n" + DurationFormatter::FormatDuration(profile->adWatchedGemsTime +
                                                                       movieCooldownSeconds - now));
    }
    // A stored time of 0 counts as due at once; otherwise the time must already have passed.
    const bool giftDue = profile->nextGiftAvailableTic == 0 || profile->nextGiftAvailableTic < now;
    ShowObject(openGiftButton, giftDue);
    ShowObject(giftNotDueButton, !giftDue);
}

void PopupUpgrades::ButtonPressedOrbs() {
    PlayClickSound();
    SelectTab(kFirstTab);
}
void PopupUpgrades::ButtonPressedMovie() {
    PlayClickSound();
    SelectTab(kMovieTab);
}
void PopupUpgrades::ButtonPressedTopButtonConvert() {
    PlayClickSound();
    SelectTab(kExchangeTab);
}

void PopupUpgrades::ButtonPressedWatchMovie() {
    // Closes only if the ad call reports success; otherwise the store stays open for another try.
    if (gameManager && gameManager->ShowRewardedAd(REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS)) {
        closing = true;
    }
}

void PopupUpgrades::ButtonPressedConvertCoinsToGems() {
    PlayerProfile* profile = GameManagerScript::profile.get();
    // The button is disabled while the feedback of the last trade shows, so this test also stops a
    // message arriving in that time from trading twice.
    if (!gameManager || !profile || (exchangeButton && !exchangeButton->IsInteractable())) return;
    engine::Handle<engine::SceneObject> feedback;
    // A price of 0 or less gets the same refusal as too few coins. With a price of 200, a player
    // holding 250 coins keeps 50 and gains exchangeAmount orbs, while one holding 199 is refused
    // and nothing changes.
    if (exchangePrice <= 0 || profile->GetCoins() < exchangePrice) {
        feedback = exchangeNotEnoughCoins;
        gameManager->PlaySound(AUDIO_CLIP_BONUS_TARGET_BAD);
    } else {
        profile->SetCoins(profile->GetCoins() - exchangePrice);
        profile->SetOrbs(profile->GetOrbs() + exchangeAmount);
        feedback = exchangeSuccess;
        gameManager->PlaySound(AUDIO_CLIP_HIT_02);
        // Coins and orbs are the server's to keep: without an upload the next login undoes it.
        if (GameManagerScript::session) {
            GameManagerScript::session->RequestStatsUpload(false, false, false, false);
        }
        Trace("purchase",
              {{"item", "orbs"}, {"currency", "coins"}, {"price", std::to_string(exchangePrice)}});
    }
    ShowObject(feedback, true);
    // Disabled after a refusal as well as a trade; CoinsToGemsComplete enables it again after
    // feedbackSeconds.
    if (exchangeButton) exchangeButton->SetInteractable(false);
    // The delayed call holds a handle instead of a bare this, and tests it, because the popup may
    // be gone by the time it runs.
    engine::Handle<PopupUpgrades> self(this);
    Invoke(
        [self, feedback] {
            if (self) self->CoinsToGemsComplete(feedback);
        },
        feedbackSeconds);
}

// Receives the notice that was shown, so it hides the right one whether the trade went through or
// was refused.
void PopupUpgrades::CoinsToGemsComplete(const engine::Handle<engine::SceneObject>& feedback) {
    ShowObject(feedback, false);
    if (exchangeButton) exchangeButton->SetInteractable(true);
}

void PopupUpgrades::ButtonPressedOpenGift() {
    // The gift popup is started right away, while the store itself closes in its next open Update.
    closing = true;
    if (gameManager) gameManager->StartPopup(gameManager->giftPopup, true, 1);
}

void PopupUpgrades::ButtonPressedHelp() {
    if (!gameManager) return;
    // The store is hidden, not closed: closing stays unset and the saved screen is kept for the
    // real exit. The callback given to StartPopup shows the store again.
    gameObject().SetActive(false);
    gameManager->PlaySound(AUDIO_CLIP_HIT_02);
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (GameManagerScript::IsProductionBuild() && gameManager->platform().analytics) {
        gameManager->platform().analytics->SendEvent(
            "HELP_BuyGems",
            {engine::AnalyticsParam{"Player Level",
                                    static_cast<std::int64_t>(profile ? profile->curLevel : 0)}});
    }
    // The callback captures this handle and not the popup, so it can test whether the object still
    // exists before showing it.
    engine::Handle<engine::SceneObject> store = gameObject().handle();
    gameManager->StartPopup(gameManager->tutorialPopup, false, TUTORIAL_TYPE_HELP_BUY_GEMS,
                            [store](engine::Transform&) {
                                if (store) store->SetActive(true);
                            });
}

void PopupUpgrades::ButtonPressedQuit() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    // Leaves the restoring and cleanup to Update, the one place that does both.
    closing = true;
}
