// Rewarded videos on the phone's two ad services: which one has a video now, and playing one with
// the game's sound muted until it ends.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/rewarded_ads.h"

namespace engine {
struct Platform;
}
class GameManagerScript;

// Which service would play a video now, as the popups that offer one ask it.
enum REWARDED_AD_AVAILABLE_TYPE : int {
    REWARDED_AD_AVAILABLE_TYPE_NONE = 0,
    REWARDED_AD_AVAILABLE_TYPE_NETWORK = 4,
    REWARDED_AD_AVAILABLE_TYPE_MEDIATION = 5,
};

// The mediation service goes first when both have a video.
REWARDED_AD_AVAILABLE_TYPE RewardedAdAvailableType(const engine::Platform& platform);

// Plays a video for `placement` on the service RewardedAdAvailableType names. Answers whether one
// started; when it did, `ended` runs once, on a later tick, after the sound came back.
bool ShowRewardedVideo(GameManagerScript& manager, const std::string& placement,
                       std::function<void(engine::AdResult)> ended);
