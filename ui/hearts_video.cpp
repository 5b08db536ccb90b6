/*
 * Rations rewarded hearts videos by a block count and a pause, both kept against server time in
 * the player's profile. The check before a video may refill the block, and the result callback
 * counts the video and saves when the block runs out.
 */
#include "ui/hearts_video.h"

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "engine/hidden_string.h"
#include "profile/player_profile.h"
#include "ui/rewarded_video.h"

namespace {

// Levels below this index watch hearts videos without using up the block.
constexpr int kFirstRationedLevel = 6;

}  // namespace

bool CanPlayerWatchAdThisSession(PlayerProfile& profile, const SessionRecord& session) {
    const std::int64_t pause = static_cast<std::int64_t>(session.minutesBetweenAds) * 60;
    if (pause <= 0) return profile.adsLeftInBlock > 0;
    // The pause is in seconds: 30 minutes used up at 1000 keeps this false up to 2800 and opens it
    // at 2801.
    if (session.serverTimeNow - profile.adsExhaustedTime <= pause) return false;
    if (profile.adsLeftInBlock <= 0) profile.adsLeftInBlock = session.adsPerBlock;
    return true;
}

bool WatchedAdForHearts(PlayerProfile& profile, const SessionRecord& session) {
    if (profile.GetLevel() < kFirstRationedLevel) return false;
    // A block of 3 goes to 2, 1, then 0, and the last step starts the pause.
    --profile.adsLeftInBlock;
    if (profile.adsLeftInBlock > 0) return false;
    profile.adsExhaustedTime = session.serverTimeNow;
    return true;
}

bool ShowHeartsVideo(GameManagerScript& manager) {
    engine::Handle<GameManagerScript> self(&manager);
    return ShowRewardedVideo(
        manager, engine::HiddenString("OutOfCastsGainHearts").Reveal(),
        [self](engine::AdResult result) {
            // The result can arrive later, so the captured handle is tested before use.
            if (!self || result != engine::AdResult::Watched) return;
            self->pendingHeartsRefilledPopup = true;
            if (GameManagerScript::profile && GameManagerScript::session &&
                WatchedAdForHearts(*GameManagerScript::profile, *GameManagerScript::session)) {
                self->SaveUserID();
            }
        });
}
