// The central manager of the main scene: start-up, the frame, screen stack and popups, device
// services.
//
// Its methods live in the folder of the concern they serve: start-up, the frame, popups and
// device services in core/; the handshake and the periodic server loops in server/; talents and
// the profile's save and load in profile/; tutorial triggers in ui/; casting and the fight in
// fishing/.
//
// How it is wired: the scene builder puts the server component (ServerScript) and the
// notification manager on the game manager's object before the game manager itself, and hands
// the phone services over in the constructor (AddComponent<GameManagerScript>(platform)).
// Other components find the manager through the object named SceneName::GameManagerObject and
// reach its services through platform().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fishing_run_hooks.h"
#include "core/game_state.h"
#include "core/hud_hooks.h"
#include "core/popup_launch_record.h"
#include "core/scene_names.h"
#include "core/session_record.h"
#include "core/ui_area.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/platform/platform.h"
#include "engine/resources.h"
#include "engine/sequence.h"
#include "engine/ui_button.h"
#include "fishing/aiming_prompts.h"
#include "fishing/experience_table.h"
#include "fishing/fight_meter.h"
#include "fishing/fishing_difficulty.h"
#include "fishing/hook_set_meter.h"
#include "fishing/lake_definition.h"
#include "fishing/landing_rolls.h"
#include "fishing/pro_tips.h"
#include "profile/player_profile.h"
#include "profile/talent_definition.h"
#include "server/server_enums.h"
#include "server/server_script.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class BattleRecord;

// The Android store the game was installed from.
enum class AndroidMarketPlace : std::int32_t {
    GooglePlay = 0,
    Amazon = 1,
    SamsungStore = 2,
    Unknown = 3,
    NUM_ANDROID_MARKET_PLACES = 4,
};

// The advertising identity sent with the server status. Nothing on this device fills it: the
// kind stays invalid and the id empty.
struct AdvertisingIdRecord {
    AdvertisingIdType kind = AdvertisingIdType::ADVERTISING_ID_INVALID;
    std::string id;
    bool flag = false;
};

// Development switches the fishing code reads; every field starts at its default at wake-up.
struct DebugVariables {
    int fishSizeOverride = -1;
    int fishTypeOverride = -1;
    float setHookSpeedPerc = -1.0f;
    float fightSpeedPerc = -1.0f;
    bool forceGiant = false;
    bool forceEpic = false;
    bool forceBiggest = false;
    int fishJumpPercentage = 10;
    int fishJumpPercentageMax = 25;
    int fishJumpType = -1;
    int fishFightTime = 0;
    bool hideFightMeter = false;
    bool showReelImage = true;
    bool underwaterCameraMovesWithWaves = true;
    bool debugRodValues = false;
    float castingGravity = -0.2f;
    float throwVelocity = 18.0f;
    float throwAngle = 20.0f;
    bool testAdsAvail = true;
    int lureOverride = -1;
    int attractantOverride = -1;
    int electronicsOverride = -1;
    bool alertTalentTest = false;
    bool alertAchievementTest = false;
    bool alertLakesTest = false;
    bool alertGearTest = false;
    bool alertBoostTest = false;
    bool lakesButtonTestsPopups = false;
    bool gameEasierOverTime = true;
    int bobberBonusSeconds = 30;
    bool rainEnabled = false;
    float rainFogDensityPerc = 0.5f;
    bool forceAlbinoIfLargemouth = false;
};

// Why the start-up handshake gave up; the connection-failed popup shows the matching message.
enum class SERVER_ERROR : std::int32_t {
    SERVER_ERROR_GET_STATUS_NONE = 0,
    SERVER_ERROR_GET_STATUS_CONNECT_FAILURE = 1,
    SERVER_ERROR_GET_STATUS_GAME_UPDATE_AVAILABLE = 2,
    SERVER_ERROR_GET_STATUS_SERVER_DOWN_FOR_MAINTENANCE = 3,
    SERVER_ERROR_GET_STATUS_UNKNOWN_ERROR = 4,
    SERVER_ERROR_GET_GAME_SETTINGS_FAILURE = 5,
    SERVER_ERROR_GET_PLAYER_INFO_FAILURE = 6,
    SERVER_ERROR_PLAYER_BANNED = 7,
    MAX_NUM_SERVER_ERROR_MESSAGE_TYPES = 8,
};

