// Construction, class-wide defaults, wake-up and scene start of the game manager.
#include "core/game_manager_script.h"

#include <utility>

#include "core/scene_lookup.h"
#include "engine/hidden_string.h"
#include "engine/platform/device_info.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "profile/notification_manager.h"
#include "profile/video_ad_network_manager.h"
#include "ui/popup_battle_find_friend_script.h"
#include "ui/popup_battle_results_script.h"

namespace {

// Which scene reference each name fills.
struct SceneReference {
    SceneName name;
    // A pointer to member, not an address: the table can be constexpr and serve whichever manager
    // applies it with this->*.
    GameManagerScript::ObjectHandle GameManagerScript::*field;
};

// A handle that FindSceneReferences should fill needs a row here as well as its member in the
// header. Each row is looked up on its own, so their order has no effect.
constexpr SceneReference kSceneReferences[] = {
    {SceneName::MainCanvas, &GameManagerScript::canvasObject},
    {SceneName::MainCamera, &GameManagerScript::mainCamera},
    {SceneName::WorldRoot, &GameManagerScript::worldRoot},
    {SceneName::RodTarget, &GameManagerScript::rodTarget},
    {SceneName::FishingHud, &GameManagerScript::fishingHud},
    {SceneName::SharedBackdrop, &GameManagerScript::sharedBackdrop},
    {SceneName::GestureHint, &GameManagerScript::gestureHint},
    {SceneName::WaterSurface, &GameManagerScript::waterSurface},
    {SceneName::LandscapeParent, &GameManagerScript::landscapeParent},
    {SceneName::FirstAdService, &GameManagerScript::firstAdService},
    {SceneName::LoadingScreen, &GameManagerScript::loadingScreen},
    {SceneName::LoadingScreenText, &GameManagerScript::loadingScreenText},
    {SceneName::SplashImage1, &GameManagerScript::splashImage1},
    {SceneName::SplashImage2, &GameManagerScript::splashImage2},
    {SceneName::SplashStatusText, &GameManagerScript::splashStatusText},
    {SceneName::VersionText1, &GameManagerScript::versionText1},
    {SceneName::VersionText2, &GameManagerScript::versionText2},
    {SceneName::FrameRateText, &GameManagerScript::frameRateText},
    {SceneName::GestureHintText, &GameManagerScript::gestureHintText},
    {SceneName::RodHint, &GameManagerScript::rodHint},
    {SceneName::GemsButton, &GameManagerScript::gemsButton},
    {SceneName::RodButton, &GameManagerScript::rodButton},
    {SceneName::TalentButton, &GameManagerScript::talentButton},
    {SceneName::GearButton, &GameManagerScript::gearButton},
    {SceneName::CatchemRewardsButton, &GameManagerScript::catchemRewardsButton},
    {SceneName::CatchemRewardsButtonText, &GameManagerScript::catchemRewardsButtonText},
    {SceneName::DailyContestButton, &GameManagerScript::dailyContestButton},
    {SceneName::GearHelpCover, &GameManagerScript::gearHelpCover},
    {SceneName::CatchemHelpCover, &GameManagerScript::catchemHelpCover},
    {SceneName::SetHookResultText, &GameManagerScript::setHookResultText},
    {SceneName::AmbientSoundObject, &GameManagerScript::ambientSoundObject},
    {SceneName::TitlePagePopup, &GameManagerScript::titlePagePopup},
    {SceneName::GiftPopup, &GameManagerScript::giftPopup},
    {SceneName::TutorialPopup, &GameManagerScript::tutorialPopup},
    {SceneName::ServerMessagePopup, &GameManagerScript::serverMessagePopup},
    {SceneName::LakesPopup, &GameManagerScript::lakesPopup},
    {SceneName::TalentUpgradesPopup, &GameManagerScript::talentUpgradesPopup},
    {SceneName::LevelUpPopup, &GameManagerScript::levelUpPopup},
    {SceneName::ExciterPopup, &GameManagerScript::exciterPopup},
    {SceneName::FirstFishTodayPopup, &GameManagerScript::firstFishTodayPopup},
    {SceneName::LakeUnlockedPopup, &GameManagerScript::lakeUnlockedPopup},
    {SceneName::ContestResultsPopup, &GameManagerScript::contestResultsPopup},
    {SceneName::HeartsReplenishedPopup, &GameManagerScript::heartsReplenishedPopup},
    {SceneName::QuitGamePopup, &GameManagerScript::quitGamePopup},
    {SceneName::OutOfCastsPopup, &GameManagerScript::outOfCastsPopup},
    {SceneName::SettingsPopup, &GameManagerScript::settingsPopup},
    {SceneName::EnterNicknamePopup, &GameManagerScript::enterNicknamePopup},
    {SceneName::ServerConnectFailedPopup, &GameManagerScript::serverConnectFailedPopup},
    {SceneName::FindFriendPopup, &GameManagerScript::findFriendPopup},
    {SceneName::FriendReminderPopup, &GameManagerScript::friendReminderPopup},
    {SceneName::BattleBeginsPopup, &GameManagerScript::battleBeginsPopup},
    {SceneName::BattleCompletePopup, &GameManagerScript::battleCompletePopup},
    {SceneName::BattleResultsPopup, &GameManagerScript::battleResultsPopup},
    {SceneName::BattlePageDaily, &GameManagerScript::battlePageDaily},
    {SceneName::BattlePageQuick, &GameManagerScript::battlePageQuick},
    {SceneName::BattlePageQuickDaily, &GameManagerScript::battlePageQuickDaily},
    {SceneName::FirstBattlePageQuick, &GameManagerScript::firstBattlePageQuick},
    {SceneName::FirstBattlePageDaily, &GameManagerScript::firstBattlePageDaily},
    {SceneName::ChooseBonusRoundPopup, &GameManagerScript::chooseBonusRoundPopup},
    {SceneName::BobbingBobberBonusPopup, &GameManagerScript::bobbingBobberBonusPopup},
    {SceneName::TargetTimeBonusPopup, &GameManagerScript::targetTimeBonusPopup},
    {SceneName::SkeeterSwatBonusPopup, &GameManagerScript::skeeterSwatBonusPopup},
    {SceneName::BigSpinBonusPopup, &GameManagerScript::bigSpinBonusPopup},
    {SceneName::PressYerLuckBonusPopup, &GameManagerScript::pressYerLuckBonusPopup},
    {SceneName::CatchemRewardsPopup, &GameManagerScript::catchemRewardsPopup},
    {SceneName::StartFishFrenzyPopup, &GameManagerScript::startFishFrenzyPopup},
    {SceneName::CancelFishFrenzyPopup, &GameManagerScript::cancelFishFrenzyPopup},
    {SceneName::ContestTopPlayersPopup, &GameManagerScript::contestTopPlayersPopup},
    {SceneName::FishingTripCompletePopup, &GameManagerScript::fishingTripCompletePopup},
    {SceneName::UpgradesPopup, &GameManagerScript::upgradesPopup},
    {SceneName::OrbsToCoinsPopup, &GameManagerScript::orbsToCoinsPopup},
    {SceneName::BuyGearPopup, &GameManagerScript::buyGearPopup},
    {SceneName::OrbsStorePopup, &GameManagerScript::orbsStorePopup},
    {SceneName::StatsPopup, &GameManagerScript::statsPopup},
    {SceneName::UpgradeCurrentTalentPopup, &GameManagerScript::upgradeCurrentTalentPopup},
    {SceneName::FinishTalentUpgradePopup, &GameManagerScript::finishTalentUpgradePopup},
    {SceneName::TalentUpgradeCompletePopup, &GameManagerScript::talentUpgradeCompletePopup},
    {SceneName::AchievementsPopup, &GameManagerScript::achievementsPopup},
    {SceneName::UpgradeCurrentGearPopup, &GameManagerScript::upgradeCurrentGearPopup},
    {SceneName::WatchedAdForOrbsPopup, &GameManagerScript::watchedAdForOrbsPopup},
};

}  // namespace

