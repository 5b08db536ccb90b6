// The game host: its services from the data folder, the embedded server, and the quit path.
#include "app/game_host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sqlite_settings_store.h"
#include "profile/profile_store.h"
#include "temp_folder.h"
#include "trace_capture.h"

namespace {

using app_test::TempFolder;

// Frames until `done` holds, at most `limit` of them.
template <class Done>
bool StepUntil(app::GameHost& host, int limit, Done done) {
    // The condition is asked before each frame, so one that already holds costs no step.
    for (int frame = 0; frame < limit; ++frame) {
        if (done()) return true;
        host.Step();
    }
    // Asked once more because the last step may have fulfilled it: a limit of 30 allows 30 steps
    // and 31 checks.
    return done();
}

TEST(GameHost, RefusesToStartWhenTheSettingsCannotBeOpened) {
    TempFolder folder("host-bad-settings");
    // A folder where the settings file should be.
    std::filesystem::create_directories(folder.path() / "settings.db");
    app::GameHost host({folder.path(), {}});
    std::string error;
    EXPECT_FALSE(host.Start(error));
    EXPECT_NE(error.find("settings"), std::string::npos) << error;
}

TEST(GameHost, TheEmbeddedServerAnswersTheFirstRequest) {
    TempFolder folder("host-embedded");
    app::GameHost host({folder.path(), {}});
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The port is left open.
    EXPECT_EQ(host.serverAddress().rfind("http://127.0.0.1:", 0), 0u) << host.serverAddress();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "local-server.db"));

    // The boot scene, then the main scene sends the server status request.
    const bool answered = StepUntil(host, 600, [&] {
        auto manager = host.manager();
        // The manager does not exist during the first frames, so it and its server are tested
        // before the ticket is read.
        return manager && manager->mainServer &&
               manager->mainServer->GetTicketStatus(
                   GameManagerScript::session->serverStatusTicket) ==
                   TicketStatus::TICKET_STATUS_READY;
    });
    ASSERT_TRUE(answered);
    // FillServerStatusReply writes this id only after deriving the session key, so a filled id
    // points to a complete reply from a server that is up.
    EXPECT_FALSE(host.manager()->mainServer->messageServerStatus.assignedUserID.empty());
}

TEST(GameHost, QuitSavesTheProfileInTheDataFolder) {
    TempFolder folder("host-quit");
    {
        // The inner block destroys the host before the settings file is opened again below. The
        // profile is then read through a new store into a new object, so the result comes from the
        // file and not from the host's memory.
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        ASSERT_TRUE(StepUntil(host, 600, [&] { return bool(host.manager()); }));
        EXPECT_TRUE(host.Quit());
    }
    engine::SqliteSettingsStore store(folder.path() / "settings.db");
    ASSERT_TRUE(store.IsOpen()) << store.LastError();
    PlayerProfile profile;
    ProfileStore(store).Load(profile, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    EXPECT_FALSE(profile.firstRun);
}

TEST(GameHost, QuitBeforeTheMainSceneHasNothingToSave) {
    TempFolder folder("host-early-quit");
    app::GameHost host({folder.path(), {}});
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    // One frame is too few to reach the main scene, as the missing manager confirms; quitting must
    // still report success although no profile was saved.
    host.Step();
    EXPECT_FALSE(host.manager());
    EXPECT_TRUE(host.Quit());
}

}  // namespace

TEST(GameHost, AReminderDueWhileTheGameRunsIsSaid) {
    TempFolder folder("host-reminder");
    // Declared before the host, so it is destroyed after it and the trace still has a valid sink
    // while the host shuts down.
    app_test::TraceCapture trace;
    app::GameHost host({folder.path(), {}});
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    auto& notifications = *host.platform()->notifications;
    // The channel id registered here is the one the notification names below.
    notifications.RegisterChannel({"reminders", "Reminders", "", 3});
    // Capturing starts before the reminder is scheduled, so its line cannot slip past to the real
    // output.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(notifications.Schedule({41, "Your gift is ready", "Come and open it!", 0,
                                        "reminders"}));
    // The result is not used here: the trace is checked after the capture has ended, so a reminder
    // that never appears still leaves standard output restored.
    StepUntil(host, 30, [&] { return trace.Has("notification shown id=41"); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(trace.Has("notification shown id=41"));
    EXPECT_NE(out.find("brindlecove: reminder: Your gift is ready - Come and open it!"),
              std::string::npos)
        << out;
    EXPECT_TRUE(notifications.Pending().empty()) << "said once, then gone";
}