class GameManagerScript : public engine::Component {
  public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    explicit GameManagerScript(engine::Platform platform = {});
    ~GameManagerScript() override;

    // ===== Lifecycle =====
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ===== Phone services =====
    const engine::Platform& platform() const { return platform_; }

    // ===== The frame =====
    // The contest running at serverTimeNow; 0 while the contest period is unknown.
    static std::int64_t ContestIdAt(std::int64_t serverTimeNow, std::int64_t periodOffsetHours,
                                    std::int64_t periodSeconds);
    // A later server time (a statistics reply, a refresh) moves the clock on; an earlier one is
    // ignored, so the clock never runs back.
    void SyncServerTime(std::int64_t serverTime);
    // The level check of a fresh cast: takes the experience of a finished level once and marks
    // the level-up as due. While a level-up is still due it does nothing, so the same level is
    // never paid for twice. Answers whether it marked one.
    bool CheckForLevelUp();

    // ===== Screen stack =====
    void PushScreenOntoStack();
    void PopScreenOffStack();
    int GetButtonStackCount() const { return buttonStackCount; }

    // ===== Popups =====
    void PopupStarted();
    // The popup base passes its own object; the trace names it.
    void PopupComplete(const ObjectHandle& popup = {});
    // Opens `popup` unless it is already open (a second request is dropped, never stacked).
    void StartPopup(const ObjectHandle& popup, bool showDimmer, int param,
                    PopupClosedHandler onClose = {});
    // The popup-check chain: true when the state machine waits this frame.
    bool CheckPendingPopups();
    void ShowConnectStatusText(std::string_view text);
    bool ReconnectToServer();

    // Links of the chain built here.
    bool CheckOpenGiftPopup();
    bool CheckWhatsNewPopup();
    bool CheckServerMessagePopup();
    bool CheckSystemZoomNotice();
    bool CheckStartupLakesPopup();
    bool CheckLevelUpPopup();
    bool CheckOnFirePopup();
    bool CheckFishFrenzyPopup();
    bool CheckFirstFishTodayPopup();
    bool CheckLakeUnlockedPopup();
    bool CheckContestResultsPopup();
    bool CheckHeartsRefilledPopup();
    bool CheckQuitGamePopup();

    // On-close and completion handlers handed to popups and sequences.
    void OnLakeUnlockedPopupClosed(engine::Transform& popup);
    void ShowAllAreas(engine::Transform& popup);
    void RestoreCameraPosition(engine::Transform& popup);
    void RestartFishTimer(engine::Transform& popup);
    void ShowAimHint(engine::Transform& popup);
    void ShowAimHintNoText(engine::Transform& popup);
    void HideObjectOfTarget(engine::Transform& target);
    // For the openers that want nothing done on close.
    static PopupClosedHandler NoCloseHandler() { return {}; }

    // ===== Device services =====
    void DetectPlatformMarketplace();
    bool Android_CheckForSystemZoomEnabled() const;
    AndroidMarketPlace Android_getMarketPlace() const;
    // The store for an installer package name; exposed for the store-link code and tests.
    static AndroidMarketPlace MarketPlaceForInstaller(std::string_view installerName);
    void AdjustDragThresholdForDpi();
    // The larger of the default and the default scaled from 160 dpi to `dpi`.
    static int DragThresholdForDpi(int defaultPixels, float dpi);
    bool IsDeviceSuperHighDef() const;
    void TurnBatterySaverOnOff();
    static bool IsProductionBuild() { return true; }
    static void DebugLog(std::string_view message);
    static void DebugLogError(std::string_view message);
    void FillAdvertisingID();
    bool GetAndroidID(std::string& id) const;
    AndroidMarketPlace WhichAndroidMarketplace() const { return androidMarketPlace; }
    MarketplaceType GetCurrentMarketplace() const { return marketplace; }
    // The drag threshold the UI event system uses, in pixels, after the dpi adjustment.
    int DragThresholdPixels() const { return dragThresholdPixels; }
    // Screen class: degrees per frame at full aiming speed for a screen of this size.
    static float AimTurnSpeedForScreen(int widthPixels, int heightPixels, float dpi);
    static std::string OuncesToString(int ounces, bool showOunces);
    // The label of the version texts; the server type picks its suffix.
    static std::string VersionLabel(ServerType serverType);

