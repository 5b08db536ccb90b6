// The whole game headless, from the boot scene on, against the embedded local server: it logs a
// new player in, and the same player again on the next run from the same data folder; against a
// server that is not there it gives up with the connection-failed popup. Then the same through
// the built game's command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/game_manager_script.h"
#include "engine/sqlite_settings_store.h"
#include "profile/profile_store.h"
#include "server/profile_slot.h"
#include "tests/app/temp_folder.h"

namespace {

// Boot logo, handshake and splash take a few seconds of game time; this is well past them.
constexpr double kRunSeconds = 10.0;
// Long enough for every retry of the server status to fail.
constexpr double kUnreachableSeconds = 60.0;
// A loopback port nothing listens on.
constexpr const char* kNoServer = "http://127.0.0.1:1/";

using app_test::TempFolder;

// The user id the game saved in the data folder's settings.
std::string SavedUserId(const std::filesystem::path& dataDir) {
    engine::SqliteSettingsStore store(dataDir / "settings.db");
    EXPECT_TRUE(store.IsOpen()) << store.LastError();
    PlayerProfile profile;
    ProfileStore(store).Load(
        profile,
        ProfileStore::KeyPrefix(ProfileSlotFor(ServerType::SERVER_TYPE_PRODUCTION_SERVER)));
    return profile.userID;
}

struct GameRun {
    app::RunOutcome outcome;
    bool loggedIn = false;
    bool failedPopupOpen = false;
    bool saved = false;
};

// One run of the game, as the app runs it: start, frames until the limit or a failed start-up,
// then the quit path.
GameRun PlayOnce(const std::filesystem::path& dataDir, const std::string& serverUrl,
                 double seconds) {
    GameRun run;
    app::GameHost host({dataDir, serverUrl});
    std::string error;
    EXPECT_TRUE(host.Start(error)) << error;
    if (!error.empty()) return run;
    run.outcome = app::RunHeadless(host, {std::nullopt, seconds});
    run.loggedIn = host.ConnectedAndLoggedIn();
    if (auto manager = host.manager()) {
        run.failedPopupOpen = manager->serverConnectFailedPopup &&
                              manager->serverConnectFailedPopup->activeInHierarchy();
    }
    run.saved = host.Quit();
    return run;
}

TEST(HeadlessGame, LogsANewPlayerInAndTheSamePlayerOnTheNextRun) {
    TempFolder folder("headless-game");
    const GameRun first = PlayOnce(folder.path(), {}, kRunSeconds);
    EXPECT_EQ(first.outcome.end, app::RunEnd::LimitReached);
    ASSERT_TRUE(first.loggedIn);
    EXPECT_TRUE(first.saved);
    const std::string userId = SavedUserId(folder.path());
    EXPECT_NE(userId, PlayerProfile::DefaultUserID()) << "the server gave the new player an id";

    // The game and its embedded server both start again from the same folder.
    const GameRun second = PlayOnce(folder.path(), {}, kRunSeconds);
    ASSERT_TRUE(second.loggedIn);
    EXPECT_EQ(SavedUserId(folder.path()), userId);
}

TEST(HeadlessGame, GivesUpOnAServerThatIsNotThere) {
    TempFolder folder("headless-no-server");
    const GameRun run = PlayOnce(folder.path(), kNoServer, kUnreachableSeconds);
    EXPECT_EQ(run.outcome.end, app::RunEnd::BadConnection);
    EXPECT_LT(run.outcome.seconds, kUnreachableSeconds);
    EXPECT_TRUE(run.failedPopupOpen);
    EXPECT_FALSE(run.loggedIn);
    EXPECT_EQ(app::ExitCodeFor(run.outcome), 1);
}

// Any exit status but 0.
constexpr int kAnyFailure = -2;

struct Process {
    int exitCode = -1;
    std::string output;
};

// Runs the built game with `arguments`, its error stream merged into its output. `timeout` ends
// it should it ever hang.
Process RunGame(const std::string& arguments) {
    const std::string command =
        "timeout 60 '" + std::string(BRINDLECOVE_GAME_BINARY) + "' " + arguments + " 2>&1";
    Process process;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return process;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        process.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    process.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return process;
}

TEST(HeadlessGame, TheGameItselfReportsItsRunAndItsFailures) {
    TempFolder folder("headless-binary");
    const std::string dataDir = " --data-dir '" + folder.path().string() + "'";
    const struct {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {"--headless --seconds 10" + dataDir, 0,
         "connection STATE_CONNECTED_AND_LOGGED_IN; logged in: yes"},
        // Without a window to open, it says so and plays headless.
        {"--frames 30" + dataDir, 0, "running headless"},
        // The scripted player plays headless and taps PLAY on the title page.
        {"--autoplay --trace --seconds 15" + dataDir, 0, "popup close=TitlePagePopup"},
        {"--headless --seconds 60 --server " + std::string(kNoServer) + dataDir, 1,
         "could not start a session with the game's server at http://127.0.0.1:1/: Failed to "
         "connect to server."},
        {"--headless --frames 0" + dataDir, kAnyFailure, "--frames"},
    };
    for (const auto& c : cases) {
        const Process game = RunGame(c.arguments);
        if (c.exitCode == kAnyFailure) {
            EXPECT_NE(game.exitCode, 0) << c.arguments << "\n" << game.output;
        } else {
            EXPECT_EQ(game.exitCode, c.exitCode) << c.arguments << "\n" << game.output;
        }
        EXPECT_NE(game.output.find(c.says), std::string::npos) << c.arguments << "\n"
                                                               << game.output;
    }
}

}  // namespace
