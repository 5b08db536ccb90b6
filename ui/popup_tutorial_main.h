// The tutorial popup: shows the pages of one page kind over the game, one after another.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/sequence.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"
#include "ui/tutorial_catalogue.h"
#include "ui/tutorial_pages.h"

class ImageArrayScript;

// Opened through StartPopup with the page kind (a TUTORIAL_TYPE) as the launch value. Every
// advance happens one frame after it was asked for, whoever asked: several requests in one frame
// move one page. Pages that hide Next wait for the player to press the button they point at; the
// popup that button opens advances the tutorial with ForceButtonPressedNext.
class PopupTutorialMain : public GenericPopupScript {
  public:
    PopupTutorialMain();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    // Shows the rod target again unless a bonus round's own tutorial ended, then closes.
    void PopupCleanup() override;

    void ShowTutorialPage();
    void ApplyPageLayout();

    // The Next button: the page-close sound, then the advance.
    void ButtonPressedNext();
    // Leave the page shown on the next frame, without the click sound. The popups that a page
    // sends the player to call it when they open.
    void ForceButtonPressedNext() { advanceRequested = true; }
    // Leaves the page and asks the game manager to open the talents next.
    void ButtonPressedGoToTalents();
    // The TUTORIAL_TYPE of the page kind shown (the kind last opened).
    int GetCurrentTutorialType() const { return catalogue.currentKind; }

    // Events of the fight-meter demonstration's animation.
    void ReelIconOff();
    void ReelIconOn();
    void FightMeterAnimationStepComplete();
    void FightMeterAnimationsComplete();

    // ===== Page callbacks (each ignores the transform it is given) =====
    void RodButtonPreCallback(engine::Transform& popup);
    void RodButtonPostCallback(engine::Transform& popup);
    void LockRodButtonCallback(engine::Transform& popup);
    void UnlockRodButtonCallback(engine::Transform& popup);
    void FindAFishShownCallback(engine::Transform& popup);
    void SetHookDemo1Callback(engine::Transform& popup);
    void SetHookDemo1EndCallback(engine::Transform& popup);
    void SetHookDemo2Callback(engine::Transform& popup);
    void SetHookDemo2EndCallback(engine::Transform& popup);
    void FightMeterDemoCallback(engine::Transform& popup);
    void FightMeterDemoEndCallback(engine::Transform& popup);
    void ShowTalentButtonCallback(engine::Transform& popup);
    void EnableTalentUpgradeButtonCallback(engine::Transform& popup);
    void LockTalentUpgradeButtonCallback(engine::Transform& popup);
    void ShowTalentListCallback(engine::Transform& popup);
    void EnableGemsButtonCallback(engine::Transform& popup);
    void EnableDailyContestButtonCallback(engine::Transform& popup);
    void EnableAchievementsButtonCallback(engine::Transform& popup);
    void RememberAchievementsCallback(engine::Transform& popup);
    void LakesButtonCallback(engine::Transform& popup);
    void EnableLakesButtonCallback(engine::Transform& popup);
    void GoFishEndCallback(engine::Transform& popup);
    void EnableGearButtonCallback(engine::Transform& popup);
    void EnableTalentsButtonCallback(engine::Transform& popup);
    void EnableBattleButtonCallback(engine::Transform& popup);
    void EnableCatchemRewardsButtonCallback(engine::Transform& popup);
    void BonusTutorialMusicCallback(engine::Transform& popup);
    void BobbingBobberTutorialEndCallback(engine::Transform& popup);
    void TargetTimeScoringCallback(engine::Transform& popup);
    void TargetTimeTutorialEndCallback(engine::Transform& popup);
    void SkeeterSwatTutorialEndCallback(engine::Transform& popup);
    void ShowUniqueIDCallback(engine::Transform& popup);
    void HideUniqueIDCallback(engine::Transform& popup);
    void GearHelpStartCallback(engine::Transform& popup);
    void GearHelpEndCallback(engine::Transform& popup);
    void CatchemHelpStartCallback(engine::Transform& popup);
    void CatchemHelpEndCallback(engine::Transform& popup);
    void WhatAreCoinsCallback(engine::Transform& popup);
    void WhatAreCoinsCleanupCallback(engine::Transform& popup);
    void WhatsNewEndCallback(engine::Transform& popup);