    // ===== Start-up handshake, statistics and the saved profile (defined in server/, profile/)
    int StartupServerStep();
    engine::Sequence StatsUploadSequence();
    void CheckWelcomeBackGift();
    void SaveUserID();
    void LoadUserID();

    // The current lake's landscape, placed under the landscape parent. A landscape already
    // placed is replaced, never doubled; a bad lake index places the first lake's.
    void PlaceLakeLandscape(int lakeIndex);

    // ===== Class-wide state (reset by every new game manager) =====
    static void ResetStatics();

    static inline std::shared_ptr<SessionRecord> session;
    static inline std::shared_ptr<PlayerProfile> profile;
    static inline std::shared_ptr<BattleRecord> currentBattle;
    static inline GAME_STATE gameState = GAME_STATE_FISHING_INIT;
    static inline MISS_FISH_REASON missReason = REASON_NONE;
    static inline std::int64_t currentContestId = 0;

    static inline std::string gameTitle = "Brindlecove";
    static inline std::string productTitle = "Brindlecove";
    static inline int lastFishOunces = 0;
    static inline bool castDuringBattle = false;
    static inline AdvertisingIdRecord advertisingId;
    static inline int notificationExtraSeconds = 120;
    static inline int startupLakesLevel = 4;
    static inline int experienceFactorA = 16;
    static inline int experienceFactorB = 10;
    static inline bool battleTutorialStarted = false;
    static inline AndroidMarketPlace androidMarketPlace = AndroidMarketPlace::Unknown;
    static inline bool systemZoomEnabled = false;
    static inline MarketplaceType marketplace = MarketplaceType::MARKETPLACE_UNKNOWN;
    static inline int missedCastHelpThreshold = 3;
    static inline int isPaid = 0;
    static inline int battleNoticeLeadSeconds = 120;
    // The away check: level bands and how long an absence must last in each (seconds).
    static inline int lowLevelLimit = 8;
    static inline int highLevelLimit = 15;
    static inline std::int64_t lowLevelAbsence = 1209600;
    static inline std::int64_t midLevelAbsence = 1814400;
    static inline std::int64_t highLevelAbsence = 2592000;

    // ===== Catalogs and tables, built at wake-up and construction =====
    LakeCatalog lakeDefinitions{};
    DifficultyTable fishingDifficulty{};
    TalentTable talentTable{};
    ExperienceTable experienceTable{};
    ProTipList proTips{};
    std::vector<std::int64_t> fishSpawnTimes;

    // ===== Other components =====
    engine::Handle<ServerScript> mainServer;
    // Held as components until their classes exist; read them with .As<T>().
    engine::Handle<engine::Component> notificationManager;
    engine::Handle<engine::Component> input;
    engine::Handle<engine::Component> rodTargetScript;
    // The aiming hint's two movements and the hook-set result's icon and scale effect.
    engine::Handle<engine::Component> gestureHintMoveEffect1;
    engine::Handle<engine::Component> gestureHintMoveEffect2;
    engine::Handle<engine::Component> setHookResultIcon;
    engine::Handle<engine::Component> setHookResultEffect;
    // Plays with the sound effects: off while they are off.
    engine::Handle<engine::AudioSource> ambientSound;

    // ===== Scene objects (found by name at wake-up) =====
    ObjectHandle canvasObject;
    ObjectHandle mainCamera;
    ObjectHandle worldRoot;
    ObjectHandle rodTarget;
    ObjectHandle fishingHud;
    ObjectHandle sharedBackdrop;
    ObjectHandle gestureHint;
    ObjectHandle waterSurface;
    ObjectHandle frameRateText;
    ObjectHandle versionText1;
    ObjectHandle versionText2;
    ObjectHandle gestureHintText;
    ObjectHandle rodHint;
    ObjectHandle gemsButton;
    ObjectHandle rodButton;
    ObjectHandle talentButton;
    ObjectHandle gearButton;
    ObjectHandle catchemRewardsButton;
    ObjectHandle catchemRewardsButtonText;
    ObjectHandle gearHelpCover;
    ObjectHandle catchemHelpCover;
    ObjectHandle setHookResultText;
    ObjectHandle ambientSoundObject;
    // Where the aiming hint rests.
    glm::vec3 gestureHintHome{0.0f};
    // Every button under the main canvas at wake-up (closed popups' buttons are not among them).
    std::vector<engine::Handle<engine::Button>> mainButtons;

