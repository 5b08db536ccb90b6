/*
 * Runs the achievements popup: it shows the profile's current achievement, follows its progress
 * and pays it out or skips it on request. Opening or moving on calls ShowCurrentAchievement, which
 * clears the display and fills it again; Update then refreshes the progress each frame while the
 * popup is open, and claimable carries the result to the claim button. A claim or a skip requests
 * an upload and sets waitingForUpload, which blocks claims, skips and visits until WaitForUpload
 * sees it accepted. A close just raises the closing flag, and Update acts on it once no upload is
 * awaited.
 */
#include "ui/popup_achievements_script.h"

#include <algorithm>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/weight_text.h"
#include "engine/hidden_string.h"
#include "engine/scene_object.h"
#include "profile/achievement_tracker.h"
#include "ui/tutorial_access.h"

namespace {

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// What a text says until the achievement on show fills it: nothing.
std::string Placeholder() {
    return engine::HiddenString("").Reveal();
}

}  // namespace

// These names are the link to the builder: its buttons and the four events of its introduction
// clip send the same strings.
PopupAchievementsScript::PopupAchievementsScript() {
    RegisterMessage("ButtonPressedClaim", [this] { ButtonPressedClaim(); });
    RegisterMessage("ButtonPressedSkip", [this] { ButtonPressedSkip(); });
    RegisterMessage("ButtonPressedAchievementFacebook",
                    [this] { ButtonPressedAchievementFacebook(); });
    RegisterMessage("ButtonPressedAchievementTwitter",
                    [this] { ButtonPressedAchievementTwitter(); });
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("GoalReachedInStart", [this] { GoalReachedInStart(); });
    RegisterMessage("GoalReachedInComplete", [this] { GoalReachedInComplete(); });
    RegisterMessage("GoalReachedOutStart", [this] { GoalReachedOutStart(); });
    RegisterMessage("GoalReachedOutComplete", [this] { GoalReachedOutComplete(); });
}

void PopupAchievementsScript::Awake() {
    GenericPopupScript::Awake();
    SetShown(introObject, false);
    if (claimPulse) claimRestScale_ = claimPulse->transform().localScale();
}

// Null exactly when there is no game manager. A tracker in hand therefore also proves that
// gameManager may be used, which AdvanceToNextAchievement counts on.
const AchievementTracker* PopupAchievementsScript::Tracker() const {
    return gameManager ? &gameManager->GetAchievements() : nullptr;
}

void PopupAchievementsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    ShowCurrentAchievement();
    waitingForUpload = false;
    SetShown(claimPointer, false);

    // The achievements lesson points at the button that opened us: it moves on, and the
    // pointer shows the player where a reward is taken, even before there is one.
    if (gameManager && OpenTutorialPopup(*gameManager)) {
        ForceTutorialNextIfOpen(*gameManager);
        LockTutorialHeaderButton();
        if (GameManagerScript::profile)
            GameManagerScript::profile->achievementsTutorialShown = true;
        SetShown(claimPointer, true);
    }

    // After a goal reached, the main panel stays hidden until GoalReachedOutComplete brings it in.
    // A plain opening shows it at once. Another parameter changes neither the banner nor the panel
    // here.
    if (launchRecord.param == kOpenGoalReached) {
        SetShown(introObject, true);
        SetShown(mainPanel, false);
        if (introAnimation) introAnimation->Play(introState);
    } else if (launchRecord.param == kOpenPlain) {
        SetShown(introObject, false);
        SetShown(mainPanel, true);
        ScalePopup(false, 1.0f);
    }
    PopupInitializePost(launch);
    // Taking its buttons back unlocked them all; the claim waits for a complete achievement.
    SetClaimInteractable(claimable);
}

// Needs a game manager, which the caller has checked. An index outside the list locks nothing:
// with five header buttons, 0 to 4 are accepted, while -1 and 5 return at once.
void PopupAchievementsScript::LockTutorialHeaderButton() {
    const auto& buttons = gameManager->headerButtons;
    if (tutorialLockedHeaderButton < 0 ||
        tutorialLockedHeaderButton >= static_cast<int>(buttons.size())) {
        return;
    }
    const auto& object = buttons[static_cast<std::size_t>(tutorialLockedHeaderButton)];
    if (!object) return;
    SetInteractable(object->GetComponent<engine::Button>(), false);
}

