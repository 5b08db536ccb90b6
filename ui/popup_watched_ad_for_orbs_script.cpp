/*
 * Grants the reward in a single pass of PopupInitialize, so the orbs do not depend on the OK
 * press. ButtonPressedOk only raises okPressed, and Update turns that flag into a close once
 * StatsUploadArrived reports true.
 */
#include "ui/popup_watched_ad_for_orbs_script.h"

#include <array>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "engine/platform/analytics.h"
#include "engine/world.h"
#include "profile/rewarded_ad_types.h"

PopupWatchedAdForOrbsScript::PopupWatchedAdForOrbsScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

void PopupWatchedAdForOrbsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    ShowObject(waitingIndicator, false);
    ShowObject(okButton, true);
    okPressed = false;

    PlayerProfile* profile = GameManagerScript::profile.get();
    SessionRecord* session = GameManagerScript::session.get();
    // If the launch type differs or the profile, session or game manager is absent, the whole
    // block is skipped: no orbs, no time stamp and no new texts. The popup still opens with its OK
    // button.
    if (launchRecord.param == GAVE_ORBS_POPUP_TYPE_FROM_AD && profile && session && gameManager) {
        // A negative setting from the server must not take orbs away.
        const std::int32_t amount = std::max(session->orbsPerAd, 0);
        // Stamped with the session's server time rather than the device clock, and also when the
        // amount is 0.
        profile->adWatchedGemsTime = session->serverTimeNow;
        const std::string title =
            engine::HiddenString("You Earned Orbs: ").Reveal() + std::to_string(amount);
        const std::array<std::string, 6> thanks = {
            engine::HiddenString("Thanks for watching!").Reveal(),
            engine::HiddenString("Enjoy your orbs!").Reveal(),
            engine::HiddenString("Spend them on better gear!").Reveal(),
            engine::HiddenString("Those orbs look good on you!").Reveal(),
            engine::HiddenString("Tight lines and big bass!").Reveal(),
            engine::HiddenString("Come back for more later!").Reveal(),
        };
        // The range has to match the array's six entries. The reference points into that local
        // array, so it must not be kept beyond this block.
        const std::string& message = thanks[static_cast<std::size_t>(world().random().Range(0, 6))];
        SetText(titleText, title);
        SetText(titleShadowText, title);
        SetText(messageText, message);
        SetText(messageShadowText, message);
        // Only production builds report the event, and a platform without analytics skips it; the
        // payment below happens either way.
        if (GameManagerScript::IsProductionBuild() && gameManager->platform().analytics) {
            gameManager->platform().analytics->SendEvent(
                engine::HiddenString("Watched Ad Orbs").Reveal(),
                {engine::AnalyticsParam{engine::HiddenString("Watched").Reveal(), true}});
        }
        profile->SetOrbs(profile->GetOrbs() + amount);
        // Follows SetOrbs so that the upload is requested with the new balance already in the
        // profile.
        session->RequestStatsUpload(false, false, false, false);
        gameManager->PlaySound(AUDIO_CLIP_ENTER_NICKNAME_DAILY_CONTEST);
        Trace("orbs", {{"from", "video"}, {"amount", std::to_string(amount)}});
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupWatchedAdForOrbsScript::ButtonPressedOk() {
    // Later presses are ignored, so the click sound plays once per opening.
    if (okPressed) return;
    PlayClickSound();
    ShowObject(okButton, false);
    okPressed = true;
}

void PopupWatchedAdForOrbsScript::Update() {
    // Polled each frame: if the upload arrived while the player was reading, the popup closes on
    // the first update after OK and the waiting indicator is not shown.
    if (isOpen && okPressed) {
        if (StatsUploadArrived()) {
            PopupCleanup();
        } else {
            ShowObject(waitingIndicator, true);
        }
    }
    GenericPopupScript::Update();
}
