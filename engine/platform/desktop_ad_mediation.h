// The mediation service on the desktop: always has a video once started, shown on the overlay.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/desktop_ad_service.h"

namespace engine {

class DesktopAdMediation : public DesktopAdService<RewardedAdService> {
  public:
    using DesktopAdService::DesktopAdService;

    bool IsAdAvailable() const override { return IsInitialised() && OverlayFree(); }
    bool Show(const std::string& placement, Completion done) override {
        return IsAdAvailable() && StartAd(placement, std::move(done));
    }
    void Tick(double deltaSeconds) override { AdvanceAd(deltaSeconds); }
};

}  // namespace engine
