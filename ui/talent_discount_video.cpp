#include "ui/talent_discount_video.h"

#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "ui/rewarded_video.h"

bool TalentDiscountVideoAvailable(const engine::Platform& platform) {
    return RewardedAdAvailableType(platform) != REWARDED_AD_AVAILABLE_TYPE_NONE;
}

bool ShowTalentDiscountVideo(GameManagerScript& manager) {
    // The discount is paid before it plays, so how it ends grants nothing.
    return ShowRewardedVideo(manager, engine::HiddenString("TalentDiscount").Reveal(), {});
}
