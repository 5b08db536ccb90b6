/*
 * Chooses each frame between three views, a frenzy under way, the cooldown and the start offer,
 * and takes the payment for a start. RefreshFrenzyView works out the day's count, the price and
 * the time left from the profile, the server's settings and the session clock. The buttons rely on
 * what it last stored: the price paid is the frenzyCost on show. A button that goes through sets
 * closing, which blocks further presses until Update closes the popup.
 */
#include "ui/popup_start_fish_frenzy_script.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "engine/world.h"

PopupStartFishFrenzyScript::PopupStartFishFrenzyScript() {
    RegisterMessage("ButtonPressedUseGems", [this] { ButtonPressedUseGems(); });
    RegisterMessage("ButtonPressedFreeFrenzy", [this] { ButtonPressedFreeFrenzy(); });
    RegisterMessage("ButtonPressedWatchAd", [this] { ButtonPressedWatchAd(); });
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

void PopupStartFishFrenzyScript::ShowText(const engine::Handle<engine::Text>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

void PopupStartFishFrenzyScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    closing = false;
    adType = 0;
    ShowText(notEnoughOrbsText, false);
    // Run before the popup is shown, so it opens on the right panel with the right price.
    RefreshFrenzyView();
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupStartFishFrenzyScript::Update() {
    if (isOpen) {
        // Repeated each frame, so the cooldown text counts down and the start offer replaces it
        // without a reopening.
        RefreshFrenzyView();
        if (closing) PopupCleanup();
    }
    GenericPopupScript::Update();
}

void PopupStartFishFrenzyScript::RefreshFrenzyView() {
    PlayerProfile* profile = GameManagerScript::profile.get();
    const SessionRecord* session = GameManagerScript::session.get();
    // With any of these missing the panels and the price stay as they were.
    if (!gameManager || !profile || !session) return;
    adType = gameManager->RewardedAdAvailableType();

    // Only the day of the year is compared: a year later on the same day keeps the count.
    const int today = world().date().LocalNow().dayOfYear;
    // The reset is saved only when the day changes, not on each frame's refresh.
    if (profile->frenzyDay != today) {
        profile->frenzyDay = today;
        profile->frenzyCountToday = 0;
        gameManager->SaveUserID();
    }
    const GameSettingsReply& settings = gameManager->GameSettings();
    // Outside values are bounded here: a damaged saved count below 0 or a negative price from
    // the server never pays the player for a start, and a huge one never wraps round to cheap.
    const std::int64_t bought = std::max(profile->frenzyCountToday, 0);
    // The price is the base times one more than today's paid starts: with a base of 10 it runs 10,
    // 20, 30. The product is taken in 64 bits, where even two largest 32-bit values fit, and only
    // then cut to the int range.
    const std::int64_t base = std::max(settings.chosenFrenzyBaseGemsToStart, 0);
    frenzyCost = static_cast<int>(
        std::min<std::int64_t>(base * (bought + 1), std::numeric_limits<std::int32_t>::max()));

    // A running frenzy comes before the cooldown, which has usually begun as well by then.
    if (gameManager->IsFishFrenzyOn()) {
        ShowObject(frenzyOnPanel, true);
        ShowObject(cooldownPanel, false);
        ShowObject(startPanel, false);
        return;
    }
    const std::int64_t now = session->GetClock();
    const std::int64_t last = profile->fishFrenzyStartTime;
    // Minutes to seconds, widened first so that a large setting cannot overflow.
    const std::int64_t cooldown = std::int64_t{settings.chosenFrenzyMinutesBetweenFrenzies} * 60;
    if (now - last < cooldown) {
        ShowObject(cooldownPanel, true);
        // With a cooldown of 3600 s, a start at 1000 and the clock at 2200, 1000 + 3600 - 2200 =
        // 2400 s are left. At 4600 exactly the start offer is back.
        SetText(cooldownText, DurationFormatter::FormatDuration(last + cooldown - now));
        ShowObject(startPanel, false);
    } else {
        ShowObject(startPanel, true);
        if (profile->infiniteHearts) {
            ShowObject(freePanel, true);
            ShowObject(paidPanel, false);
        } else {
            ShowObject(paidPanel, true);
            SetText(costText, std::to_string(frenzyCost));
            const bool adReady = adType != 0;
            if (watchAdButton) watchAdButton->gameObject().SetActive(adReady);
            ShowObject(noAdPlaceholder, !adReady);
            ShowObject(freePanel, false);
        }
        ShowObject(cooldownPanel, false);
    }
    ShowObject(frenzyOnPanel, false);
}

void PopupStartFishFrenzyScript::StartFrenzy() {
    // Set first, so it holds even when the manager, profile or session is missing.
    closing = true;
    if (gameManager) {
        gameManager->pendingFrenzyPopup = true;
        gameManager->RespawnFish(true);
    }
    if (GameManagerScript::profile && GameManagerScript::session) {
        GameManagerScript::profile->fishFrenzyStartTime = GameManagerScript::session->GetClock();
    }
}

void PopupStartFishFrenzyScript::ButtonPressedUseGems() {
    // One start per opening: a second press before the popup closes pays nothing more.
    if (closing || !gameManager) return;
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!profile) return;
    const int orbs = profile->GetOrbs();
    // Having exactly the price is enough. A refusal leaves closing unset, so the popup stays open
    // for another choice.
    if (orbs < frenzyCost) {
        // Shown again, so that its appearance plays once more.
        ShowText(notEnoughOrbsText, false);
        ShowText(notEnoughOrbsText, true);
        gameManager->PlaySound(AUDIO_CLIP_BONUS_TARGET_BAD);
        return;
    }
    profile->SetOrbs(orbs - frenzyCost);
    StartFrenzy();
    profile->frenzyCountToday += 1;
    // Saved last, so one save holds the lower balance, the start time and the raised count.
    gameManager->SaveUserID();
}

void PopupStartFishFrenzyScript::ButtonPressedFreeFrenzy() {
    if (closing) return;
    StartFrenzy();
}

void PopupStartFishFrenzyScript::ButtonPressedWatchAd() {
    if (closing) return;
    // No frenzy starts here and no cooldown begins; the ad is only asked for under its own type.
    // The popup closes whether or not the ad could be shown.
    if (!gameManager || !gameManager->ShowRewardedAd(REWARDED_AD_TYPE_START_FISH_FRENZY)) {
        GameManagerScript::DebugLog("ERROR: Ad not available, but watch ad button was pressed!");
    }
    closing = true;
}

void PopupStartFishFrenzyScript::ButtonPressedOk() {
    if (closing) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closing = true;
}
