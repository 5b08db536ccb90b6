// The ad network on the desktop: loads a video on the next tick, shows it on the overlay, and
// reports the network's events.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/desktop_ad_service.h"

namespace engine {

class DesktopAdNetwork : public DesktopAdService<AdNetwork> {
  public:
    using DesktopAdService::DesktopAdService;

    bool IsAdAvailable() const override { return loaded_ && IsInitialised() && OverlayFree(); }
    // Uses up the loaded video; the game loads the next one when the last has been hidden.
    bool Show(const std::string& placement, Completion done) override;
    // Reports the end of a shown video, then the outcome of a load asked for before this tick.
    void Tick(double deltaSeconds) override;

    void SetUserConsent(bool consent) override { userConsent_ = consent; }
    void SetAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
    void SetEventListener(EventListener listener) override { listener_ = std::move(listener); }
    // Fails (reported on the next tick) until the network has been started.
    void LoadRewardedVideo() override { loadAsked_ = true; }

    bool UserConsent() const { return userConsent_; }
    bool AgeRestrictedUser() const { return ageRestricted_; }
    bool VerboseLogging() const { return verbose_; }

  private:
    void Emit(std::string_view event);

    bool loaded_ = false;
    bool loadAsked_ = false;
    bool userConsent_ = false;
    bool ageRestricted_ = false;
    bool verbose_ = false;
    EventListener listener_;
};

}  // namespace engine