GameManagerScript::GameManagerScript(engine::Platform platform) : platform_(std::move(platform)) {
    // Statics outlive the manager that used them, so they are cleared before anything is wired.
    // The other side of this is that constructing a second manager also drops the session and
    // profile of one still alive.
    ResetStatics();
    experienceTable = BuildExperienceTable();
    WireAchievements();
    WireHearts();
    hudHooks.updateCatchemRewardsButton = [this] { UpdateCatchemRewardsButton(); };
    // The popup base reaches the main screen's stack by message, like every other screen's.
    RegisterMessage("PushScreenOntoStack", [this] { PushScreenOntoStack(); });
    // Pushes and pops have to balance: the main buttons come back only when the count returns to
    // 0, so a screen that pushes without popping leaves them off.
    RegisterMessage("PopScreenOffStack", [this] { PopScreenOffStack(); });
}

GameManagerScript::~GameManagerScript() = default;

// Clears what belongs to one run. Tuning statics such as startupLakesLevel and experienceFactorA,
// and also isPaid, are left as they are. A new static that carries state of a run needs a line
// here, or its value leaks into the next manager.
void GameManagerScript::ResetStatics() {
    session.reset();
    profile.reset();
    currentBattle.reset();
    gameState = GAME_STATE_FISHING_INIT;
    missReason = REASON_NONE;
    liveContestID = 0;
    lastFishOunces = 0;
    heartsAdWatched = 0;
    castDuringBattle = false;
    advertisingId = AdvertisingIdRecord{};
    battleTutorialStarted = false;
    androidMarketPlace = AndroidMarketPlace::Unknown;
    systemZoomEnabled = false;
    marketplace = MarketplaceType::MARKETPLACE_UNKNOWN;
    // The state of a run that other classes keep in statics is reset along with the manager's own.
    NotificationManager::notificationsInitialized = false;
    PopupBattleFindFriendScript::ResetStatics();
    PopupBattleResultsScript::resultsPopupOpen = false;
}