// Hides the parts that depend on the achievement, then shows those the current one needs. The
// reset matters because the refresh in each frame mostly turns parts on: without it, visit buttons
// or icons of the previous achievement would stay.
void PopupAchievementsScript::ShowCurrentAchievement() {
    const AchievementTracker* tracker = Tracker();
    const PlayerProfile* profile = GameManagerScript::profile.get();
    shownIndex = profile ? profile->achievementID : -1;
    // Drops a close pressed earlier in the same frame as a claim. One pressed during the wait that
    // follows survives, since claims, skips and visits, which lead here, are refused until the
    // wait ends.
    closing = false;

    for (const auto& icon : {coinsRewardIcon, orbsRewardIcon, gemsRewardIcon})
        SetShown(icon, false);
    SetShown(rewardLabel, false);
    SetShown(progressBarFill, false);
    SetShown(claimButton, false);
    SetInteractable(claimButton, false);
    SetShown(completedGroup, false);
    SetShown(waitingIndicator, false);
    SetPulse(false);

    for (const auto& text : {descriptionText, allDoneText, rewardAmountText, progressText,
                             statusText, coinsRewardText, orbsOrGemsRewardText}) {
        Write(text, Placeholder());
    }
    for (const auto& button : {facebookButton, twitterButton, skipButton}) SetShown(button, false);
    for (const auto& icon : {coinsCompletedIcon, orbsCompletedIcon, gemsCompletedIcon}) {
        SetShown(icon, false);
    }
    SetShown(achievementPanel, false);
    // A reset profile can bring achievements back after the last was taken.
    SetShown(allDoneText, false);
    SetShown(panelText, true);

    if (!tracker || !tracker->IsIndexValid(shownIndex)) {
        Write(allDoneText, engine::HiddenString("Every achievement is yours!").Reveal());
        SetShown(allDoneText, true);
        SetShown(panelText, false);
        claimable = false;
        return;
    }
    // Has to be set before the refresh below, which reads the target and the reward from it.
    currentRow = tracker->Row(shownIndex);
    SetShown(achievementPanel, true);
    SetShown(rewardLabel, true);
    Write(rewardAmountText, std::to_string(currentRow.rewardAmount));
    if (currentRow.rewardCurrency == CURRENCY_TYPE_ORBS) {
        SetShown(orbsRewardIcon, true);
    } else if (currentRow.rewardCurrency == CURRENCY_TYPE_GEMS) {
        SetShown(gemsRewardIcon, true);
    } else if (currentRow.rewardCurrency == CURRENCY_TYPE_COINS) {
        SetShown(coinsRewardIcon, true);
    }
    SetShown(claimButton, true);
    RefreshAchievementProgress();
    Write(descriptionText, tracker->GetDescription(shownIndex));
}

// Called each frame while the popup is open, so an achievement that becomes complete meanwhile can
// be claimed without reopening. Completion is tested before the type, so a visit already made
// leads to the claim. Without a tracker, a profile or a valid index, claimable stays as it was.
void PopupAchievementsScript::RefreshAchievementProgress() {
    const AchievementTracker* tracker = Tracker();
    const PlayerProfile* profile = GameManagerScript::profile.get();
    if (!tracker || !profile || !tracker->IsIndexValid(shownIndex)) return;
    if (tracker->IsComplete(shownIndex, profile->achievementValue)) {
        ShowCompleted();
        return;
    }
    const ACHIEVEMENT_TYPE type = tracker->GetCurrentType(*profile);
    if (type == ACHIEVEMENT_TYPE_VISIT_FACEBOOK) {
        SetShown(facebookButton, true);
        SetShown(skipButton, true);
    } else if (type == ACHIEVEMENT_TYPE_VISIT_TWITTER) {
        SetShown(twitterButton, true);
        SetShown(skipButton, true);
    } else {
        ShowProgress(*tracker);
    }
    SetInteractable(claimButton, false);
    claimable = false;
}

