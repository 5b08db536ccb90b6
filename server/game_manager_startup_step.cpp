// The start-up handshake: server status, login, game settings, then the splash, once a frame.
#include <algorithm>
#include <string>

#include "core/game_manager_script.h"
#include "engine/platform/ad_keys.h"
#include "engine/scene_manager.h"
#include "engine/ui_image.h"
#include "engine/world.h"
#include "profile/video_ad_network_manager.h"
#include "server/gear_price_settings.h"

namespace {

using Status = SessionRecord::CONNECTION_STATUS;
using State = SessionRecord::CONNECTION_STATE;
using enum TicketStatus;
using enum FishingMessageId;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

constexpr std::int32_t kStatusRetries = 3;
constexpr std::int32_t kLoginRetries = 5;
constexpr std::int32_t kSettingsRetries = 5;
// Bits of the game settings' ad start-up flags.
constexpr std::int32_t kStartAdNetwork = 1;
constexpr std::int32_t kStartAdMediation = 2;

enum class TicketOutcome { kPending, kReady, kFailed };

// -1 is no request out (the connection-failed popup forgets the failed one; a reconnect asks
// again). A ticket the server no longer knows can never come good: waiting on it would hold the
// start for ever, so it counts as failed like any other unknown status.
TicketOutcome OutcomeOf(const ServerScript& server, std::int32_t ticket) {
    if (ticket == -1) return TicketOutcome::kPending;
    switch (server.GetTicketStatus(ticket)) {
        case TICKET_STATUS_IN_QUEUE:
        case TICKET_STATUS_SENT:
            return TicketOutcome::kPending;
        case TICKET_STATUS_READY:
            return TicketOutcome::kReady;
        default:
            return TicketOutcome::kFailed;
    }
}

SERVER_ERROR ErrorForServerStatus(std::int32_t serverStatus) {
    switch (static_cast<ServerStatus>(serverStatus)) {
        case ServerStatus::SERVER_STATUS_SERVER_DOWN_FOR_MAINTENANCE:
            return SERVER_ERROR::SERVER_ERROR_GET_STATUS_SERVER_DOWN_FOR_MAINTENANCE;
        case ServerStatus::SERVER_STATUS_SERVER_GAME_UPDATE_AVAILABLE:
            return SERVER_ERROR::SERVER_ERROR_GET_STATUS_GAME_UPDATE_AVAILABLE;
        default:
            return SERVER_ERROR::SERVER_ERROR_GET_STATUS_UNKNOWN_ERROR;
    }
}

}  // namespace

int GameManagerScript::StartupServerStep() {
    if (!session) return 0;
    SessionRecord& s = *session;
    if (s.reconnectRequested) {
        // Whoever asks for a reconnect (the frame on regaining focus, the connection-failed
        // popup) lays a screen over the game for it; the handshake takes it off at its end.
        startupScreenHeld = true;
        if (mainServer) {
            s.serverStatusTicket = mainServer->QueueRequest(
                FISHING_MESSAGE_ID_GET_SERVER_STATUS_RETRY, kRetry, kStatusRetries);
        }
        // The splash's minimum counts from the status request, not from its answer.
        splashStartTime = world().time().time();
        s.restartPending = true;
        s.reconnectRequested = false;
        s.connectionStatus = Status::STATUS_NOT_CONNECTED;
        s.connectionState = State::STATE_NOT_CONNECTED;
    }

    // Kept from frame to frame: the text is rebuilt in place, and shown only when it changes.
    thread_local std::string statusText;
    statusText.assign("Spawning fish");
    statusText.append(static_cast<std::size_t>(s.connectionState), '.');
    ShowConnectStatusText(statusText);

    switch (s.connectionState) {
        case State::STATE_NOT_CONNECTED:
            AllowCurrencyCounting(false);
            if (mainServer) {
                StartupStatusStep(*mainServer);
            } else {
                StartupFailed(SERVER_ERROR::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE);
            }
            break;
        case State::STATE_LOGGING_PLAYER_IN:
            if (mainServer) StartupLoginStep(*mainServer);
            break;
        case State::STATE_RETRIEVING_GAME_SETTINGS:
            if (mainServer) StartupSettingsStep(*mainServer);
            break;
        case State::STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END:
            StartupSplashStep();
            break;
        case State::STATE_CONNECTED_AND_LOGGED_IN:
            if (loadingScreen && loadingScreen->activeSelf() &&
                !(mainServer && mainServer->messagePlayerData.IsBanned())) {
                loadingScreen->SetActive(false);
            }
            break;
        case State::STATE_CONNECTING_TO_SERVER:
        case State::STATE_BAD_CONNECTION:
            break;
    }
    return 0;
}

bool GameManagerScript::StartupTicketReady(const ServerScript& server, std::int32_t ticket,
                                           SERVER_ERROR failure) {
    switch (OutcomeOf(server, ticket)) {
        case TicketOutcome::kReady:
            return true;
        case TicketOutcome::kFailed:
            StartupFailed(failure);
            return false;
        case TicketOutcome::kPending:
            break;
    }
    return false;
}

