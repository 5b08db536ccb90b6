// The host of one game: the world and every service it runs on, from the data folder's settings
// store and the HTTP client to the embedded local server.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "engine/curl_http_client.h"
#include "engine/date.h"
#include "engine/handle.h"
#include "engine/platform/desktop_platform.h"
#include "engine/sqlite_settings_store.h"
#include "engine/world.h"
#include "localserver/local_server.h"
#include "scenes/game_services.h"

namespace app {

struct GameHostConfig {
    std::filesystem::path dataDir;
    // The game's server; empty starts the embedded local server on a free loopback port.
    std::string serverUrl;
};

class GameHost {
  public:
    // The headless screen stands in for a phone held upright.
    static constexpr int kScreenWidth = 720;
    static constexpr int kScreenHeight = 1280;

    explicit GameHost(GameHostConfig config);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Opens the data folder and its settings store, starts the embedded server when no server
    // was given, and builds the game; the first Step shows the boot scene. False, with the
    // reason in `error`, when any of that fails.
    bool Start(std::string& error);
    // The embedded server's tournament length in seconds (before Start); its default otherwise.
    // With it the embedded server keeps to the game's clock rather than the wall clock.
    void SetLocalContestLength(std::int64_t seconds) { localContestLength_ = seconds; }
    // The embedded server's length of quick and friend battles in seconds (before Start), which
    // shortens their wait too; its defaults otherwise. With it too the embedded server keeps to
    // the game's clock.
    void SetLocalBattleLength(std::int64_t seconds) { localBattleLength_ = seconds; }
    // The game plays against its embedded server, and that server keeps to the game's clock.
    bool LocalServerOnGameClock() const {
        return localServer_ && (localContestLength_ || localBattleLength_);
    }

    // One frame at the world clock's step. Then the posts the frame left in flight are given
    // time to finish (each ends within the HTTP client's timeout), so that the game's clock
    // never runs ahead of its server's replies however fast the frames are computed.
    void Step();
    // Gives the posts in flight time to finish, as Step does: for a front end that steps the
    // world itself on fixed frames.
    void WaitForPostsInFlight();

    // The quit path: a statistics upload still owed (asked for, or progress the server has not
    // accepted) gets a last few seconds to go (a failed one one more try), the game hears that the
    // application quits, then saves the profile (with the unsent mark when the upload did not make
    // it). False when there was a profile to save and the store could not be written.
    bool Quit();
    static constexpr std::chrono::milliseconds kQuitUploadGrace{3000};

    engine::World& world() { return *world_; }
    engine::DesktopPlatform* platform() const { return platform_.get(); }
    engine::SqliteSettingsStore* settings() const { return settings_.get(); }
    // The address the game posts to.
    const std::string& serverAddress() const { return serverAddress_; }
    // Empty until the main scene has been built.
    engine::Handle<GameManagerScript> manager() const;
    // The session of the main scene's game manager; null before it wakes.
    const SessionRecord* session() const;
    bool ConnectedAndLoggedIn() const;
    // What the player is told about the settings file when Start found it damaged (it names
    // the file and where the damaged copy was kept); empty when it was sound.
    const std::string& settingsNotice() const { return settingsNotice_; }
    // The handshake gave up (and showed the connection-failed popup).
    bool BadConnection() const;
    // What the connection-failed popup tells the player, on one line; empty while it is closed.
    std::string ConnectionFailureText() const;

  private:
    // Opens the data folder's settings store; a damaged file is moved aside first, and what
    // could still be read from it goes into the new one.
    bool OpenSettings(std::string& error);
    void LetOwedUploadGo();

    GameHostConfig config_;
    std::string serverAddress_;
    std::string settingsNotice_;
    // Declared in the order they are needed, so that each goes after whatever uses it.
    engine::SystemDateSource date_;
    std::unique_ptr<engine::DesktopPlatform> platform_;
    std::unique_ptr<engine::SqliteSettingsStore> settings_;
    std::unique_ptr<engine::CurlHttpClient> http_;
    std::unique_ptr<localserver::LocalServer> localServer_;
    // The embedded server's clock with a contest or battle length set: the wall clock at the start
    // (or the latest time it has seen, if later) plus the game's own seconds, so that a run
    // computed faster than real time finds its server on the same clock. Written by Step, read on
    // the server's thread.
    std::optional<std::int64_t> localContestLength_;
    std::optional<std::int64_t> localBattleLength_;
    std::int64_t serverClockBase_ = 0;
    std::atomic<std::int64_t> gameSeconds_{0};
    std::unique_ptr<engine::World> world_;
    scenes::GameServices services_;
};

}  // namespace app
