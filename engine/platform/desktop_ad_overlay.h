// The desktop's stand-in for a video ad: a skippable countdown that the front end draws.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/rewarded_ads.h"

namespace engine {

// What the front end draws while an ad runs.
struct AdOverlayView {
    std::string placement;
    double durationSeconds = 0;
    double secondsLeft = 0;
    bool soundEnabled = true;
};

// One screen, one ad: both desktop ad services share this overlay, so a second ad is refused
// while one runs, whichever service asks. Only the service that started the countdown advances
// it, so a countdown is never advanced twice in a frame.
class DesktopAdOverlay {
  public:
    static constexpr double kDefaultDurationSeconds = 5.0;

    // A duration that is not a positive number gives the default.
    explicit DesktopAdOverlay(double durationSeconds = kDefaultDurationSeconds);

    // True from Start until the result has been delivered.
    bool Busy() const { return owner_ != nullptr; }
    bool Start(const void* owner, const std::string& placement, bool soundEnabled,
               RewardedAdService::Completion done);
    // Counts down the ad `owner` started, and delivers its result once it has ended.
    void Advance(const void* owner, double deltaSeconds);
    void SetSoundEnabled(const void* owner, bool enabled);
    // Drops `owner`'s ad without a result: its service is going away.
    void Abandon(const void* owner);

    // The front end's skip button: the ad ends as skipped, reported on its service's next tick.
    void Skip();
    // Empty while no ad is on screen (also between the end of an ad and its report).
    std::optional<AdOverlayView> Current() const;

  private:
    double duration_;
    const void* owner_ = nullptr;
    AdOverlayView view_;
    std::optional<AdResult> ended_;
    RewardedAdService::Completion done_;
};

}  // namespace engine
