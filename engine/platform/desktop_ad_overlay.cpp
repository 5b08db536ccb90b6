#include "engine/platform/desktop_ad_overlay.h"

#include <cmath>
#include <utility>

#include "engine/platform/take_and_call.h"

namespace engine {

DesktopAdOverlay::DesktopAdOverlay(double durationSeconds)
    : duration_(std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds
                                                                      : kDefaultDurationSeconds) {}

bool DesktopAdOverlay::Start(const void* owner, const std::string& placement, bool soundEnabled,
                             RewardedAdService::Completion done) {
    if (Busy() || owner == nullptr) return false;
    owner_ = owner;
    view_ = {placement, duration_, duration_, soundEnabled};
    ended_.reset();
    done_ = std::move(done);
    return true;
}

void DesktopAdOverlay::Advance(const void* owner, double deltaSeconds) {
    if (!Busy() || owner != owner_) return;
    if (!ended_) {
        // A stalled or broken frame clock must not run the ad backwards.
        if (std::isfinite(deltaSeconds) && deltaSeconds > 0) view_.secondsLeft -= deltaSeconds;
        // Frame times rarely sum to the duration exactly; a microsecond short counts as done.
        if (view_.secondsLeft > 1e-6) return;
        view_.secondsLeft = 0;
        ended_ = AdResult::Watched;
    }
    const AdResult result = *ended_;
    owner_ = nullptr;
    ended_.reset();
    // Free before the call: the handler may start the next ad.
    TakeAndCall(done_, result);
}

void DesktopAdOverlay::SetSoundEnabled(const void* owner, bool enabled) {
    if (Busy() && owner == owner_) view_.soundEnabled = enabled;
}

void DesktopAdOverlay::Abandon(const void* owner) {
    if (!Busy() || owner != owner_) return;
    owner_ = nullptr;
    ended_.reset();
    done_ = nullptr;
}

void DesktopAdOverlay::Skip() {
    if (Busy() && !ended_) ended_ = AdResult::Skipped;
}

std::optional<AdOverlayView> DesktopAdOverlay::Current() const {
    if (!Busy() || ended_) return std::nullopt;
    return view_;
}

}  // namespace engine
