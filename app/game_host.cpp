#include "app/game_host.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "core/trace.h"
#include "engine/settings_file_check.h"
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

bool GameHost::OpenSettings(std::string& error) {
    const std::filesystem::path file = config_.dataDir / kSettingsFile;
    engine::SettingsFileCheck check = engine::CheckSettingsFile(file);
    if (!check.damage.empty()) {
        // Never written over: the damaged file goes aside first, or the game does not start.
        std::string why;
        const auto kept = engine::MoveDamagedSettingsFileAside(file, why);
        if (!kept) {
            error = "the settings file " + file.string() + " " + check.damage +
                    ", and it could not be moved aside (" + why + ")";
            return false;
        }
        settingsNotice_ = "The settings file " + file.string() + " " + check.damage +
                          ". It was kept as " + kept->string() + ". ";
        settingsNotice_ += check.salvaged.empty()
                               ? "A new player starts."
                               : "What could still be read was kept, so a player whose id "
                                 "was among it is logged in again from the server's copy.";
    }
    // Saves are written off the frame; quitting waits for them.
    settings_ =
        std::make_unique<engine::SqliteSettingsStore>(file, engine::SettingsWrites::kInBackground);
    if (!settings_->IsOpen()) {
        error = "cannot open the settings in " + settings_->Path().string() + ": " +
                settings_->LastError();
        return false;
    }
    if (!check.damage.empty() && !check.salvaged.empty()) {
        for (const auto& [key, value] : check.salvaged) {
            std::visit(
                [&, k = std::string_view(key)](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::int32_t>) settings_->SetInt(k, v);
                    if constexpr (std::is_same_v<T, std::int64_t>) settings_->SetInt64(k, v);
                    if constexpr (std::is_same_v<T, float>) settings_->SetFloat(k, v);
                    if constexpr (std::is_same_v<T, std::string>) settings_->SetString(k, v);
                },
                value);
        }
        settings_->Save();
    }
    // A file that holds a profile now is known to have held one, should it turn up empty later.
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) > 0 &&
        !check.salvaged.empty()) {
        engine::WriteSettingsMarker(file);
    }
    return true;
}

bool GameHost::Start(std::string& error) {
    if (!OpenSettings(error)) return false;

    serverAddress_ = config_.serverUrl;
    if (serverAddress_.empty()) {
        localserver::LocalServerConfig local;
        local.databasePath = (config_.dataDir / kLocalServerFile).string();
        // The same replacements of the protocol's secrets as the game reads.
        local.settings = settings_.get();
        if (localContestLength_) local.contestLengthSeconds = *localContestLength_;
        if (localBattleLength_) {
            local.battleTimes = localserver::ShortBattleTimes(*localBattleLength_);
        }
        if (localContestLength_ || localBattleLength_) {
            // Short tournaments and battles are for runs computed faster than real time: the
            // server keeps to the game's clock, so that they start and end when the game sees
            // them do.
            local.clock = [this] { return serverClockBase_ + gameSeconds_.load(); };
        }
        localServer_ = std::make_unique<localserver::LocalServer>(local);
        if (!localServer_->Ready()) {
            error = "the local server cannot start: " + localServer_->Problem();
            return false;
        }
        // A run computed faster than real time left its server's clock ahead of the wall clock:
        // the next one goes on from there, so that the server's time never runs back.
        serverClockBase_ = std::max(std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count(),
                                    localServer_->Players().LatestSeen() + 1);
        if (!localServer_->Start(0)) {
            error = "the local server cannot listen on a loopback port";
            return false;
        }
        serverAddress_ = localServer_->BaseAddress();
    }

    platform_ = std::make_unique<engine::DesktopPlatform>(
        engine::MakeDesktopPlatform(config_.dataDir.string()));
    platform_->device->SetScreenSize(kScreenWidth, kScreenHeight);
    // A shared picture has no share sheet here: the player is told where it is.
    platform_->sharing->SetReporter([](const std::string& path) {
        std::cout << "brindlecove: picture saved as " << path << std::endl;
    });
    // Nor is there a notification centre: a reminder that falls due while the game runs is
    // said on the standard output.
    platform_->notifications->SetDeliveryHandler([](const engine::LocalNotification& n) {
        std::cout << "brindlecove: reminder: " << n.title << (n.title.empty() ? "" : " - ")
                  << n.text << std::endl;
        Trace("notification shown", {{"id", std::to_string(n.id)}});
    });
    // Said in the window too, not only on the error output a player may never see.
    if (!settingsNotice_.empty() && platform_->alert) {
        platform_->alert->Show({"Saved settings damaged", settingsNotice_, {"OK", "", ""}},
                               [](int) {});
    }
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

void GameHost::LetOwedUploadGo() {
    engine::Handle<GameManagerScript> game = manager();
    SessionRecord* s = game ? GameManagerScript::session.get() : nullptr;
    if (s == nullptr || !ConnectedAndLoggedIn()) return;
    const auto deadline = std::chrono::steady_clock::now() + kQuitUploadGrace;
    // Progress the server lacks is owed an upload even where none was asked for yet (a bonus
    // round left in the middle has paid but not asked), or where the last one went out before
    // the newest change; asked once. What still has not arrived stays marked unsent.
    // A failed upload waiting for its next try goes at once.
    s->StatsUploadNow();
    bool asked = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!s->statsUploadPending) {
            if (asked || !game->ProgressAheadOfServer()) return;
            s->RequestStatsUpload(false, false, false, false);
            asked = true;
        }
        Step();
        // A failure starts the wait before the next try: that is the end of the grace too.
        if (s->StatsUploadWaitingToRetry()) return;
    }
}

bool GameHost::Quit() {
    engine::Handle<GameManagerScript> game = manager();
    LetOwedUploadGo();
    world_->SendApplicationQuit();
    if (!game || !GameManagerScript::profile || !settings_) return true;
    // The save keeps whatever the server still lacks marked unsent.
    game->SaveUserID();
    // SaveUserID hands the profile to the writer; whatever else is pending goes with it, and
    // the writer's answer says whether it all reached the file.
    const bool handed = settings_->Save();
    const bool saved = settings_->WaitForWrites() && handed;
    if (saved) {
        engine::WriteSettingsMarker(settings_->Path());
        // What the server never got is on the file now, for the next start to send.
        game->TraceUnsentProgressKept();
    }
    return saved;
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