void GameManagerScript::StartupStatusStep(ServerScript& server) {
    SessionRecord& s = *session;
    if (!StartupTicketReady(server, s.serverStatusTicket,
                            SERVER_ERROR::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE))
        return;

    const ServerStatusReply& reply = server.messageServerStatus;
    s.connectionStatus = Status::STATUS_CONNECTED;
    s.resetElapsedTime = true;
    s.loginServerTime = reply.serverTime;
    s.serverTimeNow = 0;

    if (reply.serverStatus != static_cast<std::int32_t>(ServerStatus::SERVER_STATUS_SERVER_UP)) {
        StartupFailed(ErrorForServerStatus(reply.serverStatus));
        return;
    }
    if (s.loggedIn) {
        if (s.settingsReceived) {
            // A reconnect of a started game: no new login, no new settings.
            ReleaseStartupScreen();
            s.connectionState = State::STATE_CONNECTED_AND_LOGGED_IN;
            return;
        }
        // The login of this run stands but its settings never came: ask for them again rather
        // than wait for nothing. The clock's base is the status just read.
        loginStartTime = world().time().time();
        s.gameSettingsTicket =
            server.QueueRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS, kRetry, kSettingsRetries);
        s.connectionState = State::STATE_RETRIEVING_GAME_SETTINGS;
        return;
    }
    // A short reply from a server that is up carries no id: keep the one we have rather than
    // send an empty one with every request.
    if (profile && !reply.assignedUserID.empty()) profile->userID = reply.assignedUserID;
    s.loginTicket =
        server.QueueRequest(FISHING_MESSAGE_ID_SEND_PLAYER_LOGIN, kRetry, kLoginRetries);
    loginStartTime = world().time().time();
    s.connectionState = State::STATE_LOGGING_PLAYER_IN;
}

void GameManagerScript::StartupLoginStep(ServerScript& server) {
    SessionRecord& s = *session;
    if (!StartupTicketReady(server, s.loginTicket,
                            SERVER_ERROR::SERVER_ERROR_GET_PLAYER_INFO_FAILURE))
        return;
    const PlayerDataReply& reply = server.messagePlayerData;
    if (reply.IsBanned()) {
        ShowPlayerBanned();
        return;
    }
    if (profile) {
        TakeLoginIntoProfile(reply);
        ReconcileUnsentProgress(reply);
    }
    s.loggedIn = true;
    if (profile) {
        ++profile->loginCount;
        profile->lastLoginTime = s.serverTimeNow;
        SaveUserID();
    }
    s.gameSettingsTicket =
        server.QueueRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS, kRetry, kSettingsRetries);
    s.connectionState = State::STATE_RETRIEVING_GAME_SETTINGS;
}

void GameManagerScript::TakeLoginIntoProfile(const PlayerDataReply& reply) {
    PlayerProfile& p = *profile;
    p.ApplyLoginReply(reply);
    // A level past the top would overflow every "level + 1" the game shows and sums.
    p.curLevel = std::min(p.curLevel, kHighestLevelIndex);

    // A gear level is the index of the next entry to buy in its kind's table: never past the
    // kind's levels, whatever the server sent. A kind whose table is not built keeps its level.
    std::int32_t* const gearLevels[] = {&p.lureLevel, &p.attractantLevel, &p.sonarLevel};
    for (int kind = LURE; kind < MAX_NUM_UPGRADE_TYPES; ++kind) {
        const std::int32_t count = upgradeTable[static_cast<std::size_t>(kind)].levelCount;
        std::int32_t& level = *gearLevels[kind];
        level = std::max(level, 0);
        if (count > 0) level = std::min(level, count);
    }

    // The chosen lure indexes the lure models: never past the lures owned.
    if (p.currentLure < 0) {
        p.currentLure = p.lureLevel;
        if (p.lureLevel > 0) changeLuresPending = true;
    } else if (p.currentLure > p.lureLevel) {
        p.currentLure = p.lureLevel;
    }
    ShowCurrentLure();

    if (!FillBattleFromLogin(reply)) p.ResetBattle();

    // A talent level past its table's rows would read a row that is not there. A talent whose
    // table has no rows yet (the table is built with the talents) keeps the server's level.
    for (std::size_t t = 0; t < p.talentLevels.size(); ++t) {
        const auto rows = static_cast<std::int32_t>(talentTable[t].levels.size());
        if (rows > 0) p.talentLevels[t] = std::min(p.talentLevels[t], rows);
    }
    // The casts' maximum follows the first talent, which may just have been lowered.
    p.SetCastsRemaining(p.GetCastsRemaining());
    // The server's progress may lie outside what the current achievement counts to.
    achievements.BoundProgress(p);

    if (p.totalBassCount > 0) RemoveFirstCatchHelpers();
}

