// The achievements popup: the current achievement, its progress or its claim, visits and skips.
#pragma once

#include <string>

#include "engine/animation.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "profile/achievement_definition.h"
#include "ui/generic_popup_script.h"

class AchievementTracker;

// Opened through StartPopup with 0 (plainly) or 1 (the goal-reached introduction first). After a
// claim or a skip it shows the next achievement at once, but the player may act again (and the
// popup close) only once the statistics upload that carries the new position has gone through.
class PopupAchievementsScript : public GenericPopupScript {
  public:
    static constexpr int kOpenPlain = 0;
    static constexpr int kOpenGoalReached = 1;

    PopupAchievementsScript();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;

    void ButtonPressedClaim();
    void ButtonPressedSkip();
    void ButtonPressedAchievementFacebook();
    void ButtonPressedAchievementTwitter();
    void ButtonPressedOk();

    // The introduction's events.
    void GoalReachedInStart();
    void GoalReachedInComplete();
    void GoalReachedOutStart();
    void GoalReachedOutComplete();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> introObject;
    // Its state introState plays the introduction on introObject and calls the four events
    // above on this popup.
    engine::Handle<engine::Animation> introAnimation;
    std::string introState;
    engine::Handle<engine::SceneObject> mainPanel;
    // Scales the achievement panel in when the next achievement shows.
    engine::Handle<engine::Tween> newAchievementEffect;
    engine::Handle<engine::Text> panelText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> allDoneText;
    engine::Handle<engine::Text> rewardAmountText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::SceneObject> achievementPanel;
    // The background's width is the full bar; the fill grows from its left edge.
    engine::Handle<engine::RectTransform> progressBarBackground;
    engine::Handle<engine::RectTransform> progressBarFill;
    engine::Handle<engine::SceneObject> coinsRewardIcon;
    engine::Handle<engine::SceneObject> orbsRewardIcon;
    engine::Handle<engine::SceneObject> gemsRewardIcon;
    engine::Handle<engine::SceneObject> rewardLabel;
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::SceneObject> completedGroup;
    engine::Handle<engine::SceneObject> buttonGroup;
    engine::Handle<engine::SceneObject> waitingIndicator;
    // Pulses the claim button while a reward waits.
    engine::Handle<engine::Tween> claimPulse;
    engine::Handle<engine::SceneObject> claimPointer;
    engine::Handle<engine::Button> facebookButton;
    engine::Handle<engine::Button> twitterButton;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<engine::SceneObject> coinsCompletedIcon;
    engine::Handle<engine::SceneObject> orbsCompletedIcon;
    engine::Handle<engine::SceneObject> gemsCompletedIcon;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::Text> coinsRewardText;
    engine::Handle<engine::Text> orbsOrGemsRewardText;
    engine::Handle<engine::SceneObject> burstObject;
    // Which of the game manager's header buttons the achievements lesson leaves locked.
    int tutorialLockedHeaderButton = 0;

    // ===== This opening =====
    bool closing = false;
    AchievementDefinition currentRow;
    // The achievementID the view was filled for.
    int shownIndex = -1;
    // The shown achievement is complete.
    bool claimable = false;
    bool waitingForUpload = false;

  private:
    // The game manager's tracker, or null without a manager.
    const AchievementTracker* Tracker() const;
    void AdvanceToNextAchievement();
    void ShowCurrentAchievement();
    void RefreshAchievementProgress();
    void ShowCompleted();
    void ShowProgress(const AchievementTracker& tracker);
    void VisitDone(ACHIEVEMENT_TYPE network);
    void WaitForUpload();
    void SetVisitButtonsInteractable(bool interactable);
    void SetClaimInteractable(bool interactable);
    void SetPulse(bool on);
    void LockTutorialHeaderButton();
    // The claim pulse's rest scale, read at wake-up.
    glm::vec3 claimRestScale_{1.0f};
};