    // ===== How to play =====
    void SettingsHowToPlay_ActivateMainArea(engine::Transform& popup);
    void SettingsHowToPlay_DeactivateMainArea(engine::Transform& popup);
    void SettingsHowToPlay_ActivatePressRod(engine::Transform& popup);
    void SettingsHowToPlay_DeactivatePressRod(engine::Transform& popup);
    void SettingsHowToPlay_ActivateFishInSplashes(engine::Transform& popup);
    void SettingsHowToPlay_DeactivateFishInSplashes(engine::Transform& popup);
    void SettingsHowToPlay_ActivateSwipeUp(engine::Transform& popup);
    void SettingsHowToPlay_DeactivateSwipeUp(engine::Transform& popup);
    // The hand's walk over its stops, one every 0.75 s while handDemoRunning.
    engine::Sequence StartHandDemo();
    engine::Sequence HandDemoLoop();
    static constexpr float kHandStopSeconds = 0.75f;

    // The callback the catalogue gets for a handler: it calls the handler while the popup lives.
    TutorialPageCallback PageCallback(TutorialCallback id);

    // ===== Scene values =====
    using ObjectHandle = engine::Handle<engine::SceneObject>;
    using RectHandle = engine::Handle<engine::RectTransform>;
    ObjectHandle backgroundNormal1, backgroundDark1, backgroundBlack1;
    ObjectHandle backgroundNormal2, backgroundDark2, backgroundBlack2;
    engine::Handle<engine::Text> headingText, bodyText, footerText;
    engine::Handle<engine::Image> arrowImage, arrowScalingImage, handImage, handScalingImage;
    float standardPageScale = 0.72f;
    float meterPageScale = 0.75f;
    // Buttons the page callbacks make pressable; each may be absent.
    engine::Handle<engine::Button> talentUpgradeButton, dailyContestButton, lakesButton,
        achievementsButton, talentsButton, battleButton;
    TutorialTargets pointerTargets;
    // The fight-meter demonstration; reelIcon's image array shows the reel off (0) or on (1).
    RectHandle reelIcon, fightMeterDemo, reelOnHint, reelOffHint;
    ObjectHandle coinsIllustration;
    ObjectHandle targetTimeScoring;
    engine::Handle<engine::Text> gemPointsText, coinPointsText, xPointsText;
    ObjectHandle fightMeterDemoRoot, setHookDemoA, setHookDemoB, setHookDemoC, setHookDemoD;
    ObjectHandle uniqueIDPanel;
    engine::Handle<engine::Text> uniqueIDText;
    ObjectHandle howToPlayArea, howToPlayMainArea, howToPlayPressRod, howToPlayFishInSplashes,
        howToPlaySwipeUp;
    std::vector<ObjectHandle> handPositions;
    ObjectHandle demoHand;

    // ===== Found at wake =====
    engine::Handle<engine::Button> nextButton;
    glm::vec3 panelHome{0.0f};
    glm::vec3 pointerBaseScale{1.0f};
    TutorialCatalogue catalogue;

    // ===== This opening =====
    bool advanceRequested = false;
    float firstPageScale = 1.0f;
    engine::Handle<engine::Image> activePointer;
    bool restoreRodTarget = true;
    bool handDemoRunning = false;
    int handPositionIndex = 0;

  private:
    // The page shown, or null when there is none.
    const TutorialPage* CurrentPage() const;
    void AdvancePage();
    TutorialBuildContext BuildContext();
    void SetReelIcon(int index);
    // Takes the set-hook and fight-meter demonstrations off the screen.
    void HideDemonstrations();
    void StopTutorialMusic();
    // Asks a popup that may not exist yet to do `message`; nothing when it is absent.
    void TellPopup(const ObjectHandle& popup, const char* message) const;

    engine::SequenceHandle handDemo_;
};
