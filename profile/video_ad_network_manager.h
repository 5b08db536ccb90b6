// The ad network's side of rewarded videos: its start-up, the load cycle with its back-off, and
// the events that say how a shown video ended.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "profile/rewarded_ad_types.h"

class GameManagerScript;
namespace engine {
class AdNetwork;
}

class VideoAdNetworkManager : public engine::Component {
  public:
    using Completion = std::function<void(bool rewarded)>;

    VideoAdNetworkManager();
    // The network starts when the object first becomes active: the start-up turns the object
    // on when the game settings let the network run.
    void Start() override;
    void Update() override;

    // Each remembers its kind's handler and plays the network's video. Answers whether one
    // started (the network may have lost its video since it was asked).
    bool ShowRewardedAdHearts();
    bool ShowRewardedAdOrbs();
    bool ShowRewardedAdTalentDiscount();
    bool ShowRewardedAdFreeSpinBonusRound();
    bool ShowRewardedAdDoubleWinnings();
    bool ShowRewardedAdFishFrenzy();

    bool IsRewardedAdAvailable() const;
    void LoadRewardedAd();
    void onNetworkEventReceived(const std::string& event);

    // How each kind's video ended on the network: `rewarded` as its events said.
    void OnHeartsVideoDone(bool rewarded);
    void OnOrbsVideoDone(bool rewarded);
    void OnTalentDiscountVideoDone(bool rewarded);
    void OnFreeSpinVideoDone(bool rewarded);
    void OnDoubleWinningsVideoDone(bool rewarded);
    void OnFishFrenzyVideoDone(bool rewarded);

    engine::Handle<engine::SceneObject> bigSpinPopup;
    engine::Handle<GameManagerScript> gameManager;
    Completion pendingCallback;
    bool rewarded = false;
    bool initialized = false;
    float curInvokeDelay = 10.0f;
    float lastCurInvokeDelay = 10.0f;
    float invokeDelayStep = 5.0f;
    float invokeDelayAfterLoad = 10.0f;
    float maxInvokeDelay = 120.0f;

  private:
    engine::AdNetwork* Network() const;
    bool ShowWith(void (VideoAdNetworkManager::*handler)(bool));
    void ScheduleLoad();
    void Ended(REWARDED_AD_TYPE adType, bool result);
};