void GameManagerScript::StartupSettingsStep(ServerScript& server) {
    SessionRecord& s = *session;
    if (!StartupTicketReady(server, s.gameSettingsTicket,
                            SERVER_ERROR::SERVER_ERROR_GET_GAME_SETTINGS_FAILURE))
        return;
    const GameSettingsReply& settings = server.messageGameSettings;
    s.settingsReceived = true;
    s.ApplyGameSettings(settings, profile ? profile->GetLevel() : 0);

    StartAdServices(settings.adServiceStartFlags);

    if (profile) {
        profile->adsLeftInBlock = s.adsPerBlock;
        profile->talentTutorialTiming =
            world().random().Range(0, 100) >= settings.tutorialTestPercent
                ? SHOW_TALENT_TUTORIAL_AFTER_2ND_LEVEL
                : SHOW_TALENT_TUTORIAL_AFTER_FIRST_FISH;
    }

    DailyHousekeeping();
    ApplyGearPriceSettings(settings, GearPrices());

    LoadStartupLandscape();
    LoadLakeFloor();
    // With the settings in, the water comes back with the landscape.
    ShowCurrentLandscape();
    FishingInitStateResets();

    if (!s.backgroundSequencesStarted) {
        s.backgroundSequencesStarted = true;
        StartBackgroundServerLoops();
        // Once per run, with the first settings: the gift's wait comes with them.
        CheckWelcomeBackGift();
    }
    InitializeCurrencyDisplay();
    s.connectionState = State::STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END;
}

void GameManagerScript::StartAdServices(std::int32_t startFlags) {
    const engine::SettingsStore* settings = world().settings();
    // The network's manager starts it when its object first becomes active.
    if ((startFlags & kStartAdNetwork) != 0 && firstAdService) {
        if (!videoAdNetworkManager) {
            videoAdNetworkManager = firstAdService->GetComponent<VideoAdNetworkManager>();
        }
        firstAdService->SetActive(true);
    }
    if ((startFlags & kStartAdMediation) != 0 && platform().adMediation) {
        platform().adMediation->Initialise(engine::AdMediationAppKey(settings));
        platform().adMediation->SetSoundEnabled(true);
    }
}

void GameManagerScript::LoadStartupLandscape() {
    const int lake = profile ? BoundLakeIndex(profile->currentLake) : 0;
    // Settings that come again (a reconnect) find this lake's landscape in place.
    if (currentLandscape && currentLandscapeLake == lake) return;
    // A scene without landscapes yet has nothing to place, and nothing is taken away.
    if (PlaceLakeLandscape(lake)) currentLandscapeLake = lake;
}

void GameManagerScript::StartBackgroundServerLoops() {
    StartSequence(ContestCloserLoop());
    StartSequence(ContestResultsLoop());
    StartSequence(BattleInfoLoop());
    StartSequence(BattleCloserLoop());
    StartSequence(GameSettingsRefreshLoop());
    StartSequence(GiftCheckLoop());
}

void GameManagerScript::StartupSplashStep() {
    SessionRecord& s = *session;
    if (world().time().time() - splashStartTime <= splashMinimumSeconds) return;
    // The splash goes once per run, its status line with it ("Spawning fish..." has nothing more
    // to say once the game is open); a later pass (settings asked for again) finds them gone.
    if (!startupDone) {
        for (ObjectHandle* splash : {&splashImage1, &splashImage2, &splashStatusText}) {
            if (!*splash) continue;
            (*splash)->SetActive(false);
            if (auto image = (*splash)->GetComponent<engine::Image>()) image->SetSprite(nullptr);
            world().Destroy(*splash);
            splash->reset();
        }
        splashSprite1.reset();
        splashSprite2.reset();
        if (engine::SceneManager* scenes = engine::SceneManager::For(world())) {
            scenes->ReleaseUnusedAssets();
        }
        startupLakesCheck = true;
        startupDone = true;
    }
    ReleaseStartupScreen();
    s.loginServerTime += static_cast<std::int64_t>(world().time().time() - loginStartTime);
    // From here on the coin and orb counters count up to what a catch pays, with their ticks.
    AllowCurrencyCounting(true);
    s.connectionState = State::STATE_CONNECTED_AND_LOGGED_IN;
}

void GameManagerScript::StartupFailed(SERVER_ERROR code) {
    ReleaseStartupScreen();
    OpenServerConnectFailedPopup(code);
    session->connectionState = State::STATE_BAD_CONNECTION;
}

void GameManagerScript::ShowPlayerBanned() {
    if (!session) return;
    StartupFailed(SERVER_ERROR::SERVER_ERROR_PLAYER_BANNED);
}

void GameManagerScript::ReleaseStartupScreen() {
    if (!startupScreenHeld) return;
    startupScreenHeld = false;
    PopScreenOffStack();
}

void GameManagerScript::OpenServerConnectFailedPopup(SERVER_ERROR code) {
    StartPopup(serverConnectFailedPopup, false, static_cast<int>(code), NoCloseHandler());
}
