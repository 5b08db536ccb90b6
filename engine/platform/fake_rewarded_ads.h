// Rewarded ads for tests: records every call, answers as scripted; serves as network or mediation.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/rewarded_ads.h"

namespace engine {

class FakeRewardedAds : public AdNetwork {
  public:
    bool Initialise(const std::string& appKey) override;
    bool IsInitialised() const override { return initialised; }
    bool IsAdAvailable() const override { return available && !Playing(); }
    // Refused while `available` is false or a video is still playing.
    bool Show(const std::string& placement, Completion done) override;
    void SetSoundEnabled(bool enabled) override {
        soundEnabled = enabled;
        soundChanges.push_back(enabled);
    }
    bool SoundEnabled() const override { return soundEnabled; }

    void SetUserConsent(bool consent) override { userConsent = consent; }
    void SetAgeRestrictedUser(bool restricted) override { ageRestricted = restricted; }
    void SetVerboseLogging(bool verbose) override { verboseLogging = verbose; }
    void SetEventListener(EventListener listener) override { listener_ = std::move(listener); }
    void LoadRewardedVideo() override { ++loadRequests; }

    // With `autoFinish`, a playing video ends on the next tick with `nextResult`.
    void Tick(double deltaSeconds) override;
    // Ends the playing video now with `result`; false when none plays. With a listener set it
    // first reports the reward (or the early close) and the hidden video, as a network does.
    bool Finish(AdResult result);
    bool Playing() const { return static_cast<bool>(pending_); }
    // Delivers a network event text to the listener, as the network would.
    void EmitEvent(const std::string& event) const {
        if (listener_) listener_(event);
    }

    bool initialiseSucceeds = true;
    bool available = true;
    bool autoFinish = true;
    AdResult nextResult = AdResult::Watched;

    bool initialised = false;
    bool soundEnabled = true;
    bool userConsent = false;
    bool ageRestricted = false;
    bool verboseLogging = false;
    int loadRequests = 0;
    std::vector<std::string> appKeys;  // one per Initialise call
    std::vector<std::string> shown;    // placements of accepted shows
    std::vector<bool> soundChanges;

  private:
    Completion pending_;
    EventListener listener_;
};

}  // namespace engine
