// The names under which the game manager finds its scene objects; the scene builder uses the same.
#pragma once

#include <string>

// One entry per object the game looks up by name. The names themselves are kept hidden and
// revealed by SceneObjectName, so the scene builder and the game can never disagree on a spelling.
enum class SceneName {
    // The object carrying the game manager, the server component and the notification manager;
    // other components find the manager through it.
    GameManagerObject,
    MainCanvas,
    MainCamera,
    WorldRoot,
    RodTarget,
    FishingHud,
    SharedBackdrop,
    GestureHint,
    WaterSurface,
    LandscapeParent,
    FirstAdService,
    // Start-up screens.
    LoadingScreen,
    LoadingScreenText,
    SplashImage1,
    SplashImage2,
    SplashStatusText,
    VersionText1,
    VersionText2,
    FrameRateText,
    // The fishing screen's controls and hints.
    GestureHintText,
    RodHint,
    GemsButton,
    RodButton,
    TalentButton,
    GearButton,
    CatchemRewardsButton,
    CatchemRewardsButtonText,
    // Opens the leaderboards.
    DailyContestButton,
    GearHelpCover,
    CatchemHelpCover,
    SetHookResultText,
    AmbientSoundObject,
    // Popups, each on its own object, inactive while closed.
    TitlePagePopup,
    GiftPopup,
    TutorialPopup,
    ServerMessagePopup,
    LakesPopup,
    TalentUpgradesPopup,
    LevelUpPopup,
    ExciterPopup,
    FirstFishTodayPopup,
    LakeUnlockedPopup,
    ContestResultsPopup,
    HeartsReplenishedPopup,
    QuitGamePopup,
    OutOfCastsPopup,
    SettingsPopup,
    EnterNicknamePopup,
    ServerConnectFailedPopup,
    FindFriendPopup,
    FriendReminderPopup,
    BattleBeginsPopup,
    BattleCompletePopup,
    BattleResultsPopup,
    BattlePageDaily,
    BattlePageQuick,
    BattlePageQuickDaily,
    FirstBattlePageQuick,
    FirstBattlePageDaily,
    ChooseBonusRoundPopup,
    BobbingBobberBonusPopup,
    TargetTimeBonusPopup,
    SkeeterSwatBonusPopup,
    BigSpinBonusPopup,
    PressYerLuckBonusPopup,
    CatchemRewardsPopup,
    StartFishFrenzyPopup,
    CancelFishFrenzyPopup,
    ContestTopPlayersPopup,
    FishingTripCompletePopup,
    UpgradesPopup,
    OrbsToCoinsPopup,
    BuyGearPopup,
    OrbsStorePopup,
    StatsPopup,
    // The talents popup's children: the confirm, finish-early and completion popups.
    UpgradeCurrentTalentPopup,
    FinishTalentUpgradePopup,
    TalentUpgradeCompletePopup,
    // The talents popup's upgrade (and finish) button, which the talent tutorial points at and
    // unlocks.
    TalentUpgradeButton,
    AchievementsPopup,
    // The buy-gear popup's confirmation and the popup that pays a watched orbs video.
    UpgradeCurrentGearPopup,
    WatchedAdForOrbsPopup,
    Count,
};

// The object's name as the scene spells it.
const std::string& SceneObjectName(SceneName name);

// The boot scene's logo sprite and the scene the boot scene hands over to.
std::string BootLogoSpriteName();
// The two pictures of the main scene's splash.
std::string SplashSpriteName(int which);
std::string MainSceneName();
std::string BootSceneName();