    // ===== Popup objects (one per popup, inactive while closed) =====
    ObjectHandle titlePagePopup;
    ObjectHandle giftPopup;
    ObjectHandle tutorialPopup;
    ObjectHandle serverMessagePopup;
    ObjectHandle lakesPopup;
    ObjectHandle talentUpgradesPopup;
    ObjectHandle levelUpPopup;
    ObjectHandle exciterPopup;
    ObjectHandle firstFishTodayPopup;
    ObjectHandle lakeUnlockedPopup;
    ObjectHandle contestResultsPopup;
    ObjectHandle heartsReplenishedPopup;
    ObjectHandle quitGamePopup;
    ObjectHandle outOfCastsPopup;
    ObjectHandle settingsPopup;
    ObjectHandle enterNicknamePopup;
    ObjectHandle serverConnectFailedPopup;
    ObjectHandle findFriendPopup;
    ObjectHandle friendReminderPopup;
    ObjectHandle battleBeginsPopup;
    ObjectHandle battleCompletePopup;
    ObjectHandle battleResultsPopup;
    ObjectHandle battlePageDaily;
    ObjectHandle battlePageQuick;
    ObjectHandle battlePageQuickDaily;
    ObjectHandle firstBattlePageQuick;
    ObjectHandle firstBattlePageDaily;
    ObjectHandle chooseBonusRoundPopup;
    ObjectHandle bobbingBobberBonusPopup;
    ObjectHandle targetTimeBonusPopup;
    ObjectHandle skeeterSwatBonusPopup;
    ObjectHandle bigSpinBonusPopup;
    ObjectHandle pressYerLuckBonusPopup;
    ObjectHandle catchemRewardsPopup;
    ObjectHandle startFishFrenzyPopup;
    ObjectHandle cancelFishFrenzyPopup;
    ObjectHandle contestTopPlayersPopup;
    ObjectHandle fishingTripCompletePopup;
    ObjectHandle upgradesPopup;
    ObjectHandle orbsToCoinsPopup;
    ObjectHandle buyGearPopup;
    ObjectHandle orbsStorePopup;
    ObjectHandle statsPopup;

    // ===== Screen stack and popup counter =====
    int buttonStackCount = 0;
    int openPopupCount = 0;

    // ===== The frame =====
    // Kept in double: a float loses whole frames once a session runs for hours.
    double secondsSinceServerSync = 0.0;
    int levelUpPending = 0;
    // Frames in which the game-state machine was advanced (diagnostics and tests).
    std::uint64_t stateMachineSteps = 0;

    // ===== Popup requests (memory only, never saved) =====
    bool titlePageDismissed = false;
    bool pendingOpenGiftPopup = false;
    bool pendingTalentsPopup = false;
    bool pendingLakeUnlockedPopup = false;
    bool pendingQuitPopup = false;
    bool pendingHeartsRefilledPopup = false;
    bool pendingFirstFishTodayPopup = false;
    bool pendingOnFirePopup = false;
    bool pendingFrenzyPopup = false;
    bool lakeUnlockedPopupClosed = false;
    bool startupLakesCheck = true;
    bool lakesOpenedAtStartup = false;
    bool serverMessageShown = false;
    bool zoomNoticeShown = false;

