#include "app/game_host.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "scenes/build_game.h"
#include "server/server_script.h"
#include "ui/popup_server_connect_failed_script.h"

namespace app {

namespace {
constexpr const char* kSettingsFile = "settings.db";
constexpr const char* kLocalServerFile = "local-server.db";
// Past the HTTP client's own timeout a post has ended, one way or another.
constexpr std::chrono::milliseconds kPostGrace{2000};
constexpr std::chrono::milliseconds kPollPause{1};

using State = SessionRecord::CONNECTION_STATE;
using Status = SessionRecord::CONNECTION_STATUS;
}  // namespace

GameHost::GameHost(GameHostConfig config) : config_(std::move(config)) {
    world_ = std::make_unique<engine::World>();
}

GameHost::~GameHost() {
    // The scene manager before the world, the world before what its components report to.
    services_.sceneManager.reset();
    world_.reset();
}

bool GameHost::Start(std::string& error) {
    // Saves are written off the frame; quitting waits for them.
    settings_ = std::make_unique<engine::SqliteSettingsStore>(
        config_.dataDir / kSettingsFile, engine::SettingsWrites::kInBackground);
    if (!settings_->IsOpen()) {
        error = "cannot open the settings in " + settings_->Path().string() + ": " +
                settings_->LastError();
        return false;
    }

    serverAddress_ = config_.serverUrl;
    if (serverAddress_.empty()) {
        localserver::LocalServerConfig local;
        local.databasePath = (config_.dataDir / kLocalServerFile).string();
        // The same replacements of the protocol's secrets as the game reads.
        local.settings = settings_.get();
        if (localContestLength_) local.contestLengthSeconds = *localContestLength_;
        serverClockBase_ = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        local.clock = [this] { return serverClockBase_ + gameSeconds_.load(); };
        localServer_ = std::make_unique<localserver::LocalServer>(local);
        if (!localServer_->Ready()) {
            error = "the local server cannot start: " + localServer_->Problem();
            return false;
        }
        if (!localServer_->Start(0)) {
            error = "the local server cannot listen on a loopback port";
            return false;
        }
        serverAddress_ = localServer_->BaseAddress();
    }

    platform_ = std::make_unique<engine::DesktopPlatform>(
        engine::MakeDesktopPlatform(config_.dataDir.string()));
    platform_->device->SetScreenSize(kScreenWidth, kScreenHeight);
    http_ = std::make_unique<engine::CurlHttpClient>();

    world_->SetScreenSize(kScreenWidth, kScreenHeight);
    world_->SetDateSource(&date_);
    world_->SetSettingsStore(settings_.get());
    world_->SetHttpClient(http_.get());

    // A fresh game: ticket numbers and the server type start again.
    ServerScript::ResetSharedState();
    services_.platform = platform_->platform;
    services_.serverAddress = serverAddress_;
    scenes::BuildGame(*world_, services_);
    return true;
}

void GameHost::Step() {
    world_->Step();
    gameSeconds_ = static_cast<std::int64_t>(world_->time().unscaledTimeAsDouble());
    if (platform_) platform_->platform.Tick(world_->time().deltaTime());
    WaitForPostsInFlight();
}

void GameHost::WaitForPostsInFlight() {
    if (!http_) return;
    const auto deadline = std::chrono::steady_clock::now() + http_->Options().timeout + kPostGrace;
    while (http_->InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollPause);
        http_->Poll();
    }
}

bool GameHost::Quit() {
    world_->SendApplicationQuit();
    engine::Handle<GameManagerScript> game = manager();
    if (!game || !GameManagerScript::profile || !settings_) return true;
    game->SaveUserID();
    // SaveUserID hands the profile to the writer; whatever else is pending goes with it, and
    // the writer's answer says whether it all reached the file.
    const bool handed = settings_->Save();
    return settings_->WaitForWrites() && handed;
}

engine::Handle<GameManagerScript> GameHost::manager() const {
    auto object = FindSceneObject(*world_, SceneName::GameManagerObject);
    return object ? object->GetComponent<GameManagerScript>() : engine::Handle<GameManagerScript>();
}

const SessionRecord* GameHost::session() const {
    return manager() ? GameManagerScript::session.get() : nullptr;
}

bool GameHost::ConnectedAndLoggedIn() const {
    const SessionRecord* s = session();
    return s != nullptr && s->connectionStatus == Status::STATUS_CONNECTED &&
           s->connectionState == State::STATE_CONNECTED_AND_LOGGED_IN;
}

bool GameHost::BadConnection() const {
    const SessionRecord* s = session();
    return s != nullptr && s->connectionState == State::STATE_BAD_CONNECTION;
}

std::string GameHost::ConnectionFailureText() const {
    engine::Handle<GameManagerScript> game = manager();
    if (!game || !game->serverConnectFailedPopup ||
        !game->serverConnectFailedPopup->activeInHierarchy()) {
        return {};
    }
    auto popup = game->serverConnectFailedPopup->GetComponent<PopupServerConnectFailedScript>();
    if (!popup || !popup->messageText) return {};
    std::string text = popup->messageText->text();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace app
