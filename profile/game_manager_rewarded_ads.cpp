// The game manager's rewarded videos: choosing a service, starting a video with the game's sound
// muted, and turning how it ended into its reward.
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "engine/platform/analytics.h"
#include "engine/platform/platform.h"
#include "engine/world.h"
#include "profile/hearts_ad_ration.h"
#include "profile/video_ad_network_manager.h"

namespace {

// These names go into the debug lines and the trace only; a type without a case reads as
// "unknown".
const char* AdTypeName(REWARDED_AD_TYPE adType) {
    switch (adType) {
        case REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS:
            return "hearts";
        case REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS:
            return "orbs";
        case REWARDED_AD_TYPE_TALENT_DISCOUNT:
            return "talent_discount";
        case REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND:
            return "free_spin";
        case REWARDED_AD_TYPE_DOUBLE_WINNINGS:
            return "double_winnings";
        case REWARDED_AD_TYPE_START_FISH_FRENZY:
            return "fish_frenzy";
        default:
            return "unknown";
    }
}

// A range check, so it holds only while the hearts type stays first and the types stay consecutive
// up to MAX_NUM_REWARDED_AD_TYPES.
bool ValidAdType(REWARDED_AD_TYPE adType) {
    return adType >= REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS &&
           adType < MAX_NUM_REWARDED_AD_TYPES;
}

// The flag is the parameter's key, with the value true; without analytics nothing is sent.
void SendFlagEvent(const engine::Platform& platform, const std::string& name,
                   const std::string& key) {
    if (!platform.analytics) return;
    platform.analytics->SendEvent(name, {engine::AnalyticsParam{key, true}});
}

}  // namespace

// Picks the service for the next video; the name passed in is not used. The preferred service is
// taken if it has a video, otherwise the other one. An answer of NETWORK or MEDIATION also proves
// that service's pointer is set, which StartVideoOn relies on.
REWARDED_AD_AVAILABLE_TYPE GameManagerScript::RewardedAdAvailableType(std::string_view) {
    const int percent = session ? session->adProviderPercent : 0;
    // The session's percentage is the share of calls that try mediation first. At 0, or with no
    // session, the test stops before the draw, so no random number is used up and the network goes
    // first.
    const bool mediationFirst = percent > 0 && world().random().Range(0, 100) < percent;
    const bool mediation = platform_.adMediation && platform_.adMediation->IsAdAvailable();
    const bool network = videoAdNetworkManager && videoAdNetworkManager->IsRewardedAdAvailable();
    if (mediationFirst) {
        if (mediation) return REWARDED_AD_AVAILABLE_TYPE_MEDIATION;
        if (network) return REWARDED_AD_AVAILABLE_TYPE_NETWORK;
    } else {
        if (network) return REWARDED_AD_AVAILABLE_TYPE_NETWORK;
        if (mediation) return REWARDED_AD_AVAILABLE_TYPE_MEDIATION;
    }
    return REWARDED_AD_AVAILABLE_TYPE_NONE;
}

// Answers true only if a video started. The offer's music is paused before the start and undone on
// failure; the mute comes after a successful start and stays until RewardedVideoEnded lifts it, so
// every started video has to end there.
bool GameManagerScript::ShowRewardedAd(REWARDED_AD_TYPE adType) {
    if (!ValidAdType(adType)) return false;
    const REWARDED_AD_AVAILABLE_TYPE source =
        RewardedAdAvailableType(engine::HiddenString("RewardedVideo").Reveal());
    if (source == REWARDED_AD_AVAILABLE_TYPE_NONE) return false;
    PauseOfferMusic(adType, true);
    if (!StartVideoOn(source, adType)) {
        // The service lost its video between the question and the show: the offer stays as it
        // was, with its music and sound.
        PauseOfferMusic(adType, false);
        UnMuteAllSounds();
        return false;
    }
    DebugLog(engine::HiddenString("ShowRewardedAd started a video: ").Reveal() +
             AdTypeName(adType));
    MuteAllSounds();
    return true;
}

