#include "engine/platform/fake_rewarded_ads.h"

#include <utility>

#include "engine/platform/take_and_call.h"

namespace engine {

bool FakeRewardedAds::Initialise(const std::string& appKey) {
    appKeys.push_back(appKey);
    if (!appKey.empty() && initialiseSucceeds) initialised = true;
    return initialised;
}

bool FakeRewardedAds::Show(const std::string& placement, Completion done) {
    if (!IsAdAvailable()) return false;
    shown.push_back(placement);
    // A null completion still marks a video as playing until it is finished.
    pending_ = done ? std::move(done) : Completion([](AdResult) {});
    return true;
}

void FakeRewardedAds::Tick(double) {
    if (autoFinish) Finish(nextResult);
}

bool FakeRewardedAds::Finish(AdResult result) {
    if (!Playing()) return false;
    // As a network it tells its listener first, as the desktop's and the phone's networks do.
    if (listener_) {
        EmitEvent(std::string(result == AdResult::Watched ? ad_events::kRewardApproved
                                                          : ad_events::kUserClosedEarly));
        EmitEvent(std::string(ad_events::kHiddenRewarded));
    }
    TakeAndCall(pending_, result);
    return true;
}

}  // namespace engine