void GameManagerScript::FindSceneReferences() {
    for (const SceneReference& ref : kSceneReferences) {
        // A reference the scene builder set by hand wins over the name.
        if (!(this->*ref.field)) this->*ref.field = FindSceneObject(world(), ref.name);
    }
    // The component lookups follow the loop because they start from the objects it has just found.
    if (!ambientSound && ambientSoundObject) {
        ambientSound = ambientSoundObject->GetComponent<engine::AudioSource>();
    }
    if (gestureHint) gestureHintHome = gestureHint->transform().localPosition();
    if (!videoAdNetworkManager && firstAdService) {
        videoAdNetworkManager = firstAdService->GetComponent<VideoAdNetworkManager>();
    }
}

void GameManagerScript::BuildCatalogs() {
    lakeDefinitions = BuildLakeDefinitions();
    // Built from the catalog filled on the line above, so the two cannot change places.
    fishingDifficulty = BuildDifficultyTable(lakeDefinitions);
    BuildTalentTable();
}

void GameManagerScript::ConnectServerComponent() {
    mainServer = GetComponent<ServerScript>();
    // Without a server component none of the wiring below happens, which is why the rest of the
    // class tests mainServer before using it.
    if (!mainServer) return;
    mainServer->AppendSigningSalt();
    // Awake calls BuildCatalogs before this method, so the catalogs are in place when the flag
    // goes up.
    mainServer->tablesReady = true;
    // What every request reports about the player and the device, read when it is sent.
    engine::Handle<GameManagerScript> self(this);
    // The facts are read at call time because the profile does not exist yet: the constructor
    // dropped the old one and Awake creates the new one further down, in CreateRecords. A call
    // made before that leaves userID at its default.
    mainServer->SetClientFactsSource([self] {
        ClientFacts facts;
        if (profile) facts.userID = profile->userID;
        facts.advertisingID = advertisingId.id;
        facts.advertisingType = advertisingId.kind;
        facts.platformType = marketplace;
        facts.isPaid = isPaid;
        return facts;
    });
}

// Has to run before ApplyLoadedProfile, which uses the profile without testing it.
void GameManagerScript::CreateRecords() {
    profile = std::make_shared<PlayerProfile>();
    CreateBattleRecord();
}