// Repeats each frame while the achievement is complete, so its steps must bear repeating. It only
// sets claimable; the button itself is unlocked through SetClaimInteractable, which also looks at
// the upload and at screens on top.
void PopupAchievementsScript::ShowCompleted() {
    SetShown(progressBarFill, false);
    claimable = true;
    Write(statusText, engine::HiddenString("Achievement Complete!").Reveal());
    SetShown(claimPointer, true);
    SetShown(completedGroup, true);
    SetPulse(true);
    const std::string amount = std::to_string(currentRow.rewardAmount);
    if (currentRow.rewardCurrency == CURRENCY_TYPE_ORBS) {
        SetShown(orbsCompletedIcon, true);
        Write(orbsOrGemsRewardText, amount);
    } else if (currentRow.rewardCurrency == CURRENCY_TYPE_GEMS) {
        SetShown(gemsCompletedIcon, true);
        Write(orbsOrGemsRewardText, amount);
    } else if (currentRow.rewardCurrency == CURRENCY_TYPE_COINS) {
        SetShown(coinsCompletedIcon, true);
        Write(coinsRewardText, amount);
    }
}

void PopupAchievementsScript::ShowProgress(const AchievementTracker& tracker) {
    const int32_t value = GameManagerScript::profile->achievementValue;
    const int32_t target = currentRow.target;
    if (progressBarFill && progressBarBackground) {
        const glm::vec2 bar = progressBarBackground->size();
        // A progress outside 0..target (a row without a target) must not draw past the bar.
        const float fraction =
            target > 0
                ? std::clamp(static_cast<float>(value) / static_cast<float>(target), 0.0f, 1.0f)
                : 1.0f;
        // With a bar 640 wide, 30 of 120 gives 0.25 and a fill of 160. A negative value gives 0,
        // 150 of 120 is held at the full 640, and a target of 0 fills the bar as well.
        progressBarFill->SetSize({fraction * bar.x, bar.y});
    }
    SetShown(progressBarFill, true);
    if (tracker.GetCurrentType(*GameManagerScript::profile) ==
        ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES) {
        Write(progressText, OuncesToString(value, true) + engine::HiddenString(" of ").Reveal() +
                                OuncesToString(target, true));
    } else {
        Write(progressText, std::to_string(value) + engine::HiddenString(" / ").Reveal() +
                                std::to_string(target));
    }
}

// Runs after the tracker has accepted the claim or skip, so the upload is requested with the
// profile already changed, and ShowCurrentAchievement reads the index afresh. Automatic opening is
// turned back on here; closing on an unclaimed reward turns it off.
void PopupAchievementsScript::AdvanceToNextAchievement() {
    gameManager->autoShowAchievements = true;
    gameManager->PlaySound(AUDIO_CLIP_HIT_03);
    if (GameManagerScript::session) {
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    }
    waitingForUpload = true;
    ShowCurrentAchievement();
    if (Tracker()->IsIndexValid(shownIndex) && newAchievementEffect) {
        newAchievementEffect->SetEnabled(true);
        newAchievementEffect->Play();
    }
    SetShown(buttonGroup, false);
    SetShown(waitingIndicator, true);
    SetInteractable(claimButton, false);
}

// ClaimReward stands last in the condition because it pays: it must run only when the other tests
// have passed. Comparing the profile's index with shownIndex keeps a press from paying for an
// achievement that is not on screen.
void PopupAchievementsScript::ButtonPressedClaim() {
    const AchievementTracker* tracker = Tracker();
    PlayerProfile* profile = GameManagerScript::profile.get();
    // The button may be pressed in the same frame as the claim before it: only a complete
    // achievement on show pays, once.
    if (!isOpen || waitingForUpload || !claimable || !tracker || !profile ||
        profile->achievementID != shownIndex || !tracker->ClaimReward(*profile)) {
        return;
    }
    SetShown(claimPointer, false);
    AdvanceToNextAchievement();
}

void PopupAchievementsScript::ButtonPressedSkip() {
    const AchievementTracker* tracker = Tracker();
    PlayerProfile* profile = GameManagerScript::profile.get();
    // Only a visit may be skipped; anything else has to be earned.
    if (!isOpen || waitingForUpload || !tracker || !profile ||
        profile->achievementID != shownIndex || !tracker->SkipVisit(*profile)) {
        return;
    }
    AdvanceToNextAchievement();
}

void PopupAchievementsScript::ButtonPressedAchievementFacebook() {
    // The manager is tested here because VisitDone uses the tracker without a check of its own.
    if (!isOpen || waitingForUpload || !gameManager) return;
    gameManager->VisitFacebookPage();
    VisitDone(ACHIEVEMENT_TYPE_VISIT_FACEBOOK);
}

