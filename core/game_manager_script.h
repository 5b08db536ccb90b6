// The central manager of the main scene: start-up, the frame, screen stack and popups, device
// services, and the state of every concern of the game that the manager holds.
//
// Its methods live in the folder of the concern they serve: start-up, the frame, popups and
// device services in core/; the handshake and the periodic server loops in server/; talents and
// the profile's save and load in profile/; tutorial triggers in ui/; casting and the fight in
// fishing/. The declaration below follows the order a reader meets them: lifecycle, the frame,
// screen stack and popups, start-up, then each concern with its state beside its methods.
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
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_clip_ids.h"
#include "core/bonus_round_type.h"
#include "core/fishing_run_hooks.h"
#include "core/game_state.h"
#include "core/hud_hooks.h"
#include "core/popup_launch_record.h"
#include "core/scene_names.h"
#include "core/session_record.h"
#include "core/ui_area.h"
#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/light.h"
#include "engine/line_renderer.h"
#include "engine/platform/platform.h"
#include "engine/resources.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "fishing/aim_control.h"
#include "fishing/aiming_prompts.h"
#include "fishing/effect_copies.h"
#include "fishing/experience_table.h"
#include "fishing/fight_meter.h"
#include "fishing/fish_jump_script.h"
#include "fishing/fishing_difficulty.h"
#include "fishing/hook_set_meter.h"
#include "fishing/interpolation.h"
#include "fishing/lake_definition.h"
#include "fishing/landing_rolls.h"
#include "fishing/lure_flight.h"
#include "fishing/pro_tips.h"
#include "fishing/rotate_over_time_record.h"
#include "fishing/run_scene_pieces.h"
#include "fishing/strike_rush.h"
#include "fishing/ui_currency_script.h"
#include "profile/achievement_tracker.h"
#include "profile/notification_manager.h"
#include "profile/player_profile.h"
#include "profile/progress_sync.h"
#include "profile/rewarded_ad_types.h"
#include "profile/rewarded_video_hooks.h"
#include "profile/talent_definition.h"
#include "profile/upgrade_table.h"
#include "profile/video_ad_network_manager.h"
#include "server/gear_price_settings.h"
#include "server/server_enums.h"
#include "server/server_script.h"
#include "ui/catch_streak.h"
#include "ui/catchem_rewards_table.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine
class BattleRecord;
class CameraScript;
class FishSpotScript;
class InputScript;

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

    // ---- Lifecycle and phone services ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    const engine::Platform& platform() const { return platform_; }

    // ---- Class-wide state (reset by every new game manager) ----
    static void ResetStatics();

    static inline std::shared_ptr<SessionRecord> session;
    static inline std::shared_ptr<PlayerProfile> profile;
    static inline std::shared_ptr<BattleRecord> currentBattle;
    static inline GAME_STATE gameState = GAME_STATE_FISHING_INIT;
    static inline MISS_FISH_REASON missReason = REASON_NONE;
    static inline std::int64_t liveContestID = 0;

    static inline std::string gameTitle = "Brindlecove";
    static inline std::string productTitle = "Brindlecove";
    static inline int lastFishOunces = 0;
    // 1 while the hearts-replenished popup last opened for a watched video; the statistics
    // upload sends it and sets it back to 0 when it takes the request up.
    static inline int heartsAdWatched = 0;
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

    // ---- The frame ----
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

    // Kept in double: a float loses whole frames once a session runs for hours.
    double secondsSinceServerSync = 0.0;
    int levelUpPending = 0;
    // Frames in which the game-state machine was advanced (diagnostics and tests).
    std::uint64_t stateMachineSteps = 0;

  private:
    void AdvanceServerClock();
    bool ConnectedAndLoggedIn() const;
    void FirstLoggedInFrame();
    void RunGameStateStep();
    void WatchConnection();

    // ---- Wake-up and scene start ----
  public:
    // Catalogs and tables, built at wake-up and construction.
    LakeCatalog lakeDefinitions{};
    DifficultyTable fishingDifficulty{};
    TalentTable talentTable{};
    ExperienceTable experienceTable{};
    ProTipList proTips{};
    std::vector<std::int64_t> fishSpawnTimes;

  private:
    void FindSceneReferences();
    void BuildCatalogs();
    void ConnectServerComponent();
    void CreateRecords();
    void ApplyLoadedProfile();
    void ReadScreen();
    void LoadSplashSprites();
    void CollectMainButtons();

    // Steps that belong to features built later; each does nothing yet.
    void CreateBattleRecord();
    void StartPeriodicSave();
    void ApplyAudioAndTouchSettings();
    void FindCamerasAndAnchors();
    void BuildRateDialog();
    void BuildUpgradeTable();
    void ApplyFogAndLandscape();
    void WriteText(const ObjectHandle& textObject, std::string_view text);
    void ShowSprite(const ObjectHandle& imageObject, std::shared_ptr<const engine::Sprite> sprite);

    // ---- Scene references ----
  public:
    // Other components.
    engine::Handle<ServerScript> mainServer;
    // Held as components until their classes exist; read them with .As<T>().
    engine::Handle<engine::Component> input;
    engine::Handle<engine::Component> rodTargetScript;
    // The aiming hint's two movements and the hook-set result's icon and scale effect.
    engine::Handle<engine::Component> gestureHintMoveEffect1;
    engine::Handle<engine::Component> gestureHintMoveEffect2;
    engine::Handle<engine::Component> setHookResultIcon;
    engine::Handle<engine::Component> setHookResultEffect;
    // Plays with the sound effects: off while they are off.
    engine::Handle<engine::AudioSource> ambientSound;

    // Scene objects (found by name at wake-up).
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
    ObjectHandle dailyContestButton;
    ObjectHandle gearHelpCover;
    ObjectHandle catchemHelpCover;
    ObjectHandle setHookResultText;
    ObjectHandle ambientSoundObject;
    // Where the aiming hint rests.
    glm::vec3 gestureHintHome{0.0f};
    // Every button under the main canvas at wake-up (closed popups' buttons are not among them).
    std::vector<engine::Handle<engine::Button>> mainButtons;

    // ---- Screen stack ----
    void PushScreenOntoStack();
    void PopScreenOffStack();
    int GetButtonStackCount() const { return buttonStackCount; }

    int buttonStackCount = 0;
    int openPopupCount = 0;
    // Focus came back while a screen was layered over the game: the reconnect runs when the
    // stack is back at 0.
    bool reconnectPending = false;

  private:
    void SetMainButtonsInteractable(bool interactable);

    // ---- Popups and the popup-check chain ----
  public:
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
    void ShowAimHintNoText(engine::Transform& popup);
    void HideObjectOfTarget(engine::Transform& target);
    // Hides the object of `target`: the end of an effect that shows something only briefly.
    void HideObjectOf(engine::Transform& target) { HideObjectOfTarget(target); }
    // For the openers that want nothing done on close.
    static PopupClosedHandler NoCloseHandler() { return {}; }
    // A close handler that runs `method` on this manager while it lives.
    PopupClosedHandler CloseHandler(void (GameManagerScript::*method)(engine::Transform&));

    // Popup objects (one per popup, inactive while closed).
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

    // Popup requests (memory only, never saved).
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

    // What the popups ask of the manager beyond the popup chain: the store and social pages
    // (defined in profile/, with the mail links). The screen areas are the HUD's (below).
    void GotoGamePageInStore();
    void GotoDunkmereInStore();
    void VisitFacebookPage();
    void VisitTwitterPage();
    // The leaderboards button of the fishing screen: opens the leaderboards page (defined in
    // server/, with the tournament's other steps).
    void ButtonPressedContestScores();

  private:
    // The forced-popup link: the page the login asked for, once.
    bool CheckServerForcedPopup();
    // Links of the chain that belong to features built later; each answers false yet.
    bool CheckDailyGiftPopup();
    bool CheckRatePrompt();
    bool PopupCheckAchievementComplete();

    // ---- Start-up handshake, statistics and server sync (defined in server/, profile/) ----
  public:
    int StartupServerStep();
    engine::Sequence StatsUploadSequence();
    void CheckWelcomeBackGift();
    void SaveUserID();
    void LoadUserID();

    // The current lake's landscape, placed under the landscape parent. A landscape already
    // placed is replaced, never doubled; a bad lake index places the first lake's.
    // The landscape template of a lake ("Landscape\\Landscape" + lake number), bounded.
    static std::string LandscapePath(int lakeIndex);
    // Replaces the current landscape by the lake's; a lake without a template keeps what is there.
    // Answers whether it placed one.
    bool PlaceLakeLandscape(int lakeIndex);

    // Defined in server/. The banned player: the connection-failed popup with
    // SERVER_ERROR_PLAYER_BANNED and a bad connection; the connecting overlay stays up.
    void ShowPlayerBanned();
    // Opens the connection-failed popup with `code` as its value; closing it does nothing here.
    void OpenServerConnectFailedPopup(SERVER_ERROR code);
    // One look of the periodic statistics upload: takes a pending upload up, or reads how the
    // one in flight ended.
    void StatsUploadStep();
    static constexpr float kStatsUploadCheckSeconds = 0.2f;
    // What the device keeps of its uploads beside the profile, saved with it (defined in
    // server/game_manager_progress_sync.cpp).
    ProgressSync progressSync;
    // While an upload is owed: keeps the progress the player sees, marked unsent, in the store.
    void KeepUnsentProgress();
    // Whether the profile holds progress the server has not accepted from this device: a
    // change whose upload has not been asked for yet (a bonus round pays as it goes and asks
    // at its end) or has not arrived.
    bool ProgressAheadOfServer() const;
    // The server accepted the upload taken up last.
    void StatsUploadAccepted();
    // After the login reply has been taken into the profile: progress left unsent by the last
    // run is applied and uploaded when the server's copy is still what this device last put
    // there, and dropped otherwise.
    void ReconcileUnsentProgress(const PlayerDataReply& reply);
    // At the end of a run: says what progress stays unsent (the server was down), if any.
    void TraceUnsentProgressKept() const;
    // The six periodic server loops, started once per run by the first game settings, in this
    // order. Each ends at once until its feature lands.
    engine::Sequence ContestCloserLoop();
    engine::Sequence ContestResultsLoop();
    engine::Sequence BattleInfoLoop();
    engine::Sequence BattleCloserLoop();
    engine::Sequence GameSettingsRefreshLoop();
    engine::Sequence GiftCheckLoop();
    // The refresh's ticket callback: a good answer is applied as the start-up applies the first.
    void GameSettingsReceived(TicketStatus status);
    // Steps of the handshake that belong to features built later; each does nothing yet (the
    // battle answers that the login brought no battle).
    void AllowCurrencyCounting(bool allowed);
    void InitializeCurrencyDisplay();
    void ShowCurrentLure();
    bool FillBattleFromLogin(const PlayerDataReply& reply);
    void RemoveFirstCatchHelpers();
    void DailyHousekeeping();
    // Whether the handshake holds a screen on the stack: the one the scene start pushed, or the
    // one whoever asked for a reconnect pushed. Every way out of the handshake pops it once.
    bool startupScreenHeld = true;
    // The lake whose landscape the handshake placed as currentLandscape; -1 before.
    int currentLandscapeLake = -1;

    float splashStartTime = 0.0f;
    float loginStartTime = 0.0f;
    // At least this long between the status request and the game opening.
    float splashMinimumSeconds = 1.5f;
    bool startupDone = false;
    // lastGameSaved as loaded, before this run saves again: the welcome-back gift's base.
    std::int64_t giftTimerBase = 0;
    // lastLoginTime as loaded: the away check's base.
    std::int64_t lastPlayTime = 0;
    // The away check told analytics about a beginner who has no fish yet (once a run: the check
    // runs every frame while it waits for the first fish).
    bool absenceWithoutFishReported = false;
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
    float settingsRefreshPeriodSeconds = 900.0f;
    // A settings refresh is out; its callback clears it.
    bool gameSettingsRefreshPending = false;

  private:
    // Whether the ticket is ready; a failed one has ended the start-up with `failure`.
    bool StartupTicketReady(const ServerScript& server, std::int32_t ticket, SERVER_ERROR failure);
    void StartupStatusStep(ServerScript& server);
    void StartupLoginStep(ServerScript& server);
    void StartupSettingsStep(ServerScript& server);
    void StartupSplashStep();
    void StartupFailed(SERVER_ERROR code);
    void ReleaseStartupScreen();
    void TakeLoginIntoProfile(const PlayerDataReply& reply);
    void StartAdServices(std::int32_t startFlags);
    // The current lake's landscape, once: a lake whose landscape is in place, or that has no
    // template yet, places nothing.
    void LoadStartupLandscape();
    void StartBackgroundServerLoops();

    // ---- Device services ----
  public:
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

    float screenAspectRatio = 0.0f;
    float aimTurnSpeed = 30.0f;
    // The event system's own threshold, read once; -1 until then.
    int dragThresholdDefault = -1;
    int dragThresholdPixels = 0;
    // The development overlay, shown while the scene switches it on: the fingers, the screen and
    // canvas sizes and the data folder, refreshed every frame.
    bool debugOverlayOn = false;
    std::vector<ObjectHandle> debugOverlayTexts;
    void UpdateDebugOverlay();
    DebugVariables debugVariables;

    // ---- Sound, music and vibration ----
    // Sound effects, one-shots on the effects source so that they overlap; nothing plays for
    // AUDIO_CLIP_NONE, a value outside the clip table, or while the profile has sound effects off.
    // The random pitch lies in [0.95, 1.05]; otherwise the scene's pitch is put back.
    // Each sound played writes a "sound clip=N" trace line.
    void PlaySound(bool randomPitch, AUDIO_CLIP clip);
    // The profile's sound-effects option is on; sources a component plays itself follow it too.
    static bool SoundEffectsOn();
    void PlaySound(AUDIO_CLIP clip) { PlaySound(false, clip); }
    // For clips that scenes and popups keep as plain ints.
    void PlaySound(int clip) { PlaySound(false, static_cast<AUDIO_CLIP>(clip)); }
    // One entry of the list, drawn uniformly; an empty list plays nothing.
    void PlaySound(const std::vector<AUDIO_CLIP>& clips) { PlaySound(false, clips); }
    void PlaySound(bool randomPitch, const std::vector<AUDIO_CLIP>& clips);
    // Voice lines are accepted and never played.
    void PlaySound(bool /*randomPitch*/, VOICE_CLIP /*clip*/) {}
    void PlaySound(VOICE_CLIP /*clip*/) {}
    void PlaySound(const std::vector<VOICE_CLIP>& /*clips*/) {}
    void PlaySound(bool /*randomPitch*/, const std::vector<VOICE_CLIP>& /*clips*/) {}

    // One request on one track (see core/music_rules.h); requests outside the tables are
    // dropped, the others write a "music play=P track=T" trace line. While the profile has music
    // off, other tracks ignore every request and the main theme only pauses.
    void PlayMusic(AUDIO_MUSIC_PLAY_TYPE playType, AUDIO_MUSIC track);
    void PlayMusic(int playType, int track) {
        PlayMusic(static_cast<AUDIO_MUSIC_PLAY_TYPE>(playType), static_cast<AUDIO_MUSIC>(track));
    }
    using MusicDoneHandler = std::function<void(AUDIO_MUSIC)>;
    // Brings the source's volume to 0 over one second, then calls `onDone` with the track one
    // frame later. Ends without calling it if the source goes.
    static engine::Sequence FadeMusicVolumeOut(engine::Handle<engine::AudioSource> source,
                                               AUDIO_MUSIC track, MusicDoneHandler onDone);
    // Around rewarded videos: the main theme and the effects source together.
    void MuteAllSounds() { PlayMusic(AUDIO_MUSIC_PLAY_TYPE_MUTE, AUDIO_MUSIC_MAIN_THEME); }
    void UnMuteAllSounds() { PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNMUTE, AUDIO_MUSIC_MAIN_THEME); }
    // After the music switch changed: starts the main theme, or pauses it when music is off.
    void TurnMusicOnOff() { PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_MAIN_THEME); }
    // Restarts the audio output with this buffer size, keeping the rest of its configuration; a
    // size the output cannot run with leaves it as it was.
    void SetDSPForSoundIssueFix(int dspBufferSize);
    // Wake-up: the stored touch sensitivity onto the settings slider, and the crackle fix.
    void ApplyStoredAudioSettings();

    // Level 0 never buzzes. A plain buzz is 100 ms; with a random pattern it is 50 ms at level 1
    // and one of four patterns at level 2.
    void HandheldVibrate(bool randomPattern);
    // The strike's long rumble, at level 2 only.
    void HandheldVibrateEpic();
    // The level-2 pattern for a draw from [0, 100).
    static const engine::VibrationPattern& HandheldVibrationPattern(int draw);

    // One clip per AUDIO_CLIP value, made from the recipes at wake-up unless the scene set them.
    std::vector<engine::AudioClipRef> audioClips;
    std::vector<engine::AudioClipRef> voiceClips;
    // Found at wake-up under the scene's audio object (core/game_audio.h) unless set before; the
    // ambient sound is `ambientSound`, found by its own name.
    engine::Handle<engine::AudioSource> soundEffectsSource;
    std::array<engine::Handle<engine::AudioSource>, MAX_NUM_AUDIO_MUSIC> musicSources;
    // Read from the scene's sources at wake-up.
    float defaultSoundEffectsPitch = 1.0f;
    float caughtFishMusicVolume = 1.0f;

    // ---- Interpolation sequences ----
    // Each drives `interpTransform` from the start to the end value over `interpSeconds` counted
    // from `startTime` on the game clock (callers pass now): the object reaches the end value on
    // the last running frame and `func` (if any) runs one frame later. Start the sequence on a
    // component of your own; it stops when that component's object goes inactive or is
    // destroyed. It also ends, without calling `func`, once the transform is gone. A duration
    // that is not positive counts as already over: nothing is set and `func` runs at once.
    static engine::Sequence InterpolateLocalPositionOverTime(
        float startTime, float interpSeconds, glm::vec3 startVector, glm::vec3 endVector,
        engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func);
    static engine::Sequence InterpolateWorldPositionOverTime(
        float startTime, float interpSeconds, glm::vec3 startVector, glm::vec3 endVector,
        engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func);
    static engine::Sequence InterpolateScaleOverTime(
        float startTime, float interpSeconds, glm::vec3 startScale, glm::vec3 endScale,
        engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func);
    // Turns the world rotation; when `earlyOutCheck` answers true after a turn, `func` runs and
    // the sequence ends at once.
    static engine::Sequence InterpolateRotationOverTime(
        float startTime, float interpSeconds, glm::quat startRotation, glm::quat endRotation,
        engine::Handle<engine::Transform> interpTransform, PopupClosedHandler func,
        TransformCheck earlyOutCheck = {});

    // ---- HUD and screen areas ----
    // Answers and steps the HUD takes from other features.
    HudHooks hudHooks;
    // `area` is a UI_AREA; any other value changes nothing. Each call writes an "area" trace line.
    void ShowUIArea(bool show, int area);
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
    // The frenzy button opens the start popup; the frenzy panel's handler opens the cancel one.
    void ButtonPressedStartFishFrenzy();
    void ShowCancelFishFrenzyPopup();
    void UpdateAlertBadges();

    bool headerAreaShown = false;
    bool sideAreaShown = false;
    bool bottomAreaShown = false;
    int blurCount = 0;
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

  private:
    void PrepareHudAndAreas();
    void FindHudReferences();
    // The areas' work; the Show... entry points add an "area" trace line to it.
    void SetHeaderArea(bool show);
    void SetSideArea(bool show);
    void SetBottomArea(bool show);
    void HideAttentionBadges();
    void UpdateHud();
    void UpdateCalmHud();
    void UpdateBattleAndWeight(const std::optional<HudBattleView>& battle);
    void UpdateCastsTexts();
    void UpdateTimers();
    void UpdateContestCountdown(const std::optional<HudBattleView>& battle);
    void UpdateGiftBadge();
    void UpdateRodButtonEffect();
    void TraceHudChange();
    void SetTextColor(const ObjectHandle& textObject, glm::vec4 color);
    // casts, coins, orbs, shown level as the HUD trace last reported them.
    std::optional<std::array<std::int64_t, 4>> tracedHud_;

    // ---- Gear, lures and the orbs store (defined in profile/) ----
  public:
    // The gear button: the buy-gear popup on its lure tab.
    void ButtonPressedUpgradeLure();
    // The change-lure button: the next lure the player owns goes on the line, round to the
    // starting lure; saved at once.
    void ButtonPressedChangeLure();
    // The gems button: the orbs store on its first panel.
    void ButtonPressedUpgradeOrbs();
    // Turns `target` once round its yaw over `seconds`; a spin already running is left alone.
    void SpinLureOverTime(engine::Handle<engine::Transform> target, float seconds);
    // The level-up rewards of the game settings.
    std::int32_t GetOrbsPerLevel() const;
    std::int32_t GetGemsPerLevelMax() const;
    // The upgrade table's price lists, for the game settings to fill.
    GearPriceLists GearPrices();

    UpgradeTable upgradeTable{};
    // The buy-gear popup's confirmation, opened over it.
    ObjectHandle upgradeCurrentGearPopup;
    // One model per lure index (0 the starting lure), under the lure; found at scene start.
    std::vector<ObjectHandle> lureModels;
    // What spins when the lure changes (the lure itself unless the scene set another).
    ObjectHandle lureSpinObject;
    bool lureSpinRunning = false;
    // The HUD's coin and orb counters; found at scene start, either may be missing.
    engine::Handle<UICurrencyScript> coinCounter;
    engine::Handle<UICurrencyScript> orbCounter;
    // What AllowCurrencyCounting last asked for.
    bool currencyCountingAllowed = false;

  private:
    void FindShopReferences();
    // A counter shown for the first time starts with counting off: the HUD gives it the switch
    // the game has set.
    void KeepCurrencyCounting();
    void FillShopHudHooks();
    engine::Sequence LureSpinSequence(engine::Handle<engine::Transform> target, float seconds);

    // ---- Rewarded videos (defined in profile/) ----
  public:
    // Which service would play a video now (REWARDED_AD_AVAILABLE_TYPE_NONE for none). With
    // adProviderPercent above 0 the mediation service goes first that share of the time. The
    // placement is the phone's name for the offer; neither service reads it.
    REWARDED_AD_AVAILABLE_TYPE RewardedAdAvailableType(std::string_view placement = {});
    // Plays a video of `adType` with the game's sound muted; its On...VideoDone handler grants
    // the reward once when it ends and brings the sound back. False, with nothing muted or
    // paused, when no service could start one.
    bool ShowRewardedAd(REWARDED_AD_TYPE adType);
    // Whether a hearts video may be offered now (the out-of-casts popup asks).
    bool CanPlayerWatchAdThisSession();
    // Counts a completed hearts video against the block; saves when the block runs out.
    void WatchedAdForHearts();
    // The ad layer's end of the double-winnings offer: the round-complete music comes back, the
    // contest results popup's hook does its part, and analytics hears how it went.
    void WatchedAdForDoubleWinnings(bool watched);
    // A link of the popup-check chain: opens the orbs popup after a watched orbs video. The
    // talents and lakes popups run it too, while they are up.
    bool PopupCheckForWatchedAdForOrbs();
    // How a video of each kind ended on the mediation service.
    void OnHeartsVideoDone(bool completed);
    void OnOrbsVideoDone(bool completed);
    void OnTalentDiscountVideoDone(bool completed);
    void OnFreeSpinVideoDone(bool completed);
    void OnDoubleWinningsVideoDone(bool completed);
    void OnFishFrenzyVideoDone(bool completed);
    // The one place a video's end is turned into its reward, for both services.
    void RewardedVideoEnded(REWARDED_AD_TYPE adType, bool completed,
                            REWARDED_AD_AVAILABLE_TYPE source);

    // The popups that own a reward fill these (see profile/rewarded_video_hooks.h).
    RewardedVideoHooks rewardedVideoHooks;
    // On firstAdService's object; found at wake-up.
    engine::Handle<VideoAdNetworkManager> videoAdNetworkManager;
    ObjectHandle watchedAdForOrbsPopup;
    bool pendingWatchedAdForOrbsPopup = false;

  private:
    bool StartVideoOn(REWARDED_AD_AVAILABLE_TYPE source, REWARDED_AD_TYPE adType);
    void PauseOfferMusic(REWARDED_AD_TYPE adType, bool pause);

    // ---- Scene views, fog and light ----
  public:
    // The lake is looked at in three ways, each with its own camera, light and fog: above the
    // water while aiming and waiting, underwater from the strike to the end of the fight, and
    // through a jump camera while a hooked fish jumps. View objects that the scene did not set
    // by hand are found at wake-up by the names of ViewObjectName (inactive ones too). The lake's
    // landscape goes under landscapeParent, which is also the fish waypoints' parent.
    enum class ViewObject {
        UnderwaterCamera,
        SpareCamera,
        // The parent of the jump cameras; each child is one.
        JumpCameras,
        SunLight,
        UnderwaterLight,
        WaterSurfaceExtra,
        RainEffect,
        UnderwaterRoot,
        SpotAnchor,
        LakeNameBanner,
        // One child per lake in lake order, each holding that lake's spot markers in spot order.
        FishingSpots,
        Count,
    };
    static std::string ViewObjectName(ViewObject object);

    // One lake's spot markers, in spot order.
    struct FishingSpots {
        std::vector<engine::Handle<engine::Transform>> spotPositions;
    };

    // The marker of the player's lake and spot, both bounded (a spot the lake lacks reads as its
    // first); empty when the lake has no markers.
    engine::Handle<engine::Transform> CurrentSpotMarker() const;

    // The template of a lake's floor at a spot; spot 0 names the lake's plain floor. A lake
    // index outside the catalog names the first lake's.
    static std::string LakeFloorPath(int lakeIndex, int spot);

    // The scene fog for the current lake, spot and weather.
    void ApplyLakeFog();
    // The sun's colour for the lake and game state; in the fishing states the lake fog as well,
    // so the underwater and jump views keep the fog their switch set.
    void ApplyLakeLight();
    void ShowAboveWaterView();
    void ShowUnderwaterView();
    // Without a jump camera the view stays as it is.
    void ShowJumpView();
    void HideCurrentLandscape();
    // The water comes back with the landscape once the game settings have arrived; until then
    // it stays hidden behind the splash.
    void ShowCurrentLandscape();
    void ShowCurrentUnderwaterLandscape();
    void HideCurrentUnderwaterLandscape();
    // Replaces the lake floor by the current lake's and spot's and moves the angler to the spot,
    // then saves the profile.
    void LoadLakeFloor();
    // The current lake's landscape; the one shown before is taken away first.
    void LoadLakeLandscape();
    // The fishing run's check, each frame before touch input: a new lake reloads landscape and
    // floor, a new spot only the floor; either way the scenery is reset and the fish respawn.
    void CheckLakeAndSpotChange();
    // Completion of the underwater camera's dive at the strike; the transform is not used.
    void OnUnderwaterCameraArrived(engine::Transform& ignored);
    // The rain follows the camera in use.
    void PutRainEffectUnder(const ObjectHandle& camera);
    void HideJumpCameras();
    // Rain falls while the player allows weather and the current rain has catches left.
    bool IsRaining() const;

    ObjectHandle underwaterCamera;
    ObjectHandle spareCamera;
    std::vector<ObjectHandle> jumpCameras;
    ObjectHandle activeJumpCamera;
    engine::Handle<engine::Light> sunLight;
    engine::Handle<engine::Light> underwaterLight;
    // The sun's world pose, read at wake-up; the above-water view puts it back there.
    glm::vec3 sunHomePosition{0.0f};
    glm::quat sunHomeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ObjectHandle waterSurfaceExtra;
    ObjectHandle rainEffect;
    // Where the rain sits under a camera, read at wake-up.
    glm::vec3 rainEffectLocalPosition{0.0f};
    glm::quat rainEffectLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ObjectHandle underwaterRoot;
    ObjectHandle currentLakeFloor;
    ObjectHandle spotAnchor;
    std::vector<FishingSpots> fishingSpots;
    ObjectHandle lakeNameBanner;
    // Set when the underwater camera has reached its place after a strike; the strike state
    // reads and clears it.
    bool cameraArrived = false;
    // Catches for which the current rain still lasts; 0 when it is dry.
    int rainCatchesLeft = 0;

  private:
    void MoveSpotAnchorToSpot();
    void ShowLakeNameBanner();

  public:
    // The end of the banner's fade: the banner goes until the next lake.
    void WelcomeToLakeComplete();

  private:
    void SetSunColor(glm::vec3 color);

    // ---- Camera and touch input ----
  public:
    // A short shake of `cam` (its object) within `range` on x and y; the caller starts it on its
    // own component. Shakes of one camera that overlap share its rest position, and the last one
    // to end (or be stopped) puts the camera back there.
    engine::Sequence CameraShake(ObjectHandle cam, float range);
    // The anchored position on `canvasRect` that shows `worldPoint` as `camera` sees it.
    static glm::vec2 WorldToCanvasPosition(const engine::RectTransform& canvasRect,
                                           const engine::Camera& camera, glm::vec3 worldPoint);
    // The same place under the name the aiming code and the bobber round know it by.
    static glm::vec2 WorldToCanvasPoint(const engine::RectTransform& canvasRect,
                                        const engine::Camera& camera, glm::vec3 worldPoint) {
        return WorldToCanvasPosition(canvasRect, camera, worldPoint);
    }
    // The fishing camera found at wake-up.
    ObjectHandle GetMainCamera() const { return mainCamera; }
    // The input component on this object, taken the first time it is asked for.
    engine::Handle<InputScript> GetInput();
    engine::Handle<CameraScript> GetUnderwaterCameraScript() const;

  private:
    struct CameraShakeRest {
        engine::Handle<engine::Transform> camera;
        glm::vec3 restPosition{0.0f};
        int running = 0;
    };
    struct ShakeRelease;
    static engine::Sequence ShakeSequence(engine::Handle<GameManagerScript> manager,
                                          engine::Handle<engine::Transform> camera, float range);
    // The camera's rest position, recorded by the first of overlapping shakes.
    glm::vec3 BeginCameraShake(const engine::Handle<engine::Transform>& camera);
    void EndCameraShake(const engine::Handle<engine::Transform>& camera);

    std::vector<CameraShakeRest> cameraShakes_;

    // ---- Game-state machine ----
  public:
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

    // The attempt in progress (the targeted fish, targetFish, is the fish spots'; the species,
    // currentFishType, the fish movement's).
    bool castHadTarget = false;
    int currentFishSize = 0;
    int albinoFish = 0;
    int difficultyRow = 0;
    bool phaseSucceeded = false;
    // Attempts since the last landed fish that ended in a miss.
    int consecutiveMisses = 0;
    // Casts in a row made with no fish targeted.
    int RunningMissCountCast = 0;
    int fishCaughtThisSession = 0;
    int catchesSinceRain = 0;
    // rainCatchesLeft is the scene views' (they make the rain).
    // Templates of the strike fish model, set in the scene; one is made per attempt.
    std::vector<std::string> strikeFishModelTemplates;
    ObjectHandle strikeFishModelParent;
    ObjectHandle strikeFishModel;
    ObjectHandle uploadWaitIndicator;
    ObjectHandle hookSetResultsPopup;

  private:
    void RunStateMachine(GAME_STATE state);
    void FishingInitState();
    void FishingCleanupState();
    void CastRunState();
    void CastMissedRunState();
    void CastMissedCleanupState();
    void StrikeCleanupState();
    void SetHookCleanupState();
    void FightFishCleanupState();
    // The results page of an attempt; its close restores the scenery.
    void OpenHookSetResults(PopupClosedHandler onClose);
    PopupClosedHandler ResetScenesAfterResults();
    void UpdateExperienceBar();
    void TraceGameStateChange();
    void FindFishingRunReferences();

    // ---- Fish spots and spawning ----
  public:
    // Starts FishSpawnLoop once, from the scene start.
    void StartFishSpawning();
    // Clears the lake (spots and queued spawns) and queues a full lake again.
    void RespawnFish(bool immediate);
    // One more spot, due now (immediate) or a few seconds from now on the server clock.
    void QueueFishSpawn(bool immediate);
    // Turns due spawn times into spots, one a pass, for as long as the manager lives.
    engine::Sequence FishSpawnLoop();
    // The spots the lake holds now: the base count plus the attractant's (all of it in a frenzy).
    int FishCountForLake() const;
    // The HUD's every-frame care of the spots: sizes hidden, dead spots removed (never under a
    // cast in the air), the lake topped up, the targeted spot's size shown.
    void UpkeepFishPopulation();
    // Levels the attractant can be bought to.
    static constexpr int kAttractantLevelCount = 5;

    std::vector<engine::Handle<FishSpotScript>> liveFish;
    // Spots whose fish are gone, resting under the spot parent until they are spawned again.
    std::vector<engine::Handle<FishSpotScript>> restingFish;
    // Template path of a spot and the object the spots are placed under (scene-set).
    std::string fishTemplate;
    ObjectHandle fishParent;
    // Shared with aiming: the rod target's distance per rod power and the power chosen.
    std::vector<float> rodRanges;
    int rodPowerIndex = 0;
    // Shared with the state machine: the spot the rod points at, and whether the first-fish
    // tutorial may bring its fish in yet.
    engine::Handle<engine::Component> targetFish;
    bool tutorialFishAllowed = false;

  private:
    bool FirstFishCaught() const;
    int SpawnLakeIndex() const;
    // Spots to queue so that the lake holds what it should, counting live and queued ones.
    int FishStillWanted() const;
    void SpawnOneFish();
    // A spot's fish is gone: the spot rests for a later one (never the one aimed at any more).
    void RetireFishSpot(FishSpotScript& spot);
    // A resting spot revived, else a new one from the template; empty when neither can be had.
    engine::Handle<FishSpotScript> NextFishSpot();

    // ---- Aiming and casting ----
  public:
    // The fishing run's slots (and the HUD's rod-target slot) filled and its scene pieces found.
    // The scene calls it once the manager is made; until then the state machine's slots stay
    // empty, as its own tests expect.
    void WireFishingRun();
    void ButtonPressedCast();
    // Takes away the two aiming hints of a player who has caught nothing yet, if they are there.
    void RemoveHintTexts();
    void ButtonPressedRod();
    // The live fish nearest the rod target when it is in range, else empty; `distance` is the
    // nearest fish's distance either way (the largest float with no fish).
    engine::Handle<engine::Component> FindTargetFish(float& distance) const;
    // Degrees between the rod target and the first live fish; found is false without one.
    float AngleToNearestFish(bool& found) const;
    void PlaceRodTarget();
    // The marker that grows and fades over the rod target after a press of the rod button.
    void FlashRodTargetMarker();
    ObjectHandle rodTargetMarker;
    // The rig at its rest offset from the camera, turned with the camera's heading and given the
    // camera's rotation.
    void PlaceCastingRig();
    // Back at the lake the rig is put away; at a cast it is shown with the current lure.
    void HideCastingRig();
    void ShowCastingRig();
    // The highest lake the player has unlocked (0 when the record is empty).
    int HighestUnlockedLakeIndex() const;
    // The best lake the player may fish: the highest one the level reaches and (unless
    // `ignoreLocks`) unlocked; 0 when none is.
    int GetPlayersHighestUnlockedLake(bool ignoreLocks) const;
    // The lakes button: the lakes popup at the current lake.
    void ButtonPressedLakes();

    FirstRunState firstRunState;
    // Show the rod-target marker once at the next rod-target update.
    bool rodPressFeedback = false;
    std::vector<float> throwSpeeds{14.0f, 17.0f, 20.0f};
    float aimYawOffset = 0.0f;
    AimDrag aimDrag;
    CastProgress castProgress;
    // Degrees a frame that the lure turns while it flies, drawn at each launch.
    glm::vec3 lureSpin{0.0f};
    // Seconds the following camera takes to close in on the lure: loose at the launch, tight a
    // couple of seconds on; its pitch has a smoothing of its own.
    float cameraFollowSmoothMin = 0.2f;
    float cameraFollowSmoothMax = 0.8f;
    float cameraPitchSmooth = 0.3f;
    // The rod held before the camera during a cast, and its place relative to the camera.
    ObjectHandle castingRig;
    // The splash made where the lure lands (scene-set; empty: none).
    std::string lureSplashTemplate;
    // The lure's splash and the leaping fish's spray, shown again once they are over.
    EffectCopies effectCopies;
    glm::vec3 castingRigRestOffset{0.0f};
    float waterHeight = 0.0f;
    ObjectHandle rodPivot;
    ObjectHandle lure;

  private:
    void FishingRunStep();
    // The aiming hint shown with its upward (cast) or sideways (slide) movement.
    void KeepGestureHintMoving(bool upward);
    void AimWithTouch();
    void TraceAim() const;
    void RunAimingPrompts();
    void OpenAimingPage(TUTORIAL_TYPE page, PopupClosedHandler onClose = {});
    void CastInitStep();
    bool CastRunStep();
    void FollowLure(float dt, float now);
    void ShowLureSplash(glm::vec3 where);
    void DrawCastLine();
    void TraceMissed(MISS_FISH_REASON reason);

    // ---- Strike and hook set ----
  public:
    // Perfect hook sets are possible once the first fish is ever caught.
    bool PerfectsAllowed() const;

    // The strike's text callbacks, called by the texts' own animations as they start and end.
    void OnStrikeTextShow();
    void OnStrikeTextDone();
    void OnEpicTextShow();
    void OnEpicTextDone();
    void OnGiantTextShow();
    void OnGiantTextDone();
    void OnPerfectTextShow();
    void OnPerfectTextDone();
    // Each shows or hides the two edge markers of its zone.
    void ShowFirstZone(bool shown);
    void ShowSecondZone(bool shown);
    // The pieces of the run the scene provides, found by name; the scene may set them by hand.
    void FindRunScenePieces();
    // Back at the lake: both meters' panels, the first-tap marker, the reel and its hint hidden.
    void PutMetersAway();
    void PutLureAtRest();
    // A beginner's retry with the same fish: the reel let go, its hint emptied, the fish back at
    // the hook.
    void PutFishBackOnTheHook();

    RunScenePieces runPieces;
    float diveDuration = 0.8f;
    StrikeRush strikeRush;
    ObjectHandle underwaterParticles;
    // Skins by FISH_TYPE and the albino's (scene-set texture names), and the jaw of the body
    // in use under the leaping fish.
    std::vector<std::string> fishTextures;
    std::string albinoTexture;
    ObjectHandle fishJawBone;
    std::string StrikeFishSkin() const;
    glm::vec3 fishStartPoint{0.0f};
    glm::vec3 cameraTarget{0.0f};
    // Measured when the run is wired: the fish and the hook point from the underwater camera, the
    // camera's own start pose, the fish's rotation and the line end's place.
    glm::vec3 fishModelOffset{0.0f, 0.0f, 20.0f};
    glm::vec3 hookPointOffset{0.0f, 0.0f, 5.0f};
    glm::vec3 underwaterCameraStartPosition{0.0f};
    glm::quat underwaterCameraStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat underwaterFishRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lineEndLocalPosition{0.0f};
    glm::vec3 lureRestLocalPosition{0.0f};
    bool epicVibrationEnabled = true;
    std::vector<std::string> giantExclamations{
        "IT'S A\nHAWG!",   "IT'S A\nPIG!",   "IT'S A\nTOAD!",    "IT'S A\nGIANT!",
        "IT'S A\nLUNKER!", "IT'S A\nBIG'N!", "IT'S A\nMONSTER!", "IT'S A\nROD BENDER!",
        "IT'S\nGIGANTIC!", "IT'S\nHUGE!",    "IT'S\nENORMOUS!"};
    HookSetTuning hookSetTuning;
    HookSetLayout hookSetLayout;
    float hookBarWidth = 0.0f;
    // perfectCount and the two orb awards sit with the results page, which reads and clears them.
    bool barMoving = false;
    float barStageStart = 0.0f;
    // The track played for this fish, from the hook set to the end of its fight.
    AUDIO_MUSIC fightMusicTrack = AUDIO_MUSIC_FIGHT;
    // The scene's slow-down of the bar's way back for a player with no fish yet.
    bool beginnerSlowDown = true;
    // The meter's frame and where the first zone ends and the second starts on it.
    float hookMeterWidth = 320.0f;
    float hookZoneRightEdge = 300.0f;
    float secondZoneLeftEdge = 40.0f;

    // 0 while the set-hook meter rises, 1 after. The meter lessons restart the fishing run's
    // phase timer (phaseStartTime, phaseStartDelay).
    int setHookMeterPhase = 0;

  private:
    void StrikeInitStep();
    void PlaceStrikeFish();
    bool StrikeRunStep();
    void ShowStrikeExclamation();
    void StrikeCleanupStep();
    void LayHookSetPanel();
    void FirstStageHit();
    void RestartPerfectText();
    void ShakeUnderwaterCamera(float range);
    void SetHookInitStep();
    bool SetHookRunStep();
    void SetHookCleanupStep();

    // ---- Fish movement and jumps ----
  public:
    // The hooked fish of the underwater view swims straight legs between the waypoints, turning
    // smoothly toward each new one; once in a fight it may leap, filmed by a jump camera.
    // Every index into the waypoint and camera lists is checked: the scene may hold fewer than
    // the fight expects, and a missing entry leaves the fish where it is.
    void SaveWaypoints();
    // A kind outside the list (or an empty list) keeps the fish where it is.
    glm::vec3 GetNextFishWaypoint(int kind);
    void StartFightSwim();
    void StepFightSwim();
    void SwimAwayEscapedFish();
    void StartFishJump();
    void FishJumpComplete();
    // A fresh strike fish model is also the fish that may leap: its jump script takes the water,
    // and its flights are laid out where the jump cameras look.
    void TakeStrikeFishModel(const ObjectHandle& model);
    void LayJumpFlights();
    // Every fight starts with its one jump still to come; StartFightSwim calls it.
    void ResetFightJumps() { fightJumpCount = 0; }
    // The free-swim target for a draw from [MAX_NUM_FISH_WAY_POINT_TYPES, count - 1): a repeat
    // of the current target moves on by one, wrapping before the last entry.
    static int NextFreeSwimIndex(int draw, int currentIndex, int waypointCount);

    std::vector<ObjectHandle> fishWaypointMarkers;
    std::vector<ObjectHandle> fishWaypoints;
    ObjectHandle fishWaypointParent;
    int currentFishWaypoint = -1;
    ObjectHandle underwaterFish;
    ObjectHandle fishRestMarker;
    glm::vec3 swimFrom{0.0f};
    glm::vec3 swimTo{0.0f};
    float swimStartTime = 0.0f;
    float swimDuration = 0.0f;
    RotateOverTimeRecord fishTurnSequence;
    bool headingToCatchSpot = false;
    int fightJumpCount = 0;
    int fishJumpChanceBase = 10;
    int fishJumpChance = 0;
    float phaseStartTime = 0.0f;
    float phaseStartDelay = 0.0f;
    float fightDuration = 0.0f;
    SessionRecord::FISH_TYPE currentFishType = SessionRecord::FISH_TYPE::FISH_TYPE_LARGEMOUTH_BASS;
    ObjectHandle jumpingFishObject;
    engine::Handle<FishJumpScript> fishJump;
    ObjectHandle jumpViewRodTip;
    engine::Handle<engine::LineRenderer> fishingLine;
    // The underwater camera closes a quarter of its turn toward the fish each frame.
    static constexpr float kCameraFollowFactor = 0.25f;
    static constexpr float kCatchSpotLegSeconds = 2.0f;
    static constexpr float kEscapeSwimSeconds = 5.0f;

  private:
    void StartNextLeg(float fightClock);
    bool JumpLegDue(float fightClock);
    void PrepareJumpCameras();
    void StartFishTurn();
    void DrawFishingLine(glm::vec3 cameraPosition);
    ObjectHandle CopyOfUnderwaterFish();
    // "On" and "off" for a camera mean its component and its object together.
    static void SetCameraOn(const ObjectHandle& cameraObject, bool on);

    // ---- Fight and landing ----
  public:
    FightMeter fightMeter;
    // The beginner's hint under the reel; found by name when the fishing run is wired.
    ObjectHandle reelHintText;
    // What the last landed fish pays, for the results page and the trace.
    CatchPayout lastCatchPayout;

  private:
    void FightInitStep();
    bool FightRunStep();
    void LandingStep();
    bool AtTopLake() const;

    // ---- Hook-set results popup ----
  public:
    CatchStreak streak;
    // The hook set's part of the attempt the results page reads: perfect stages (0, 1 or 2) and
    // the two orb awards, which the page clears once it has shown them. The hook set writes them
    // (it may take them into its own block when it lands).
    int perfectCount = 0;
    bool perfectAnglerAward = false;
    bool albinoTreasureAward = false;

    // ---- Fishing tuning (construction defaults; used by the fishing code) ----
    float aimDragForFullSpeed = 200.0f;
    float maxAimYaw = 45.0f;
    float castSwipeThreshold = 0.05f;
    float throwAngle = 20.0f;
    float strikeRushDuration = 1.0f;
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

    // ---- Tutorial triggers and reminders (defined in ui/) ----
    // Links of the chain. Each opens at most one page (or the nickname popup) and answers
    // whether it asked for one; a page that must wait for the fishing state answers false.
    bool TutorialCheck();
    // The how-to-play walk-through for a player back after weeks away.
    bool LongAbsenceCheck();
    // The pro tip the last landing chose, once the player is fishing again.
    bool PendingProTipCheck();
    // Close handlers of the first-run pages. The transform is not used.
    void FindAFishClosed(engine::Transform& popup);
    void WelcomeClosed(engine::Transform& popup);
    // After the set-hook or the fight lesson: that meter's start delay counts again from now,
    // so the player gets the lead-in the page took away.
    void MeterTutorialClosed(engine::Transform& popup);
    static constexpr float kSetHookLessonDelay = 0.1f;
    static constexpr float kFightLessonDelay = 1.0f;

    // Tutorial reminders and tips (the tutorial triggers show and clear them).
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
    // The first-run lessons in their short form; the tutorial popup reads it once, at wake.
    bool condensedTutorial = true;
    bool lakesTutorialRunning = false;
    bool catchAnotherFishShown = false;
    bool slideHintShown = false;
    bool advanceRequested = false;
    // The next lakes popup opens at the player's highest unlocked lake.
    bool lakesStartAtHighest = false;

  private:
    // Pieces of the tutorial triggers.
    void OpenTutorialPage(int kind, PopupClosedHandler onClose = {});
    // The reminders that follow the first-run lessons: the first due one, in order.
    bool TutorialReminderCheck(bool fishing);
    // The flag table's reminders: the first set flag, in table order.
    bool PendingFlagReminder(bool fishing);
    // Battles are on and of a kind whose 24-hour battles a reminder may point at.
    bool UnfilledBattlesRemindable() const;
    // Shows the aiming hint at its home with its sideways movement; the text when given.
    void ShowSidewaysHint(const char* text);

    // ---- Talents (defined in profile/ and ui/) ----
  public:
    // Builds talentTable and gives the HUD its requirement answer; called once at wake-up, after
    // the lake catalog.
    void BuildTalentTable();
    // Whether the talent can be upgraded: its requirement on another talent is met. False for a
    // value that is not a talent.
    bool IsTalentRequirementMet(std::int32_t talent) const;
    // The fishing screen's talent button: closes the talent-button tutorial page it was asked
    // from, then opens the talents popup.
    void ButtonPressedTalents();
    // A link of the popup-check chain, also run by the open talents popup every frame: in
    // GAME_STATE_FISHING_RUN, once the running upgrade's time is up (or it was finished early),
    // opens the completion popup. Answers whether it did.
    bool PopupCheckTalentUpgradeComplete();
    // Seconds left in the running upgrade; none when none runs or the profile names a talent or
    // level the table does not hold.
    std::optional<std::int64_t> TalentUpgradeSecondsLeftNow() const;
    ObjectHandle upgradeCurrentTalentPopup;
    ObjectHandle talentUpgradeCompletePopup;
    ObjectHandle finishTalentUpgradePopup;

    // ---- Achievements (defined in profile/) ----
    AchievementTracker& GetAchievements() { return achievements; }
    const AchievementTracker& GetAchievements() const { return achievements; }
    // The fishing screen's achievements button: the popup opens plainly, whatever the state.
    void ButtonPressedAchievements();
    // Gives the HUD the achievements badge's answer; the constructor calls it.
    void WireAchievements();

    // The table and the rules; the player's place in it is the profile's.
    AchievementTracker achievements;
    ObjectHandle achievementsPopup;

    // ---- Hearts refill and the gift button (defined in profile/) ----
    // Twice a second at most: one cast back for each whole refill interval (shortened by the
    // stamina talent) since heartsLostStartTime, up to the maximum; the start moves on by those
    // whole intervals, so the part of an interval already waited still counts. A clock that went
    // back restarts the interval now. Then the hearts display pulses while the player is down to
    // one cast or none (never with unlimited casts or while the out-of-casts popup is up).
    void CheckForReplenishHearts();
    // The hearts: the out-of-casts popup, unless the casts are full or unlimited.
    void ButtonPressedHearts();
    // The gift button: the orbs store on its video tab, where the gift is opened. Until the
    // store has its page, the gift itself when one is due.
    void ButtonPressedDailyGift();
    // What the store's open-gift button calls: the daily gift when one is due.
    void OpenDailyGiftPopup();
    // The gift badge's pulse ended: back to its scale, and again in 2 s while it shows.
    void OnDailyGiftAlertTweenComplete();
    // Plays the badge's pulse again once its pause is over (each frame).
    void RestartDailyGiftAlertWhenDue();
    // Whether a daily gift may be collected now.
    bool DailyGiftDue() const;

    static constexpr float kHeartsCheckSeconds = 0.5f;
    static constexpr float kGiftAlertPauseSeconds = 2.0f;
    float lastHeartsCheckTime = 0.0f;
    // On the casts text (scene-set); enabled only while it pulses.
    engine::Handle<engine::Tween> heartsPulseEffect;
    // The gift badge (giftBadge) is the gift button's alert; its pulse is this tween.
    engine::Handle<engine::Tween> dailyGiftAlertTween;
    float giftAlertRestartTime = -1.0f;  // the world time of its next pulse; -1: none due

  private:
    // Gives the HUD its refill step (constructor) and finds the pulses (scene start).
    void WireHearts();
    void FindHeartsPulses();
    void SetHeartsPulse(bool pulse);

  public:
    // ---- Gifts: the server's, the daily and the welcome-back one (defined in server/, ui/) ----
    // The gift the server holds for the player waits in messagePlayerData (giftAmount, giftType,
    // giftMessage): the login and the gift request write it, the gift popup clears it when the
    // player takes it. CheckDailyGiftPopup (the chain's link) opens the popup for it; the gift
    // loop asks the server every giftCheckInterval seconds while none waits.
    // The daily gift's reminder, for when the next one comes due (notifications on and allowed
    // by the game settings); a gift already due needs no reminder.
    void ScheduleDailyGiftNotification(std::int64_t delaySeconds);
    // A scene value; a pause of nothing is held at one second.
    float giftCheckInterval = 300.0f;
    static constexpr float kGiftCheckBusyPauseSeconds = 6.0f;
    // One day between daily gifts.
    static constexpr std::int64_t kDailyGiftGapSeconds = 86400;

    // ---- Statistics, rating, mail and links (defined in profile/) ----
    // The statistics: the settings popup opened on its statistics page.
    void ButtonPressedStats();
    // A mail to the bug-report address with the player's friend code in its body.
    void ButtonPressedEmail();
    // Opens a "mailto:" link to `address`; subject and body are escaped (a space is %20).
    void MyNativeEmailer(const std::string& address, const std::string& subject,
                         const std::string& body);
    // URL escaping as the mail links use it: "+" never stands for a space.
    static std::string EscapeUrl(std::string_view text);
    // The rate prompt's answers: each is told to analytics, stamps ratePromptTime and saves.
    void OnRateYes();
    void OnRateLater();
    void OnRateNo();
    // The body of a support or bug-report mail.
    static std::string MailBody(const std::string& friendCode);

    // Built once a run at scene start.
    engine::ThreeButtonAlert ratePrompt;
    // Three days between prompts, and at least 8 minutes of play in this run first.
    static constexpr std::int64_t kRatePromptGapSeconds = 259200;
    static constexpr std::int64_t kRatePromptPlaySeconds = 480;

  private:
    void AnswerRatePrompt(int answer, const char* told);

  public:
    // ---- Tournaments (defined in server/) ----
    // A link of the popup-check chain, also run by the battle menu: in GAME_STATE_FISHING_RUN,
    // once the live tournament is no longer the profile's, opens the trip summary when the
    // player caught anything in the finished one, and moves the profile on to the live one.
    // Answers whether it opened the summary.
    bool PopupCheckFishingTripComplete();
    // The ticket callbacks of the results and closer requests.
    void ContestResultsCallback(RequestTicket& ticket);
    void ContestCloserCallback(RequestTicket& ticket);
    // The waits of the two tournament loops, in whole seconds drawn from [low, high].
    static constexpr int kContestResultsFirstWait = 5;
    static constexpr int kContestCloserFirstWaitLow = 45;
    static constexpr int kContestCloserFirstWaitHigh = 74;
    static constexpr int kContestLoopWaitLow = 90;
    static constexpr int kContestLoopWaitHigh = 179;
    static constexpr float kContestBusyWait = 5.0f;

    // A results request is out and its callback has not run yet.
    bool contestResultsPending = false;
    // The latest closer request's ticket; its callback retires it.
    int closerTicketID = -1;

  private:
    // Whole seconds from [low, high], for the loops' waits.
    float ContestLoopWait(int low, int high);
    // The loops' checks: whether each has something to send about the oldest finished
    // tournament.
    bool ContestResultsDue() const;
    bool ContestCloserDue() const;
    // The live tournament the trace last reported.
    std::int64_t tracedLiveContestID_ = -1;

  public:
    // ---- Local notifications (defined in profile/) ----
    // The welcome-back reminder, when the game settings allow it: fires giftWaitSeconds + 30
    // seconds from now. The welcome-back gift check schedules it while the gift is not due yet
    // and cancels it when it gives the gift.
    void ScheduleWelcomeBackNotification();
    void CancelWelcomeBackNotification();

    // On the manager's object: the scene builder puts it there, or the wake-up adds one on the
    // phone's notification service. Every reminder of the game goes through it.
    engine::Handle<NotificationManager> notificationManager;

  private:
    // Finds or adds the notification manager and sets it up (permission, the one channel).
    void ConnectNotificationManager();

  public:
    // ---- Battles (defined in server/ and ui/, game_manager_battle_*.cpp) ----
    // The battle button of the fishing screen: the first-battle page while the free first
    // battle is offered that way, else the full battle page.
    void ButtonPressedBattlePage();
    // The battle page variant that the game settings' full battle type names (the server's
    // forced popup asks for it too).
    void GotoFullBattlePage();
    // Each frame from the HUD: a battle past its start with no opponent asks the server once
    // more, to settle a refund. Always answers false.
    bool CheckForBattleRefund();
    // Links of the popup-check chain (the battle page runs all but the complete check too).
    bool PopupCheckForBattleBegins();
    bool PopupCheckForBattleComplete();
    bool PopupCheckForBattleResults();
    bool PopupCheckForBattleRefund();
    // Ticket callbacks of the battle info and closer requests.
    void BattleInfoCallback(RequestTicket& ticket);
    void BattleInfoNeedsFillingCallback(RequestTicket& ticket);
    void FinalBattleInfoCallback(RequestTicket& ticket);
    void BattleCloserCompleteCallback(RequestTicket& ticket);
    // After a READY battle reply was copied in: a matched battle marks its begun notice as done
    // (saved), scheduling the notice first for a tournament battle of a later tournament when
    // the game settings allow it, `leadSeconds` + battleNoticeLeadSeconds from now.
    void ApplyBattleBegunNotice(std::int64_t leadSeconds);

    // The closer reply was READY: the results popup is due.
    bool battleResultsPending = false;
    // The begins moment was handled for this battle; cleared when the results popup closes.
    bool battleBeginsShown = false;
    // The complete popup opened for this battle; cleared by the results popup's OK.
    bool battleCompleteShown = false;
    // The final battle info found no opponent: the refund outcome is due.
    bool battleRefundPending = false;
    // The final battle info is asked again after a growing pause, never two at once.
    float finalInfoRetrySeconds = 0.0f;
    bool finalInfoRetryWaiting = false;
    static constexpr float kFirstFinalInfoRetrySeconds = 2.0f;
    static constexpr float kLastFinalInfoRetrySeconds = 120.0f;
    // The battle as the trace last told it.
    std::string tracedBattle;

  private:
    void InstallBattleHudHooks();
    // The HUD's per-frame battle step: an ended battle becomes the prior battle; the refund check.
    void SettleBattle();
    void RequestFinalBattleInfo(TicketRetryType retryType, std::int32_t retryCount);
    engine::Sequence RetryFinalBattleInfo(float delaySeconds);
    void OpenBattlePopup(const ObjectHandle& popup);
    void TraceBattleChange();

  public:
    // ---- Bonus-round requests ----
    // ---- Level-up (defined in ui/) ----
    // What the level-up asks of the battle in hand. The battles code fills both; empty, they
    // answer that no battle is running (state 0, none).
    std::function<bool()> battleIsRunning;
    std::function<int()> battleState;

    // ---- Bonus rounds (defined in ui/) ----
    // A link of the popup-check chain: the first set request flag, in the order choice, Raridiz
    // Urazer, Target Time, Dororar Edor, Big Spin, Vivuv Azu Rere, is cleared and its popup
    // opened. Whatever the game state; one popup a call. Answers whether it opened one.
    bool PopupCheckForBonusRound();
    // Releases an offer held back during a battle (session postponedBonusRound: a round type,
    // or 249 for the choice) as a request flag, and clears it. The battle popups call it while
    // they open.
    void PostponedBonusRoundCheck();
    // Sets the request flag of a round type (TYPE_NONE stands for the choice popup); any other
    // value sets nothing. Answers whether it set one.
    bool RequestBonusRound(int type);
    // The popup object of a round type (TYPE_NONE: the choice popup); empty for other values.
    ObjectHandle BonusRoundPopup(int type) const;
    // The round's popup stands in the scene with its script on it, so it can be offered.
    bool BonusRoundAvailable(int type) const;
    // The close handler of the rod-button lesson's first page: the lesson's press count and
    // prompt start over, and the page's pointer target takes touches again.
    void RodButtonPrePageClosed(engine::Transform& popup);

    bool pendingChooseBonusRound = false;
    bool pendingBobbinBobberRound = false;
    bool pendingTargetTimeRound = false;
    bool pendingSwattinSkeetersRound = false;
    bool pendingBigSpinRound = false;
    bool pendingPressYerLuckRound = false;

    // ---- Catch-reward ladder (defined in ui/) ----
    // Hidden until the player's first milestone of fish in all; then "COLLECT", "CATCH: n" or
    // "COMPLETE".
    void UpdateCatchemRewardsButton();
    // The fishing screen's catch-rewards button: opens the ladder's popup.
    void ButtonPressedCatchemReward();
    // A link of the popup-check chain: in GAME_STATE_FISHING_RUN, the popup a landed fish asked
    // for by reaching a milestone exactly.
    bool PopupCheckCatchemReward();
    // After a landed fish has been counted: the ladder's lesson at the first milestone of fish in
    // all, else the popup when the trip's catch reaches the next milestone exactly.
    void CheckCatchemMilestone();

    CatchemRewardsTable catchemRewards;

    // ---- The manager's own bookkeeping ----
  private:
    engine::Platform platform_;
    // Popups opened through StartPopup and not yet completed, oldest first.
    std::vector<ObjectHandle> openedPopups_;
    // What the trace last reported, so it reports changes only.
    int tracedConnectionStatus_ = -1;
    int tracedConnectionState_ = -1;
    int tracedGameState_ = -1;
};
