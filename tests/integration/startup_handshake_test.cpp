// The game manager's start-up against the local server on a loopback port, through libcurl:
// status, login and settings, then a statistics upload that the next start finds again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/curl_http_client.h"
#include "engine/memory_settings_store.h"
#include "engine/platform/fake_platform.h"
#include "engine/world.h"
#include "localserver/local_server.h"
#include "server/server_script.h"

namespace {

using State = SessionRecord::CONNECTION_STATE;

// One run of the game: a world with the game manager and its server component, pointed at the
// local server, on a settings store that outlives it.
class GameRun {
  public:
    GameRun(engine::SettingsStore& settings, const std::string& serverAddress) {
        ServerScript::ResetSharedState();
        world.SetSettingsStore(&settings);
        world.SetHttpClient(&http);
        managerObject = world.CreateObject(SceneObjectName(SceneName::GameManagerObject));
        server = managerObject->AddComponent<ServerScript>();
        server->SetBaseAddressOverride(serverAddress);
        // Frames run far ahead of the clock on the wall; libcurl's own timeout bounds a post.
        server->postTimeout = 1e6f;
        manager = managerObject->AddComponent<GameManagerScript>(fake.platform);
    }

    // Frames of game time until `done`; the loopback server answers on its own thread
    // meanwhile. Bounded, so a lost reply fails the test.
    template <class Done>
    bool RunUntil(Done done) {
        for (int frame = 0; frame < 40000; ++frame) {
            if (done()) return true;
            world.Step(0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    bool Open() {
        return RunUntil([] {
                   const auto& s = GameManagerScript::session;
                   return s && (s->connectionState == State::STATE_CONNECTED_AND_LOGGED_IN ||
                                s->connectionState == State::STATE_BAD_CONNECTION);
               }) &&
               GameManagerScript::session->connectionState == State::STATE_CONNECTED_AND_LOGGED_IN;
    }

    engine::FakePlatform fake = engine::MakeFakePlatform();
    engine::CurlHttpClient http;
    // Declared after what its components use: it goes first.
    engine::World world;
    engine::Handle<engine::SceneObject> managerObject;
    engine::Handle<ServerScript> server;
    engine::Handle<GameManagerScript> manager;
};

class StartupHandshakeIntegration : public ::testing::Test {
  protected:
    void SetUp() override {
        database_ = std::filesystem::temp_directory_path() /
                    ("brindlecove-handshake-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(database_);
    }
    void TearDown() override {
        GameManagerScript::ResetStatics();
        std::filesystem::remove(database_);
    }
    localserver::LocalServerConfig ServerConfig() const {
        localserver::LocalServerConfig config;
        config.databasePath = database_.string();
        return config;
    }

    engine::MemorySettingsStore settings;  // the player's device, across both runs
    std::filesystem::path database_;
};

TEST_F(StartupHandshakeIntegration, APlayerComesBackAsThemselvesWithWhatTheyUploaded) {
    std::string userId;
    {
        localserver::LocalServer local(ServerConfig());
        ASSERT_TRUE(local.Start(0).has_value()) << local.Problem();
        GameRun run(settings, local.BaseAddress());
        ASSERT_TRUE(run.Open());
        userId = GameManagerScript::profile->userID;
        EXPECT_NE(userId, PlayerProfile::DefaultUserID()) << "a new player gets an id";
        EXPECT_EQ(GameManagerScript::profile->GetCastsRemaining(), 6) << "a new game";
        EXPECT_EQ(GameManagerScript::profile->loginCount, 1);
        EXPECT_EQ(run.manager->GetButtonStackCount(), 1)
            << "only the first tutorial's own screen is left";

        GameManagerScript::profile->SetCoins(4321);
        GameManagerScript::profile->SetLevel(7);
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
        ASSERT_TRUE(run.RunUntil([] { return !GameManagerScript::session->statsUploadPending; }));
        EXPECT_EQ(GameManagerScript::session->statsUploadResult, 1);
    }
    // Both sides start again: the local server from its database, the game from the device.
    localserver::LocalServer local(ServerConfig());
    ASSERT_TRUE(local.Start(0).has_value()) << local.Problem();
    GameRun run(settings, local.BaseAddress());
    EXPECT_FALSE(GameManagerScript::profile->firstRun) << "the saved profile was found";
    ASSERT_TRUE(run.Open());
    EXPECT_EQ(GameManagerScript::profile->userID, userId);
    EXPECT_EQ(GameManagerScript::profile->GetCoins(), 4321);
    EXPECT_EQ(GameManagerScript::profile->GetLevel(), 7);
    EXPECT_EQ(GameManagerScript::profile->loginCount, 2);
}

}  // namespace
