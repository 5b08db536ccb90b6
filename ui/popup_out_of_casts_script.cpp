/*
 * Offers three ways out of an empty cast balance and closes itself. Every frame recomputes the
 * missing casts, the orb price and the countdown, so the numbers follow casts that return while
 * the popup is open. Button handlers only do their immediate work and set a flag; the frame update
 * sees the flag, or a full balance, and does the closing. After an orb refill it also starts the
 * hearts-replenished popup, which reads the cast count left in this object.
 */
#include "ui/popup_out_of_casts_script.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/audio_clip_ids.h"
#include "core/duration_formatter.h"
#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "core/session_record.h"
#include "engine/hidden_string.h"
#include "profile/player_profile.h"
#include "profile/talent_definition.h"
#include "profile/talent_upgrade_prices.h"

namespace {

constexpr float kSuperHighDefScale = 0.9f;
// The launch value the hearts-replenished popup reads as casts bought with orbs.
constexpr int kHeartsFromOrbs = 1;

std::string Plus(std::int64_t amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

PopupOutOfCastsScript::PopupOutOfCastsScript() {
    RegisterMessage("useOrbsButtonPressed", [this] { useOrbsButtonPressed(); });
    RegisterMessage("watchAdButtonPressed", [this] { watchAdButtonPressed(); });
    RegisterMessage("quitButtonPressed", [this] { quitButtonPressed(); });
}

// Scales the price for 15 casts to the missing ones and drops the fraction. At 10 orbs per 15, 20
// missing casts cost 13.33, so 13; a single one costs 0.67, which truncates to 0 and is raised to
// 1.
std::int32_t PopupOutOfCastsScript::OrbPrice(std::int32_t orbsPerFifteen, std::int64_t missing) {
    // The setting comes from the server: a negative one would pay the player for the refill, a
    // huge one must not overflow the price.
    const double perCast = static_cast<double>(std::max(0, orbsPerFifteen)) / 15.0;
    const double price =
        std::trunc(perCast * static_cast<double>(std::max<std::int64_t>(0, missing)));
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Capped while still a double, because converting a value outside the int32 range is
    // undefined.
    const auto orbs = static_cast<std::int32_t>(std::min(price, kMax));
    return orbs == 0 ? 1 : orbs;
}

std::int64_t PopupOutOfCastsScript::CastsFromAd(std::int32_t castsPerAd, std::int64_t missing) {
    // One video never gives more than is missing: 5 per video with 3 missing gives 3. The inner
    // max keeps the upper bound from falling below 0, since clamp needs ordered bounds.
    return std::clamp<std::int64_t>(castsPerAd, 0, std::max<std::int64_t>(0, missing));
}

void PopupOutOfCastsScript::Awake() {
    GenericPopupScript::Awake();
    auto button = [this](const char* path) {
        engine::Handle<engine::SceneObject> found = gameObject().Find(path);
        return found ? found->GetComponent<engine::Button>() : engine::Handle<engine::Button>();
    };
    useOrbsButton = button("Panel/UseOrbsButton");
    watchAdButton = button("Panel/WatchAdArea/WatchAdButton");
    quitButton = button("Panel/QuitButton");
    // The cast to int truncates, so the small addition keeps a float product just under a whole
    // number from showing one percent too little.
    const int percent = static_cast<int>(kTalentWatchAdDiscount * 100.0f + 0.01f);
    SetText(talentHintText, engine::HiddenString("Upgrade your talents to get ").Reveal() +
                                std::to_string(percent) +
                                engine::HiddenString("% off with a video!").Reveal());
}

void PopupOutOfCastsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    for (const engine::Handle<engine::Button>& b : {useOrbsButton, watchAdButton, quitButton}) {
        if (b) b->SetInteractable(true);
    }
    // These flags both block the buttons and make the frame update close the popup, so a leftover
    // one would end the new opening at once.
    usedOrbs = quitPressed = adStarted = false;

    ShowObject(watchAdArea, false);
    ShowObject(noAdArea, false);
    for (const auto& object : hiddenAtOpen) ShowObject(object, false);
    for (const auto& object : shownAtOpen) ShowObject(object, true);
    ShowFishingScreen(false);

    SetText(refillCountdownText, RefillCountdownText());
    // A press before the first frame must pay this opening's price, not the last one's.
    if (const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile) {
        ShowPrices(profile->GetMaxCasts() - profile->GetCastsRemaining());
    }
    // Availability is read once per opening; whether the player may still watch a video this
    // session is asked again every frame.
    adAvailability =
        gameManager ? gameManager->RewardedAdAvailableType() : REWARDED_AD_AVAILABLE_TYPE_NONE;
    RefreshAdButtons();

    if (gameManager && gameManager->IsDeviceSuperHighDef()) {
        ScalePopup(true, kSuperHighDefScale);
    } else {
        ScalePopup(false, 1.0f);
    }
    PopupInitializePost(launch);
}

void PopupOutOfCastsScript::Update() {
    if (isOpen) {
        RefreshAdButtons();
        SetText(refillCountdownText, RefillCountdownText());
        const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
        const std::int64_t c = profile ? profile->GetCastsRemaining() : 0;
        const std::int64_t m = profile ? profile->GetMaxCasts() : 0;
        // Prices stop updating once orbs were used. The balance is full by then, and a refresh
        // would overwrite the bought cast count with 0 before the next popup reads it.
        if (c != m && !usedOrbs) {
            ShowPrices(m - c);
            // Nothing taken and casts still missing: the popup stays open. Every other case,
            // including a missing profile where both counts are 0, falls through to closing.
            if (!quitPressed && !adStarted) {
                GenericPopupScript::Update();
                return;
            }
        }
        ShowFishingScreen(true);
        PopupCleanup();
        // Started only after this popup's own cleanup. A quit, a started video or casts that
        // filled up by themselves close without a follow-up.
        if (usedOrbs && gameManager) {
            gameManager->StartPopup(gameManager->heartsReplenishedPopup, false, kHeartsFromOrbs);
        }
    }
    GenericPopupScript::Update();
}

// Stores the same numbers it displays, so the orb button charges the price last shown.
void PopupOutOfCastsScript::ShowPrices(std::int64_t missing) {
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    orbPrice = OrbPrice(session ? session->GetOrbsPerFifteenCasts() : 0, missing);
    SetText(orbPriceText, std::to_string(orbPrice));
    SetText(orbPriceText2, std::to_string(orbPrice));
    castsFromOrbs = missing;
    SetText(orbCastsText, Plus(castsFromOrbs));
    SetText(orbCastsText2, Plus(castsFromOrbs));
    castsFromAd = CastsFromAd(session ? session->GetCastsPerAd() : 0, missing);
    SetText(adCastsText, Plus(castsFromAd));
}

void PopupOutOfCastsScript::useOrbsButtonPressed() {
    if (AnyButtonTaken()) return;
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    // Too few orbs leaves every flag unset, so the video and quit buttons still work.
    if (!profile || profile->GetOrbs() < orbPrice) return;
    profile->SetOrbs(profile->GetOrbs() - orbPrice);
    profile->SetCastsRemaining(profile->GetMaxCasts());
    PlayClickSound();
    if (GameManagerScript::session) {
        // Requested after both balances have changed; the flag below then lets the next frame
        // close the popup.
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
    usedOrbs = true;
}

void PopupOutOfCastsScript::watchAdButtonPressed() {
    if (AnyButtonTaken() || !gameManager) return;
    // Only a video that really started counts as taken; otherwise the popup stays open and the
    // player can choose again.
    if (!gameManager->ShowRewardedAd(REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS)) return;
    PlayClickSound();
    adStarted = true;
}

void PopupOutOfCastsScript::quitButtonPressed() {
    if (AnyButtonTaken()) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    quitPressed = true;
}

std::string PopupOutOfCastsScript::RefillCountdownText() const {
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    // Without a profile or session the countdown shows a zero duration.
    if (!profile || !session) return DurationFormatter::FormatDuration(0);
    // The stamina talent feeds into the wait; without a game manager there is no talent table, so
    // it counts as 0.
    const std::int32_t stamina =
        gameManager
            ? profile->GetTalentEffect(gameManager->talentTable, TALENT_TYPE_STAMINA_EFFICIENCY)
            : 0;
    // A refill setting below 0 from the server, or a clock that has run past the refill, would
    // count up from below 0.
    const std::int64_t wait =
        CastRefillWait(std::max(0, session->GetCastRefillSeconds()), stamina,
                       profile->GetCastRefillStartTime(), session->GetClock());
    return DurationFormatter::FormatDuration(std::max<std::int64_t>(0, wait));
}

// Exactly one of the two areas is visible after each call. The session check can withdraw the
// offer while the popup is open, but an opening that found no video type never shows it.
void PopupOutOfCastsScript::RefreshAdButtons() {
    bool offer = false;
    if (adAvailability != REWARDED_AD_AVAILABLE_TYPE_NONE && gameManager) {
        offer = gameManager->CanPlayerWatchAdThisSession();
    }
    ShowObject(watchAdArea, offer);
    ShowObject(noAdArea, !offer);
}