// Call it only with a source that RewardedAdAvailableType has just answered: neither service
// pointer is tested again here. Any source other than NETWORK goes to mediation, so NONE must be
// turned away beforehand. False means the service did not start a video.
bool GameManagerScript::StartVideoOn(REWARDED_AD_AVAILABLE_TYPE source, REWARDED_AD_TYPE adType) {
    if (source == REWARDED_AD_AVAILABLE_TYPE_NETWORK) {
        VideoAdNetworkManager& network = *videoAdNetworkManager;
        switch (adType) {
            case REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS:
                return network.ShowRewardedAdHearts();
            case REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS:
                return network.ShowRewardedAdOrbs();
            case REWARDED_AD_TYPE_TALENT_DISCOUNT:
                return network.ShowRewardedAdTalentDiscount();
            case REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND:
                return network.ShowRewardedAdFreeSpinBonusRound();
            case REWARDED_AD_TYPE_DOUBLE_WINNINGS:
                return network.ShowRewardedAdDoubleWinnings();
            case REWARDED_AD_TYPE_START_FISH_FRENZY:
                return network.ShowRewardedAdFishFrenzy();
            default:
                return false;
        }
    }
    // The video can end after this object is gone; the handle then tests false and the result is
    // dropped.
    engine::Handle<GameManagerScript> self(this);
    return platform_.adMediation->Show(
        engine::HiddenString("RewardedVideo").Reveal(), [self, adType](engine::AdResult result) {
            // Watched is the one result that earns the reward; any other ends the video as not
            // completed.
            if (self) {
                self->RewardedVideoEnded(adType, result == engine::AdResult::Watched,
                                         REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
            }
        });
}

// Two of the offers have music of their own, the bonus round and the round's end. For the other
// types this does nothing, so callers needn't check the type first.
void GameManagerScript::PauseOfferMusic(REWARDED_AD_TYPE adType, bool pause) {
    const AUDIO_MUSIC_PLAY_TYPE play =
        pause ? AUDIO_MUSIC_PLAY_TYPE_PAUSE : AUDIO_MUSIC_PLAY_TYPE_UNPAUSE;
    if (adType == REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND) PlayMusic(play, AUDIO_MUSIC_BONUS_ROUND);
    if (adType == REWARDED_AD_TYPE_DOUBLE_WINNINGS) PlayMusic(play, AUDIO_MUSIC_ROUND_COMPLETE);
}

void GameManagerScript::OnHeartsVideoDone(bool completed) {
    RewardedVideoEnded(REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS, completed,
                       REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
}
void GameManagerScript::OnOrbsVideoDone(bool completed) {
    RewardedVideoEnded(REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS, completed,
                       REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
}
void GameManagerScript::OnTalentDiscountVideoDone(bool completed) {
    RewardedVideoEnded(REWARDED_AD_TYPE_TALENT_DISCOUNT, completed,
                       REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
}
void GameManagerScript::OnFreeSpinVideoDone(bool completed) {
    RewardedVideoEnded(REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND, completed,
                       REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
}
void GameManagerScript::OnDoubleWinningsVideoDone(bool completed) {
    RewardedVideoEnded(REWARDED_AD_TYPE_DOUBLE_WINNINGS, completed,
                       REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
}
void GameManagerScript::OnFishFrenzyVideoDone(bool completed) {
    RewardedVideoEnded(REWARDED_AD_TYPE_START_FISH_FRENZY, completed,
                       REWARDED_AD_AVAILABLE_TYPE_MEDIATION);
}

// Both outcomes come through here. Popups are not opened on the spot: a pending flag is set, and a
// later check opens the popup, as PopupCheckForWatchedAdForOrbs does for the orbs. The sound comes
// back after the switch, so a case that returned early would leave the game muted.
void GameManagerScript::RewardedVideoEnded(REWARDED_AD_TYPE adType, bool completed,
                                           REWARDED_AD_AVAILABLE_TYPE source) {
    const bool network = source == REWARDED_AD_AVAILABLE_TYPE_NETWORK;
    // Only the network's handlers report these; the mediation service counts its own.
    const bool report = network && IsProductionBuild();
    switch (adType) {
        case REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS:
            // A video that was not completed neither opens the popup nor counts against the block.
            if (completed) {
                pendingHeartsRefilledPopup = true;
                WatchedAdForHearts();
            }
            break;
        case REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS:
            if (completed) pendingWatchedAdForOrbsPopup = true;
            break;
        case REWARDED_AD_TYPE_TALENT_DISCOUNT:
            // The talent popup took the discount off before the video played.
            if (report) {
                SendFlagEvent(platform_,
                              completed
                                  ? engine::HiddenString("Watched Ad Talent Discount").Reveal()
                                  : engine::HiddenString("Video Failed Talent Discount").Reveal(),
                              completed ? engine::HiddenString("Watched").Reveal()
                                        : engine::HiddenString("Video Failed").Reveal());
            }
            break;
        case REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND:
            if (completed) {
                // The hooks may be unset, so they are tested before the call.
                if (rewardedVideoHooks.freeSpinWatched) rewardedVideoHooks.freeSpinWatched();
            } else if (rewardedVideoHooks.freeSpinButtonBack) {
                // From either service: the round hid its buttons for the video, and a player
                // left without one could never leave the round.
                rewardedVideoHooks.freeSpinButtonBack();
            }
            if (report) {
                SendFlagEvent(platform_, engine::HiddenString("Watched Ad Free Spin").Reveal(),
                              completed ? engine::HiddenString("Watched").Reveal()
                                        : engine::HiddenString("Video Failed").Reveal());
            }
            break;
        case REWARDED_AD_TYPE_DOUBLE_WINNINGS:
            // Called for both outcomes, because the music must resume and the waiting screen must
            // hear of a failure too.
            WatchedAdForDoubleWinnings(completed);
            break;
        case REWARDED_AD_TYPE_START_FISH_FRENZY:
            if (completed) {
                pendingFrenzyPopup = true;
                RespawnFish(true);
                // The start is stamped with server time, so it needs a session as well as a
                // profile; without either, the popup and the new fish still come but no start is
                // recorded.
                if (profile && session) profile->fishFrenzyStartTime = session->serverTimeNow;
                if (!network) SaveUserID();
            }
            break;
        default:
            break;
    }
    // Runs for every type and either outcome, to match the mute in ShowRewardedAd.
    UnMuteAllSounds();
    DebugLog(engine::HiddenString("Rewarded video ended: ").Reveal() + AdTypeName(adType) +
             (completed ? " rewarded" : " not rewarded"));
    Trace("video", {{"type", AdTypeName(adType)}, {"rewarded", completed ? "1" : "0"}});
}

// The leading :: picks the free function of the same name; without it the call would find this
// method. It is not a pure question: the ration may refill the profile's block while answering.
bool GameManagerScript::CanPlayerWatchAdThisSession() {
    return profile && session && ::CanPlayerWatchAdThisSession(*profile, *session);
}

// Saves only when this video used up the block, the moment the pause begins. Earlier videos of the
// block lower the count in memory without a save here.
void GameManagerScript::WatchedAdForHearts() {
    if (profile && session && ::WatchedAdForHearts(*profile, *session)) SaveUserID();
}

void GameManagerScript::WatchedAdForDoubleWinnings(bool watched) {
    // Lifts the pause that PauseOfferMusic put on the round's music, before the hook lets the
    // screen go on.
    PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_ROUND_COMPLETE);
    if (rewardedVideoHooks.doubleWinningsEnded) rewardedVideoHooks.doubleWinningsEnded(watched);
    SendFlagEvent(platform_, "Watched Ad Double Winnings", watched ? "Watched" : "Video Failed");
}

bool GameManagerScript::PopupCheckForWatchedAdForOrbs() {
    if (!pendingWatchedAdForOrbsPopup) return false;
    // Cleared before the popup starts, so one video gives one popup however often the check runs.
    pendingWatchedAdForOrbsPopup = false;
    StartPopup(watchedAdForOrbsPopup, true, GAVE_ORBS_POPUP_TYPE_FROM_AD);
    return true;
}
