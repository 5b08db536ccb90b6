// The game manager's side of the catch-reward ladder: its button on the fishing screen, the popup
// it opens, and the milestone check after each landed fish.
#include <string>

#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "profile/player_profile.h"

void GameManagerScript::UpdateCatchemRewardsButton() {
    if (!catchemRewardsButton || !profile) return;
    const PlayerProfile& p = *profile;
    // The button depends on totalBassCount, while the label below follows the trip's count. A
    // player with 10 fish in total but 7 this trip and nothing collected sees "CATCH: 3".
    if (p.totalBassCount < catchemRewards.GetFishNeeded(0)) {
        catchemRewardsButton->SetActive(false);
        return;
    }
    catchemRewardsButton->SetActive(true);
    std::string label = engine::HiddenString("COMPLETE").Reveal();
    if (catchemRewards.HasMoreRewards(p)) {
        const int remaining = catchemRewards.GetFishRemaining(p);
        label = remaining <= 0
                    ? engine::HiddenString("COLLECT").Reveal()
                    : engine::HiddenString("CATCH: ").Reveal() + std::to_string(remaining);
    }
    WriteText(catchemRewardsButtonText, label);
}

void GameManagerScript::ButtonPressedCatchemReward() {
    StartPopup(catchemRewardsPopup, false, -1, NoCloseHandler());
}

bool GameManagerScript::PopupCheckCatchemReward() {
    // Outside fishing the flag is kept, so the popup waits for the player's return.
    if (gameState != GAME_STATE_FISHING_RUN || !catchemRewardReady) return false;
    catchemRewardReady = false;
    StartPopup(catchemRewardsPopup, false, -1, NoCloseHandler());
    return true;
}

void GameManagerScript::CheckCatchemMilestone() {
    if (!profile) return;
    // The fish that brings the total to 10 queues the tutorial reminder instead of the popup, even
    // if it also completes a milestone. Both tests use equality, so this must run once per landed
    // fish, after the counts have been raised.
    if (profile->totalBassCount == catchemRewards.GetFishNeeded(0)) {
        catchemRewardsPending = true;
    } else if (catchemRewards.IsMilestoneReachedExactly(*profile)) {
        catchemRewardReady = true;
    }
}