    // ===== Tutorial reminders and tips (the tutorial triggers show and clear them) =====
    bool goFishPending = false;
    bool lakesButtonPending = false;
    bool buyGemsPending = false;
    bool buyGearPending = false;
    bool rememberAchievementsPending = false;
    bool rememberTalentsPending = false;
    bool buyGemsAgainPending = false;
    bool battleButtonPending = false;
    bool secondBattlePending = false;
    bool chooseSpotsPending = false;
    bool oldLakesPending = false;
    bool changeLuresPending = false;
    bool unfilledBattlesPending = false;
    bool catchemRewardsPending = false;
    bool perfectHooksetPending = false;
    bool threeMissedFishPending = false;
    // Turned into battleButtonPending at the next fishing init.
    bool battleButtonQueued = false;
    bool catchemRewardReady = false;
    bool proTipPending = false;
    int pendingProTipType = TUTORIAL_TYPE_PRO_TIP_OPEN_NEW_GIFT_EVERY_DAY;
    bool talentTutorialActive = false;
    bool lakesTutorialRunning = false;
    bool catchAnotherFishShown = false;
    bool slideHintShown = false;
    bool advanceRequested = false;
    // The next lakes popup opens at the player's highest unlocked lake.
    bool lakesStartAtHighest = false;

    // ===== Bonus-round requests =====
    bool pendingChooseBonusRound = false;
    bool pendingBobbinBobberRound = false;
    bool pendingTargetTimeRound = false;
    bool pendingSwattinSkeetersRound = false;
    bool pendingBigSpinRound = false;
    bool pendingPressYerLuckRound = false;

    // ===== Battle notices =====
    bool battleResultsPending = false;
    bool battleBeginsShown = false;
    bool battleCompleteShown = false;
    bool battleRefundPending = false;

    // ===== Fishing-run timers =====
    // 0 while the set-hook meter rises, 1 after.
    int setHookMeterPhase = 0;
    float stateTimerStart = 0.0f;
    float stateTimerDuration = 0.0f;

    // ===== Start-up handshake =====
    float splashStartTime = 0.0f;
    float loginStartTime = 0.0f;
    // At least this long between the status request and the game opening.
    float splashMinimumSeconds = 1.5f;
    bool startupDone = false;
    // lastGameSaved as loaded, before this run saves again: the welcome-back gift's base.
    std::int64_t giftTimerBase = 0;
    // lastLoginTime as loaded: the away check's base.
    std::int64_t lastPlayTime = 0;
    ObjectHandle splashImage1;
    ObjectHandle splashImage2;
    std::shared_ptr<const engine::Sprite> splashSprite1;
    std::shared_ptr<const engine::Sprite> splashSprite2;
    ObjectHandle splashStatusText;
    ObjectHandle loadingScreen;
    ObjectHandle loadingScreenText;
    // The latest text of the connecting overlay (what its status text shows).
    std::string connectStatusText;
    ObjectHandle firstAdService;
    ObjectHandle landscapeParent;
    ObjectHandle currentLandscape;
    int contestCloserTicket = -1;
    float contestResultsPeriodSeconds = 1800.0f;
    float settingsRefreshPeriodSeconds = 900.0f;

    // ===== Device =====
    float screenAspectRatio = 0.0f;
    float aimTurnSpeed = 30.0f;
    // The event system's own threshold, read once; -1 until then.
    int dragThresholdDefault = -1;
    int dragThresholdPixels = 0;
    bool debugOverlayOn = false;
    DebugVariables debugVariables;

    // ===== Fishing tuning (construction defaults; used by the fishing code) =====
    float aimDragForFullSpeed = 200.0f;
    float maxAimYaw = 45.0f;
    float castSwipeThreshold = 0.05f;
    float throwAngle = 20.0f;
    float strikeRushDuration = 1.0f;
    float diveDuration = 0.8f;
    float hookBarBaseSpeed = 300.0f;
    float perfectHalfWidth = 3.0f;
    int hintLevelLimit = 5;
    float fishSizeFractionAll = 1.0f;
    float fishSizeFractionLake = 1.0f;
    float reelSpeed = 130.0f;
    float letGoSpeed = 100.0f;
    float epicSpeedFactor = 1.0f;
    int rodPressPromptThreshold = 3;
    float fishTurnDuration = 0.35f;
    float swimDurationMin = 1.2f;
    float swimDurationMax = 1.5f;
    int baseFishCount = 2;
    int tutorialFishSize = 32;
    bool autoShowAchievements = true;
    int crackleFixDspBufferSize = 64;
    int soundFixBufferSize = 0;

