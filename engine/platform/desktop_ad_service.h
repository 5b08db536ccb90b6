// What both desktop ad services share: start-up, the ad's sound, and the one overlay.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/desktop_ad_overlay.h"

namespace engine {

template <typename Interface>
class DesktopAdService : public Interface {
  public:
    // Without an overlay the service gets one of its own.
    explicit DesktopAdService(std::shared_ptr<DesktopAdOverlay> overlay)
        : overlay_(overlay ? std::move(overlay) : std::make_shared<DesktopAdOverlay>()) {}
    ~DesktopAdService() override { overlay_->Abandon(this); }
    DesktopAdService(const DesktopAdService&) = delete;
    DesktopAdService& operator=(const DesktopAdService&) = delete;

    // The key is only checked for presence: the desktop has no account to check it against.
    bool Initialise(const std::string& appKey) override {
        if (!appKey.empty()) initialised_ = true;
        return initialised_;
    }
    bool IsInitialised() const override { return initialised_; }
    void SetSoundEnabled(bool enabled) override {
        soundEnabled_ = enabled;
        overlay_->SetSoundEnabled(this, enabled);
    }
    bool SoundEnabled() const override { return soundEnabled_; }

  protected:
    bool StartAd(const std::string& placement, RewardedAdService::Completion done) {
        return overlay_->Start(this, placement, soundEnabled_, std::move(done));
    }
    void AdvanceAd(double deltaSeconds) { overlay_->Advance(this, deltaSeconds); }
    bool OverlayFree() const { return !overlay_->Busy(); }

  private:
    std::shared_ptr<DesktopAdOverlay> overlay_;
    bool initialised_ = false;
    bool soundEnabled_ = true;
};

}  // namespace engine