void PopupAchievementsScript::ButtonPressedAchievementTwitter() {
    if (!isOpen || waitingForUpload || !gameManager) return;
    gameManager->VisitTwitterPage();
    VisitDone(ACHIEVEMENT_TYPE_VISIT_TWITTER);
}

// Redraws in full, since a refresh does not hide visit buttons it has once shown. No upload is
// asked for here; that comes with the claim.
void PopupAchievementsScript::VisitDone(ACHIEVEMENT_TYPE network) {
    if (GameManagerScript::profile) Tracker()->RecordVisit(*GameManagerScript::profile, network);
    ShowCurrentAchievement();
}

void PopupAchievementsScript::ButtonPressedOk() {
    if (!isOpen) return;
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
        // A reward left waiting no longer opens the popup by itself.
        if (claimable) gameManager->autoShowAchievements = false;
    }
    closing = true;
}

void PopupAchievementsScript::Update() {
    if (isOpen) {
        // Refresh first: the claim button below is set from the claimable it works out.
        RefreshAchievementProgress();
        if (waitingForUpload) {
            SetVisitButtonsInteractable(false);
            WaitForUpload();
        } else {
            SetClaimInteractable(claimable);
            if (closing) {
                closing = false;
                PopupCleanup();
            }
        }
    }
    GenericPopupScript::Update();
}

// A result of 1 ends the wait, -1 asks for the upload again and keeps waiting, and other values
// leave things as they are until the next frame. The session is used on -1 without a test because
// that value can come only from a session.
void PopupAchievementsScript::WaitForUpload() {
    SessionRecord* session = GameManagerScript::session.get();
    // Without a session there is no upload to wait for.
    const int result = session ? session->statsUploadResult : 1;
    if (result == -1) {
        session->RequestStatsUpload(false, false, false, false);
        return;
    }
    if (result != 1) return;
    // Cleared before the claim button is set, because SetClaimInteractable keeps it locked as long
    // as this is true.
    waitingForUpload = false;
    SetShown(buttonGroup, true);
    SetShown(waitingIndicator, false);
    SetVisitButtonsInteractable(true);
    SetClaimInteractable(claimable);
}

void PopupAchievementsScript::SetVisitButtonsInteractable(bool interactable) {
    // A screen laid over the popup keeps its buttons locked.
    const bool on = interactable && stackDepth == 0;
    for (const auto& button : {facebookButton, twitterButton, skipButton}) {
        SetInteractable(button, on);
    }
}

// This script unlocks the claim only here: there must be a reward, no upload awaited and no screen
// on top. With a reward ready but stackDepth at 1, the button stays locked.
void PopupAchievementsScript::SetClaimInteractable(bool interactable) {
    SetInteractable(claimButton, interactable && !waitingForUpload && stackDepth == 0);
}

void PopupAchievementsScript::SetPulse(bool on) {
    if (!claimPulse) return;
    if (on) {
        // The check keeps the calls made each frame from starting the pulse over, which would hold
        // the button near its rest size.
        if (!claimPulse->isPlaying()) claimPulse->Play();
        return;
    }
    // Killing the pulse can leave the button between sizes, so the scale recorded in Awake is put
    // back by hand.
    claimPulse->Kill();
    claimPulse->transform().SetLocalScale(claimRestScale_);
}

void PopupAchievementsScript::GoalReachedInStart() {
    if (gameManager) gameManager->PlaySound(true, AUDIO_CLIP_GOAL_REACHED_IN);
}

void PopupAchievementsScript::GoalReachedInComplete() {
    SetShown(burstObject, true);
    if (!gameManager) return;
    gameManager->HandheldVibrate(false);
    gameManager->PlaySound(false, AUDIO_CLIP_GOAL_EXPLOSION);
}

void PopupAchievementsScript::GoalReachedOutStart() {
    if (gameManager) gameManager->PlaySound(false, AUDIO_CLIP_GOAL_REACHED_OUT);
}

// Leaves the popup as a plain opening would, with the same ScalePopup call. The burst has to be
// off again by the next run, whose banner grows before the burst is due.
void PopupAchievementsScript::GoalReachedOutComplete() {
    SetShown(introObject, false);
    SetShown(mainPanel, true);
    SetShown(burstObject, false);
    if (gameManager) gameManager->PlaySound(false, AUDIO_CLIP_PAGE_OPEN);
    ScalePopup(false, 1.0f);
}