    // ===== Game-state machine =====
    // The on-screen work inside the states, done by the fishing run's pieces.
    FishingRunHooks fishingRun;
    // The above-water scenery back and a fresh strike fish model: at lake and spot changes, after
    // a missed cast or hook set, and when a results page closes.
    void FishingInitStateResets();
    engine::Handle<engine::Component> GetCurrentFishTryingFor() const { return targetFish; }
    int GetCurrentFishSize() const { return currentFishSize; }
    SessionRecord::FISH_TYPE GetCurrentFishType() const { return currentFishType; }
    float GetFishSizePerc() const { return fishSizeFractionAll; }
    float GetFishSizePercInLake() const { return fishSizeFractionLake; }
    void ButtonPressedPromo() {}
    // A completion callback: destroys the object of `target`.
    void DestroyObjectOf(engine::Transform& target);
    // Casts stay free while the lifetime fish count is at or below this (a game setting).
    int FreeCastCatches() const;
    // The game settings as the server sent them; their defaults while there is no server.
    const GameSettingsReply& GameSettings() const;

    // The attempt in progress. The targeted fish is a fish actor: the fish nearest the rod target
    // and within range, empty when there is none.
    engine::Handle<engine::Component> targetFish;
    bool castHadTarget = false;
    int currentFishSize = 0;
    SessionRecord::FISH_TYPE currentFishType = SessionRecord::FISH_TYPE::FISH_TYPE_LARGEMOUTH_BASS;
    int albinoFish = 0;
    int difficultyRow = 0;
    bool phaseSucceeded = false;
    // Attempts since the last landed fish that ended in a miss.
    int consecutiveMisses = 0;
    // Casts in a row made with no fish targeted.
    int RunningMissCountCast = 0;
    int fishCaughtThisSession = 0;
    int catchesSinceRain = 0;
    // Catches the current rain lasts for; 0 = no rain.
    int rainCatchesLeft = 0;
    // Templates of the strike fish model, set in the scene; one is made per attempt.
    std::vector<std::string> strikeFishModelTemplates;
    ObjectHandle strikeFishModelParent;
    ObjectHandle strikeFishModel;
    ObjectHandle uploadWaitIndicator;
    ObjectHandle hookSetResultsPopup;

    // ===== HUD and screen areas =====
    // Answers and steps the HUD takes from other features.
    HudHooks hudHooks;
    void ShowUIArea(bool show, UI_AREA area);
    void ShowHeaderArea(bool show);
    void ShowSideArea(bool show);
    void ShowBottomArea(bool show);
    void ButtonPressedCoinArea();
    void ButtonPressedSettings();
    // Popups call these around their display; nested requests count.
    void BlurBackground();
    void UnBlurBackground();
    static bool IsCalmGameState();
    bool IsFishFrenzyOn() const;
    void UpdateAlertBadges();

    bool headerAreaShown = false;
    bool sideAreaShown = false;
    bool bottomAreaShown = false;
    int blurCount = 0;
    // Set when the find-a-fish page closes: the tutorial fish may spawn.
    bool tutorialFishAllowed = false;
    // Found by name at scene start; any of them may be missing.
    ObjectHandle headerArea;
    std::array<ObjectHandle, 2> headerItems;
    std::array<ObjectHandle, 4> headerButtons;
    ObjectHandle headerFrenzyButton;
    ObjectHandle headerCountItem;
    ObjectHandle sidePanel;
    ObjectHandle changeLureButton;
    ObjectHandle lakeNameText;
    ObjectHandle setHookArea;
    ObjectHandle fightFishArea;
    ObjectHandle levelText;
    ObjectHandle weightText;
    ObjectHandle fishCaughtText;
    ObjectHandle battlePanel;
    ObjectHandle battlePlayerNameText;
    ObjectHandle battlePlayerOuncesText;
    ObjectHandle battleOpponentNameText;
    ObjectHandle battleOpponentOuncesText;
    ObjectHandle castsText;
    ObjectHandle castsZeroText;
    ObjectHandle castsTimerText;
    ObjectHandle castsTimerText2;
    ObjectHandle unlimitedHeartsMarker;
    ObjectHandle talentTimerText;
    ObjectHandle fishFrenzyPanel;
    ObjectHandle fishFrenzyTimerText;
    ObjectHandle contestCountdownText;
    ObjectHandle rodPowerText;
    ObjectHandle rodButtonEffect;
    ObjectHandle lakesButton;
    ObjectHandle backgroundBlur;
    ObjectHandle experienceBar;
    ObjectHandle experienceBarFrame;
    ObjectHandle achievementsBadge;
    ObjectHandle lakesBadge;
    ObjectHandle talentsBadge;
    ObjectHandle gearBadge;
    ObjectHandle spareBadge;
    ObjectHandle battleBadge;
    ObjectHandle giftBadge;
    ObjectHandle fishFrenzyBadge;
    // The gift badge's scale as the scene set it; its pulse starts from here.
    glm::vec3 giftBadgeScale{1.0f};