void GameManagerScript::ApplyLoadedProfile() {
    // This and the line below take copies, so later changes to the profile's times do not move the
    // bases that the away check and the welcome-back gift count from.
    lastPlayTime = profile->lastLoginTime;
    giftTimerBase = profile->lastGameSaved;
    ApplyAudioAndTouchSettings();
    profile->SettleWhatsNewMarker();
    // Any value other than 1 counts as off. This step can only disable the source; it never
    // switches one on.
    if (profile->soundEffectsOption != 1 && ambientSound) ambientSound->SetEnabled(false);
}

// Wakes up in order of dependency: scene handles first, then the session and catalogs, the server
// component, the profile, and at the end the first request to the server. Steps further down use
// what earlier ones made, often without a test, so moving one means checking what it reads.
void GameManagerScript::Awake() {
    FindSceneReferences();
    debugVariables = DebugVariables{};
    AdjustDragThresholdForDpi();
    DetectPlatformMarketplace();
    FillAdvertisingID();
    LoadSplashSprites();

    // The connection fields, the status ticket and the camera's rest pose below are written
    // through this pointer without a test.
    session = std::make_shared<SessionRecord>();
    BuildCatalogs();
    ConnectServerComponent();
    ConnectNotificationManager();
    StartPeriodicSave();

    session->restartPending = true;
    // OnApplicationFocus reconnects only from STATUS_CONNECTED, so regaining focus while this
    // value stands starts no second connection.
    session->connectionStatus = SessionRecord::CONNECTION_STATUS::STATUS_NOT_CONNECTED;
    session->connectionState = SessionRecord::CONNECTION_STATE::STATE_NOT_CONNECTED;
    if (mainServer) {
        mainServer->pollInterval = 0.0f;
        mainServer->SetServerType(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    }

    // Create, load, apply: the last step copies times and options out of the profile, so it must
    // see what LoadUserID put there.
    CreateRecords();
    LoadUserID();
    ApplyLoadedProfile();

    if (mainServer) {
        // Queued after LoadUserID because the client facts sent with requests carry the profile's
        // userID. The ticket is kept in the session so that the answer can be looked up later.
        session->serverStatusTicket =
            mainServer->QueueRequest(FishingMessageId::FISHING_MESSAGE_ID_GET_SERVER_STATUS,
                                     TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES, 3);
        // The splash's minimum counts from here: the request's time on the wire is part of it.
        splashStartTime = world().time().time();
    }
    TurnBatterySaverOnOff();
    ReadScreen();
    FindCamerasAndAnchors();
    // The push in Start switches off the buttons in this list, so it has to be filled during
    // wake-up.
    CollectMainButtons();
    if (mainCamera) {
        // Taken before play moves the camera; RestoreCameraPosition goes back to this position.
        session->cameraRestPosition = mainCamera->transform().localPosition();
        session->cameraRestRotation = mainCamera->transform().localRotation();
    }

    // The conditions are passed as functions, so each is judged against the profile at the moment
    // it is asked. The first holds once lureLevel is above 0, the second while no talent upgrade
    // is running; both answer false without a profile.
    proTips =
        BuildProTips([] { return profile && profile->lureLevel > 0; },
                     [] { return profile && profile->currentTalentUpgrade == TALENT_TYPE_NONE; });
}

void GameManagerScript::LoadSplashSprites() {
    if (engine::SceneManager* scenes = engine::SceneManager::For(world())) {
        // Runs before the two loads, so memory no longer in use can go before the new sprites need
        // theirs.
        scenes->ReleaseUnusedAssets();
    }
    splashSprite1 = world().resources().LoadSprite(SplashSpriteName(1));
    splashSprite2 = world().resources().LoadSprite(SplashSpriteName(2));
    // The sprite is passed by value as a shared pointer, so the member keeps its own hold on it
    // beside the image's.
    ShowSprite(splashImage1, splashSprite1);
    ShowSprite(splashImage2, splashSprite2);
}

void GameManagerScript::ShowSprite(const ObjectHandle& imageObject,
                                   std::shared_ptr<const engine::Sprite> sprite) {
    // A missing object, or one without an Image, is skipped quietly, so callers can pass scene
    // handles untested.
    if (!imageObject) return;
    if (auto image = imageObject->GetComponent<engine::Image>())
        image->SetSprite(std::move(sprite));
}

void GameManagerScript::WriteText(const ObjectHandle& textObject, std::string_view text) {
    if (!textObject) return;
    // The same text again changes nothing: no copy, and the front end's layout of it stands.
    auto label = textObject->GetComponent<engine::Text>();
    if (label && label->text() != text) label->SetText(text);
}

void GameManagerScript::StartPeriodicSave() {
    // The periodic save is the statistics upload loop, run as a sequence on this component. Awake
    // starts it once.
    StartSequence(StatsUploadSequence());
}

// Puts the version together from its parts and lets the server type add an ending: production
// gives v0.72.0, the dev server v0.72.0 dev.
std::string GameManagerScript::VersionLabel(ServerType serverType) {
    std::string label = engine::HiddenString("v").Reveal();
    const std::string separator = engine::HiddenString(".").Reveal();
    label += "0" + separator + "72" + separator + "0";
    switch (serverType) {
        case ServerType::SERVER_TYPE_PRODUCTION_SERVER:
            break;
        case ServerType::SERVER_TYPE_DEV_SERVER:
            label += engine::HiddenString(" dev").Reveal();
            break;
        // Every type without a case of its own lands here, so a newly added server type is
        // labelled local until it gets one.
        default:
            label += engine::HiddenString(" local").Reveal();
            break;
    }
    return label;
}

// Prepares the scene behind the splash: the buttons go off and the splash goes up before the HUD,
// tables, landscape and fish are set up.
void GameManagerScript::Start() {
    BuildRateDialog();
    if (waterSurface) waterSurface->SetActive(false);
    // The main buttons stay off until start-up completes.
    PushScreenOntoStack();

    for (const ObjectHandle& shown : {splashImage1, splashImage2, loadingScreen}) {
        if (shown) shown->SetActive(true);
    }
    ShowConnectStatusText(engine::HiddenString("Connecting").Reveal());

    // With no server component the label falls back to the production form, without an ending.
    const std::string version = VersionLabel(
        mainServer ? mainServer->ServerGetServerMode() : ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    WriteText(versionText1, version);
    WriteText(versionText2, version);
    PrepareHudAndAreas();
    FindHeartsPulses();

    // Every device draws the same boosted spot on the same day of the year; after that the
    // draws differ again.
    const engine::DateTime utc = world().date().UtcNow();
    // The date is taken in UTC so that devices in different time zones agree: day 32 of the year
    // seeds every one of them with 32.
    world().random().InitState(static_cast<std::uint64_t>(utc.dayOfYear));
    // Must stay the first draw after the seeding. Another draw slipped in between would shift the
    // sequence and change the day's spot.
    session->boostedSpot = world().random().Range(0, 3);
    // Anything random below, the fish spawning included, has to come after this second seeding, or
    // it would follow the day's fixed sequence.
    world().random().InitState(static_cast<std::uint64_t>(utc.unixSeconds));

    BuildUpgradeTable();
    ApplyFogAndLandscape();
    FishingInitStateResets();
    StartFishSpawning();
    HideAttentionBadges();
    // Set last, so the state machine begins in this state whatever the calls above have done to
    // it.
    gameState = GAME_STATE_FISHING_INIT;
}

void GameManagerScript::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !mainServer || !session) return;
    // While the first connection is still being made, or after it was lost, there is nothing to
    // renew, so the focus change is ignored.
    if (session->connectionStatus != SessionRecord::CONNECTION_STATUS::STATUS_CONNECTED) return;
    // Under a layered screen (a popup, the first lesson) the reconnect waits for the main screen
    // to come back, so the overlay never cuts into a page the player is answering.
    if (buttonStackCount > 0) {
        // PopScreenOffStack picks this up when the count returns to 0, clears it and calls
        // ReconnectToServer. Being a flag and not a count, it turns several focus changes under
        // one popup into a single reconnect.
        reconnectPending = true;
        return;
    }
    ReconnectToServer();
}

// Pausing does nothing by itself; the return to the game is handled in OnApplicationFocus.
void GameManagerScript::OnApplicationPause(bool /*paused*/) {}

void GameManagerScript::OnApplicationQuit() {}
