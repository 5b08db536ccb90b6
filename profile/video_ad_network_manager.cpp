/*
 * Runs the ad network's rewarded videos from start-up to the report of how each one ended. Start
 * connects the network and schedules the first load; after that, network events drive the cycle,
 * with a failed load or a closed video scheduling the next one. A Show call stores its handler in
 * pendingCallback, the events meanwhile settle the rewarded flag, and the event that the video is
 * hidden passes that flag to the handler, which reports to the game manager. One callback and one
 * flag are shared by all kinds, so only one video can be pending at a time.
 */
#include "profile/video_ad_network_manager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/hidden_string.h"
#include "engine/platform/ad_keys.h"
#include "engine/platform/platform.h"
#include "engine/platform/take_and_call.h"
#include "engine/world.h"

namespace {

bool Has(const std::string& event, std::string_view part) {
    return event.find(part) != std::string::npos;
}

}  // namespace

VideoAdNetworkManager::VideoAdNetworkManager() {
    // ScheduleLoad invokes the load by this name, so the two strings must stay the same.
    RegisterMessage("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

engine::AdNetwork* VideoAdNetworkManager::Network() const {
    return gameManager ? gameManager->platform().adNetwork.get() : nullptr;
}

void VideoAdNetworkManager::Start() {
    if (auto managerObject = FindSceneObject(world(), SceneName::GameManagerObject)) {
        gameManager = managerObject->GetComponent<GameManagerScript>();
    }
    lastCurInvokeDelay = curInvokeDelay;
    GameManagerScript::DebugLog(engine::HiddenString("VideoAdNetworkManager starting").Reveal());
    engine::AdNetwork* network = Network();
    // Without a network, initialized stays false and no load is scheduled, so
    // IsRewardedAdAvailable keeps answering false.
    if (!network) return;
    network->SetUserConsent(true);
    network->SetAgeRestrictedUser(false);
    network->Initialise(engine::AdNetworkAppKey(world().settings()));
    if (!GameManagerScript::IsProductionBuild()) network->SetVerboseLogging(true);
    // The listener holds a handle and tests it on every event instead of relying on a bare this
    // pointer.
    engine::Handle<VideoAdNetworkManager> self(this);
    network->SetEventListener([self](const std::string& event) {
        if (self) self->onNetworkEventReceived(event);
    });
    initialized = true;
    GameManagerScript::DebugLog(engine::HiddenString("VideoAdNetworkManager started").Reveal());
    ScheduleLoad();
}

void VideoAdNetworkManager::Update() {
    // Only traces changes of the load delay; the loads themselves are scheduled from Start and the
    // event handler.
    if (std::fabs(curInvokeDelay - lastCurInvokeDelay) > 0.1f) {
        std::ostringstream line;
        line << "lastCurInvokeDelay: " << lastCurInvokeDelay
             << " curInvokeDelay: " << curInvokeDelay;
        GameManagerScript::DebugLog(line.str());
        lastCurInvokeDelay = curInvokeDelay;
    }
}

bool VideoAdNetworkManager::ShowWith(void (VideoAdNetworkManager::*handler)(bool)) {
    pendingCallback = [this, handler](bool result) { (this->*handler)(result); };
    if (gameManager) gameManager->MuteAllSounds();
    if (!IsRewardedAdAvailable()) return false;
    // Clears what an earlier video left behind, so only this video's events can earn the reward.
    rewarded = false;
    // How the video ended comes through the network's events, not through this completion.
    if (Network()->Show(engine::HiddenString("RewardedVideo").Reveal(), {})) return true;
    // The network refused to play, so the handler is dropped and a later hidden event cannot
    // report a video that never ran.
    pendingCallback = nullptr;
    return false;
}

bool VideoAdNetworkManager::ShowRewardedAdHearts() {
    return ShowWith(&VideoAdNetworkManager::OnHeartsVideoDone);
}
bool VideoAdNetworkManager::ShowRewardedAdOrbs() {
    return ShowWith(&VideoAdNetworkManager::OnOrbsVideoDone);
}
bool VideoAdNetworkManager::ShowRewardedAdTalentDiscount() {
    return ShowWith(&VideoAdNetworkManager::OnTalentDiscountVideoDone);
}
bool VideoAdNetworkManager::ShowRewardedAdFreeSpinBonusRound() {
    return ShowWith(&VideoAdNetworkManager::OnFreeSpinVideoDone);
}
bool VideoAdNetworkManager::ShowRewardedAdDoubleWinnings() {
    return ShowWith(&VideoAdNetworkManager::OnDoubleWinningsVideoDone);
}
bool VideoAdNetworkManager::ShowRewardedAdFishFrenzy() {
    return ShowWith(&VideoAdNetworkManager::OnFishFrenzyVideoDone);
}

bool VideoAdNetworkManager::IsRewardedAdAvailable() const {
    if (!initialized) return false;
    const engine::AdNetwork* network = Network();
    const bool ready = network && network->IsAdAvailable();
    GameManagerScript::DebugLog(
        std::string(engine::HiddenString("Network video ready: ").Reveal()) +
        (ready ? "true" : "false"));
    return ready;
}

void VideoAdNetworkManager::LoadRewardedAd() {
    engine::AdNetwork* network = Network();
    // A scheduled load can come due while a video is still waiting to be shown; asking again would
    // be needless.
    if (network && network->IsAdAvailable()) {
        GameManagerScript::DebugLog(engine::HiddenString("Network video already loaded").Reveal());
        return;
    }
    GameManagerScript::DebugLog(engine::HiddenString("Loading a network video").Reveal());
    if (network) network->LoadRewardedVideo();
}

void VideoAdNetworkManager::ScheduleLoad() {
    Invoke("LoadRewardedAd", curInvokeDelay);
}

// Events are told apart by a piece of their text, and the first match in this chain wins. Reward
// events only set the flag, the latest one counting, and nothing is reported until the video is
// hidden.
void VideoAdNetworkManager::onNetworkEventReceived(const std::string& event) {
    GameManagerScript::DebugLog(event);
    if (Has(event, "REWARDAPPROVEDINFO")) {
        rewarded = true;
    } else if (Has(event, "USERCLOSEDEARLY")) {
        rewarded = false;
    } else if (Has(event, "LOADEDREWARDED")) {
        // Ends the back-off but schedules nothing: a loaded video waits until it has been shown
        // and hidden.
        curInvokeDelay = invokeDelayAfterLoad;
    } else if (Has(event, "LOADREWARDEDFAILED")) {
        // Each failure in a row waits 5 seconds longer: 15 after the first, 20 after the second,
        // and 120 from the 22nd on.
        curInvokeDelay = std::min(curInvokeDelay + invokeDelayStep, maxInvokeDelay);
        ScheduleLoad();
    } else if (Has(event, "HIDDENREWARDED")) {
        ScheduleLoad();
        // Taken before it runs: a stray second event finds none and grants nothing again.
        engine::TakeAndCall(pendingCallback, rewarded);
        rewarded = false;
    } else if (Has(event, "DISPLAYEDINTER") || Has(event, "HIDDENINTER") ||
               Has(event, "LOADEDINTER")) {
        // Interstitials are not the game's.
    } else if (Has(event, "VIDEOSTOPPED")) {
        rewarded = true;
    }
}

// Every handler below ends here and differs only in the ad type, which tells the game manager what
// the video was watched for. Each must match the Show method that picks it.
void VideoAdNetworkManager::Ended(REWARDED_AD_TYPE adType, bool result) {
    if (gameManager)
        gameManager->RewardedVideoEnded(adType, result, REWARDED_AD_AVAILABLE_TYPE_NETWORK);
}

void VideoAdNetworkManager::OnHeartsVideoDone(bool result) {
    Ended(REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS, result);
}
void VideoAdNetworkManager::OnOrbsVideoDone(bool result) {
    Ended(REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS, result);
}
void VideoAdNetworkManager::OnTalentDiscountVideoDone(bool result) {
    Ended(REWARDED_AD_TYPE_TALENT_DISCOUNT, result);
}
void VideoAdNetworkManager::OnFreeSpinVideoDone(bool result) {
    Ended(REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND, result);
}
void VideoAdNetworkManager::OnDoubleWinningsVideoDone(bool result) {
    Ended(REWARDED_AD_TYPE_DOUBLE_WINNINGS, result);
}
void VideoAdNetworkManager::OnFishFrenzyVideoDone(bool result) {
    Ended(REWARDED_AD_TYPE_START_FISH_FRENZY, result);
}
