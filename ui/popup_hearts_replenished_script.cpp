/*
 * Tells the player that casts were added, after a video or for orbs, and adds them to the profile.
 * The grant and its upload request happen in PopupInitialize, so each opening adds casts once and
 * OK only asks to close. After OK, Update polls the session's statsUploadResult, asks again on -1
 * and closes on 1. The number on the label comes from the out-of-casts popup, while the grant uses
 * the session's casts per ad.
 */
#include "ui/popup_hearts_replenished_script.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "engine/hidden_string.h"
#include "engine/platform/platform.h"
#include "engine/world.h"
#include "profile/player_profile.h"
#include "ui/popup_out_of_casts_script.h"

namespace {

// Both lists are filled during static initialization, so Reveal must not depend on static objects
// of another source file, whose order of construction is not fixed.
const std::array<std::string, 6> kVideoCheers = {
    engine::HiddenString("Thanks for watching!").Reveal(),
    engine::HiddenString("Back on the water!").Reveal(),
    engine::HiddenString("The bass are waiting!").Reveal(),
    engine::HiddenString("Tight lines!").Reveal(),
    engine::HiddenString("Cast away!").Reveal(),
    engine::HiddenString("Your rod is ready!").Reveal(),
};
const std::array<std::string, 5> kOrbCheers = {
    engine::HiddenString("Money well spent!").Reveal(),
    engine::HiddenString("Back on the water!").Reveal(),
    engine::HiddenString("Go land a lunker!").Reveal(),
    engine::HiddenString("Tight lines!").Reveal(),
    engine::HiddenString("Fish on!").Reveal(),
};

template <std::size_t N>
const std::string& Pick(engine::World& world, const std::array<std::string, N>& lines) {
    // Relies on Range leaving out its upper bound: the six video cheers have the indexes 0 to 5,
    // and a 6 would read past the array. The returned reference stays valid because the arrays
    // live as long as the program.
    return lines[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(N)))];
}

}  // namespace

PopupHeartsReplenishedScript::PopupHeartsReplenishedScript() {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
}

std::int64_t PopupHeartsReplenishedScript::CastsShown(int reason) const {
    if (!gameManager || !gameManager->outOfCastsPopup) return 0;
    engine::Handle<PopupOutOfCastsScript> casts =
        gameManager->outOfCastsPopup->GetComponent<PopupOutOfCastsScript>();
    if (!casts) return 0;
    // Any reason other than kFromVideo reads the orb count; PopupInitialize calls this only for
    // the two known reasons.
    return reason == kFromVideo ? casts->castsFromAd : casts->castsFromOrbs;
}

void PopupHeartsReplenishedScript::SendOpenedEvent(const std::string& name,
                                                   const std::string& key) const {
    if (!gameManager || !GameManagerScript::IsProductionBuild()) return;
    // Checked apart from the build, since a production build can also run without analytics.
    if (!gameManager->platform().analytics) return;
    gameManager->platform().analytics->SendEvent(name, {{key, engine::AnalyticsValue(true)}});
}

void PopupHeartsReplenishedScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    ShowObject(savingIndicator, false);
    ShowObject(okButtonObject, true);
    okPressed = false;

    SetText(amountText, "");
    // Cleared for every opening and set to 1 again only in the video branch, so casts bought with
    // orbs do not count as a watched ad.
    GameManagerScript::heartsAdWatched = 0;
    if (hiddenText) hiddenText->gameObject().SetActive(false);

    const std::string prefix = engine::HiddenString("Casts +").Reveal();
    const int reason = launchRecord.param;
    if (reason == kFromVideo) {
        SetText(amountText, prefix + std::to_string(CastsShown(reason)));
        SetText(cheerText, Pick(world(), kVideoCheers));
        GameManagerScript::heartsAdWatched = 1;
        SendOpenedEvent(engine::HiddenString("CASTS_FromVideo").Reveal(),
                        engine::HiddenString("Watched").Reveal());
    } else if (reason == kFromOrbs) {
        SetText(amountText, prefix + std::to_string(CastsShown(reason)));
        SetText(cheerText, Pick(world(), kOrbCheers));
        SendOpenedEvent(engine::HiddenString("CASTS_FromOrbs").Reveal(),
                        engine::HiddenString("Bought").Reveal());
    }

    // Both reasons add a video's worth; the profile bounds the total. A negative setting from
    // the server must not take casts away.
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    if (profile && session) {
        // With 10 casts left, a setting of 5 asks for 15, and a setting of -3 counts as 0 and
        // leaves 10.
        profile->SetCastsRemaining(profile->GetCastsRemaining() +
                                   std::max(0, session->GetCastsPerAd()));
    }
    // Requested after the casts were added, and before OK, so the upload is often under way or
    // done when the player presses.
    if (session) session->RequestStatsUpload(false, false, false, false);
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_ENTER_NICKNAME_DAILY_CONTEST);

    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupHeartsReplenishedScript::ButtonPressedOk() {
    if (okPressed) return;
    PlayClickSound();
    ShowObject(okButtonObject, false);
    // Hides the button and leaves the closing to Update, which acts on this flag while the popup
    // is open.
    okPressed = true;
}

void PopupHeartsReplenishedScript::Update() {
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    if (isOpen && okPressed && !session) {
        // Nothing to wait for without a session.
        PopupCleanup();
    } else if (isOpen && okPressed) {
        // The session cannot be null here, as the branch above took that case. If the result is
        // already 1 when OK is pressed, the popup closes on the next Update without showing the
        // indicator.
        switch (session->statsUploadResult) {
            case -1:
                session->RequestStatsUpload(false, false, false, false);
                break;
            case 0:
                ShowObject(savingIndicator, true);
                break;
            case 1:
                PopupCleanup();
                break;
            default:
                break;
        }
    }
    GenericPopupScript::Update();
}
