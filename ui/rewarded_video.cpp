/*
 * Plays a rewarded video on whichever ad service has one ready, with the game muted meanwhile.
 * RewardedAdAvailableType makes the choice, ServiceWithVideo turns it into a service pointer, and
 * ShowRewardedVideo returns false before touching the sound when that pointer is null.
 */
#include "ui/rewarded_video.h"

#include <utility>

#include "core/game_manager_script.h"
#include "engine/platform/platform.h"

namespace {

engine::RewardedAdService* ServiceWithVideo(const engine::Platform& platform) {
    switch (RewardedAdAvailableType(platform)) {
        case REWARDED_AD_AVAILABLE_TYPE_MEDIATION:
            return platform.adMediation.get();
        case REWARDED_AD_AVAILABLE_TYPE_NETWORK:
            return platform.adNetwork.get();
        default:
            return nullptr;
    }
}

}  // namespace

REWARDED_AD_AVAILABLE_TYPE RewardedAdAvailableType(const engine::Platform& platform) {
    if (platform.adMediation && platform.adMediation->IsAdAvailable()) {
        return REWARDED_AD_AVAILABLE_TYPE_MEDIATION;
    }
    if (platform.adNetwork && platform.adNetwork->IsAdAvailable()) {
        return REWARDED_AD_AVAILABLE_TYPE_NETWORK;
    }
    return REWARDED_AD_AVAILABLE_TYPE_NONE;
}

bool ShowRewardedVideo(GameManagerScript& manager, const std::string& placement,
                       std::function<void(engine::AdResult)> ended) {
    engine::RewardedAdService* service = ServiceWithVideo(manager.platform());
    if (!service) return false;
    engine::Handle<GameManagerScript> self(&manager);
    manager.MuteAllSounds();
    // Each mute is undone in one of two places: in this callback when the video ends, or below
    // when none started. The callback holds a handle and tests it, because the manager may be gone
    // by then.
    const bool shown =
        service->Show(placement, [self, ended = std::move(ended)](engine::AdResult result) {
            if (self) self->UnMuteAllSounds();
            if (ended) ended(result);
        });
    if (!shown) manager.UnMuteAllSounds();
    return shown;
}
