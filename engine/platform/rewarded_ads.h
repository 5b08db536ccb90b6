// Rewarded video ads: a mediation service, and an ad network that also reports events by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/platform_service.h"

namespace engine {

enum class AdResult { Watched, Skipped, Failed };

class RewardedAdService : public PlatformService {
  public:
    using Completion = std::function<void(AdResult)>;

    // False (and nothing starts) for an empty key. Later calls answer whether it has started.
    virtual bool Initialise(const std::string& appKey) = 0;
    virtual bool IsInitialised() const = 0;
    // Whether Show would start a video now.
    virtual bool IsAdAvailable() const = 0;
    // Starts a video for `placement`. Answers false, and never calls `done`, when none is
    // available (one already playing counts as none). Otherwise `done` runs once, on a later
    // tick, with how it ended.
    virtual bool Show(const std::string& placement, Completion done) = 0;
    // The ad's own sound, apart from the game's.
    virtual void SetSoundEnabled(bool enabled) = 0;
    virtual bool SoundEnabled() const = 0;
};

// The network needs a video loaded before it can show one, and tells its listener what happens
// through event texts; the game matches on the texts below.
class AdNetwork : public RewardedAdService {
  public:
    using EventListener = std::function<void(const std::string& event)>;

    virtual void SetUserConsent(bool consent) = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetEventListener(EventListener listener) = 0;
    // Asks for a video; the outcome arrives later as kLoadedRewarded or kLoadRewardedFailed.
    virtual void LoadRewardedVideo() = 0;
};

namespace ad_events {
inline constexpr std::string_view kLoadedRewarded = "LOADEDREWARDED";
inline constexpr std::string_view kLoadRewardedFailed = "LOADREWARDEDFAILED";
inline constexpr std::string_view kRewardApproved = "REWARDAPPROVEDINFO";
inline constexpr std::string_view kUserClosedEarly = "USERCLOSEDEARLY";
inline constexpr std::string_view kHiddenRewarded = "HIDDENREWARDED";
}  // namespace ad_events

}  // namespace engine
