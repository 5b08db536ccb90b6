// What the tutorial's page catalogue is filled with: every page kind's pages, texts and callbacks.
#pragma once

#include <functional>
#include <string>

#include "ui/tutorial_catalogue.h"

// The page callbacks the catalogue hands out, one per handler of the tutorial popup.
enum class TutorialCallback {
    RodButtonPreCallback,
    RodButtonPostCallback,
    LockRodButtonCallback,
    UnlockRodButtonCallback,
    FindAFishShownCallback,
    SetHookDemo1Callback,
    SetHookDemo1EndCallback,
    SetHookDemo2Callback,
    SetHookDemo2EndCallback,
    FightMeterDemoCallback,
    FightMeterDemoEndCallback,
    ShowTalentButtonCallback,
    EnableTalentUpgradeButtonCallback,
    LockTalentUpgradeButtonCallback,
    ShowTalentListCallback,
    EnableGemsButtonCallback,
    EnableDailyContestButtonCallback,
    EnableAchievementsButtonCallback,
    RememberAchievementsCallback,
    LakesButtonCallback,
    EnableLakesButtonCallback,
    GoFishEndCallback,
    EnableGearButtonCallback,
    EnableTalentsButtonCallback,
    EnableBattleButtonCallback,
    EnableCatchemRewardsButtonCallback,
    BonusTutorialMusicCallback,
    BobbingBobberTutorialEndCallback,
    TargetTimeScoringCallback,
    TargetTimeTutorialEndCallback,
    SkeeterSwatTutorialEndCallback,
    ShowUniqueIDCallback,
    HideUniqueIDCallback,
    GearHelpStartCallback,
    GearHelpEndCallback,
    CatchemHelpStartCallback,
    CatchemHelpEndCallback,
    WhatAreCoinsCallback,
    WhatAreCoinsCleanupCallback,
    WhatsNewEndCallback,
    SettingsHowToPlay_ActivateMainArea,
    SettingsHowToPlay_DeactivateMainArea,
    SettingsHowToPlay_ActivatePressRod,
    SettingsHowToPlay_DeactivatePressRod,
    SettingsHowToPlay_ActivateFishInSplashes,
    SettingsHowToPlay_DeactivateFishInSplashes,
    SettingsHowToPlay_ActivateSwipeUp,
    SettingsHowToPlay_DeactivateSwipeUp,
    Count,
};

// The on-screen elements the pages point at; any may be empty (that page then has no pointer).
struct TutorialTargets {
    TutorialTarget rodButtonTarget;
    TutorialTarget talentIntroTarget1;
    TutorialTarget talentIntroTarget2;
    TutorialTarget talentsButtonTarget;
    TutorialTarget talentUpgradeTarget1;
    TutorialTarget talentUpgradeButtonTarget;
    TutorialTarget talentUpgradeTarget3;
    TutorialTarget dailyContestTarget;
    TutorialTarget achievementsTarget;
    TutorialTarget lakesTarget;
    TutorialTarget buyGemsTarget;
    TutorialTarget gearTarget;
    TutorialTarget battleTarget;
    TutorialTarget setHookTarget1;
    TutorialTarget setHookTarget2;
    TutorialTarget setHookTarget3;
    TutorialTarget fightTarget1;
    TutorialTarget fightTarget2;
    TutorialTarget luresTarget;
    TutorialTarget catchemRewardsTarget;
};

// Everything the catalogue's variants and layout depend on, read once when it is built.
struct TutorialBuildContext {
    // The short first-run lessons instead of the long ones.
    bool condensedTutorial = true;
    // The profile's talent-tutorial test group; 0 is the first group.
    int tutorialTestGroup = 0;
    // The game settings' first-battle mode; 1 offers the free first battle.
    int firstBattleMode = 1;
    std::string gameTitle;
    // Page scales S and M of the page table.
    float standardPageScale = 0.72f;
    float meterPageScale = 0.75f;
    TutorialTargets targets;
    // The callback for a handler; may answer an empty one.
    std::function<TutorialPageCallback(TutorialCallback)> callback;
};

// A new catalogue with one sequence per page kind, in kind order.
TutorialCatalogue BuildTutorialCatalogue(const TutorialBuildContext& context);
// The rest of the catalogue: help pages, pro tips and account pages (kinds 41 to 65).
void BuildHelpAndTipPages(TutorialCatalogue& catalogue, const TutorialBuildContext& context);