    // ===== Aiming and casting =====
    // The fishing run's slots filled and its scene pieces found; called once at wake-up.
    void WireFishingRun();
    void ButtonPressedCast();
    void ButtonPressedRod();
    // The live fish nearest the rod target when it is in range, else empty; `distance` is the
    // nearest fish's distance either way (the largest float with no fish).
    engine::Handle<engine::Component> FindTargetFish(float& distance) const;
    // Degrees between the rod target and the first live fish; found is false without one.
    float AngleToNearestFish(bool& found) const;
    void PlaceRodTarget();
    // The highest lake the player has unlocked (0 when the record is empty).
    int HighestUnlockedLake() const;

    int rodPowerIndex = 0;
    AimingTutorialRecord aimingTutorial;
    // Show the rod-target marker once at the next rod-target update.
    bool rodPressFeedback = false;
    std::vector<float> rodRanges{20.0f, 30.0f, 40.0f};
    std::vector<float> throwSpeeds{14.0f, 17.0f, 20.0f};
    float aimYawOffset = 0.0f;
    bool dragActive = false;
    glm::vec2 dragStart{0.0f};
    glm::vec2 dragDelta{0.0f};
    float lureFallSpeed = 0.0f;
    float castStartTime = 0.0f;
    bool lureSplashed = false;
    float waterHeight = 0.0f;
    ObjectHandle rodPivot;
    ObjectHandle lure;
    // The live fish and their weights come from the fish spots; until those are wired nothing
    // swims and every cast misses.
    std::function<std::vector<engine::Handle<engine::Component>>()> liveFishSource;
    std::function<int(const engine::Handle<engine::Component>&)> fishOuncesSource;

    // ===== Strike and hook set =====
    // Perfect hook sets are possible once the first fish is ever caught.
    bool PerfectsAllowed() const;

    float strikeStartTime = 0.0f;
    HookSetTuning hookSetTuning;
    HookSetLayout hookSetLayout;
    float hookBarWidth = 0.0f;
    int hookSetPhase = 0;
    int perfectCount = 0;
    float phaseStartDelay = 1.0f;
    float phaseStartTime = 0.0f;
    bool barMoving = false;
    float barStageStart = 0.0f;
    bool perfectAnglerAward = false;
    bool albinoTreasureAward = false;
    // The scene's slow-down of the bar's way back for a player with no fish yet.
    bool beginnerSlowDown = true;
    // The meter's frame and where the first zone ends and the second starts on it.
    float hookMeterWidth = 320.0f;
    float hookZoneRightEdge = 300.0f;
    float secondZoneLeftEdge = 40.0f;
    // The fish in play is epic or giant (the fish spots tell); empty: an ordinary fish.
    std::function<bool()> targetFishIsEpic;

    // ===== Fight and landing =====
    FightMeter fightMeter;
    // The beginner's hint under the reel; found by name when the fishing run is wired.
    ObjectHandle reelHintText;
    // Jumps of the fish in this fight; the fish's fight swimming counts them.
    int fightJumpCount = 0;
    bool perfectHooksetTipPending = false;
    // What the last landed fish pays, for the results page and the trace.
    CatchPayout lastCatchPayout;

  private:
    // The frame's steps.
    void AdvanceServerClock();
    bool ConnectedAndLoggedIn() const;
    void FirstLoggedInFrame();
    void RunGameStateStep();
    void WatchConnection();

