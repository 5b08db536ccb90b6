#include "engine/platform/desktop_ad_network.h"

#include <utility>

namespace engine {

bool DesktopAdNetwork::Show(const std::string& placement, Completion done) {
    if (!IsAdAvailable()) return false;
    // The network tells its listener first, then the caller, as the phone's network does.
    auto report = [this, done = std::move(done)](AdResult result) {
        Emit(result == AdResult::Watched ? ad_events::kRewardApproved
                                         : ad_events::kUserClosedEarly);
        Emit(ad_events::kHiddenRewarded);
        if (done) done(result);
    };
    if (!StartAd(placement, std::move(report))) return false;
    loaded_ = false;
    return true;
}

void DesktopAdNetwork::Tick(double deltaSeconds) {
    // A load asked for by a listener during this tick is answered on the next one.
    const bool load = std::exchange(loadAsked_, false);
    AdvanceAd(deltaSeconds);
    if (!load) return;
    loaded_ = IsInitialised();
    Emit(loaded_ ? ad_events::kLoadedRewarded : ad_events::kLoadRewardedFailed);
}

void DesktopAdNetwork::Emit(std::string_view event) {
    if (listener_) listener_(std::string(event));
}

}  // namespace engine