    // Wake-up and scene start.
    void FindSceneReferences();
    void BuildCatalogs();
    void ConnectServerComponent();
    void CreateRecords();
    void ApplyLoadedProfile();
    void ReadScreen();
    void LoadSplashSprites();
    void CollectMainButtons();

    // Screen stack.
    void SetMainButtonsInteractable(bool interactable);

    // Steps that belong to features built later; each does nothing yet.
    void BuildTalentTable();
    void CreateBattleRecord();
    void StartPeriodicSave();
    void ApplyAudioAndTouchSettings();
    void FindCamerasAndAnchors();
    void BuildRateDialog();
    void BuildUpgradeTable();
    void ApplyFogAndLandscape();
    void StartFishSpawning();
    void RespawnFish(bool immediate);
    void WriteText(const ObjectHandle& textObject, std::string_view text);
    void ShowSprite(const ObjectHandle& imageObject, std::shared_ptr<const engine::Sprite> sprite);

    // Links of the chain that belong to features built later; each answers false yet.
    bool CheckServerForcedPopup();
    bool CheckPlayerAwayHelp();
    bool PopupCheckForBonusRound();
    bool CheckTutorialPopups();
    bool CheckDailyGiftPopup();
    bool PopupCheckCatchemReward();
    bool PopupCheckFishingTripComplete();
    bool PopupCheckForBattleBegins();
    bool PopupCheckForBattleComplete();
    bool PopupCheckForBattleResults();
    bool PopupCheckForBattleRefund();
    bool PopupCheckTalentUpgradeComplete();
    bool PopupCheckForWatchedAdForOrbs();
    bool CheckRatePrompt();
    bool PopupCheckAchievementComplete();
    bool CheckPendingHelpPage();

    // ===== Game-state machine =====
    void RunStateMachine(GAME_STATE state);
    void FishingInitState();
    void FishingCleanupState();
    void CastRunState();
    void CastMissedRunState();
    void CastMissedCleanupState();
    void StrikeCleanupState();
    void SetHookCleanupState();
    void FightFishCleanupState();
    // An "is it over" step of the hook set or the fight; with no meter to play it is won at once.
    bool MeterPhaseOver(const std::function<bool()>& hook);
    // The results page of an attempt; its close restores the scenery.
    void OpenHookSetResults(PopupClosedHandler onClose);
    PopupClosedHandler ResetScenesAfterResults();
    void UpdateExperienceBar();
    void TraceGameStateChange();
    void FindFishingRunReferences();

    // ===== Aiming and casting =====
    void FishingRunStep();
    void AimWithTouch();
    void RunAimingPrompts();
    void OpenAimingPage(TUTORIAL_TYPE page, PopupClosedHandler onClose = {});
    void CastInitStep();
    bool CastRunStep();
    void TraceMissed(MISS_FISH_REASON reason);

    // ===== Strike and hook set =====
    void StrikeInitStep();
    bool StrikeRunStep();
    void SetHookInitStep();
    bool SetHookRunStep();
    void SetHookCleanupStep();

    // ===== Fight and landing =====
    void FightInitStep();
    bool FightRunStep();
    void LandingStep();
    bool AtTopLake() const;

    // ===== HUD and screen areas =====
    void PrepareHudAndAreas();
    void FindHudReferences();
    void HideAttentionBadges();
    void UpdateHud();
    void UpdateCalmHud();
    void UpdateBattleAndWeight(const std::optional<HudBattleView>& battle);
    void UpdateCastsTexts();
    void UpdateTimers();
    void UpdateContestCountdown(const std::optional<HudBattleView>& battle);
    void UpdateGiftBadge();
    void TopUpFish();
    void UpdateRodButtonEffect();
    void TraceHudChange();
    void SetTextColor(const ObjectHandle& textObject, glm::vec4 color);
    // casts, coins, orbs, shown level as the HUD trace last reported them.
    std::optional<std::array<std::int64_t, 4>> tracedHud_;

    engine::Platform platform_;
    // Popups opened through StartPopup and not yet completed, oldest first.
    std::vector<ObjectHandle> openedPopups_;
    // What the trace last reported, so it reports changes only.
    int tracedConnectionStatus_ = -1;
    int tracedConnectionState_ = -1;
    int tracedGameState_ = -1;
};
