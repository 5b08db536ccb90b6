// The local server writes only what a request changes: a returning player's status, a repeated
// upload and a login in the same second store nothing, so they cost no write to the disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "local_server_test_support.h"
#include "profile/stats_upload_snapshot.h"
#include "server/player_stats_request.h"

namespace {

using namespace test_support;
using protocol::GameSettingsLayout;
using protocol::PlayerLoginLayout;
using protocol::PlayerStatsLayout;

constexpr std::int64_t kNow = 1700000000;

// Runs the server on a database in a folder of its own. A folder is used because the write-ahead
// log is a second file beside the database, and remove_all takes both away together.
class LocalServerWrites : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("brindlecove-writes-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        config_.databasePath = (folder_ / "server.db").string();
        // The lambda reads now_ at every call, so a test can move the time of a running server by
        // changing the member. It holds a pointer to the fixture, so a server made from this
        // config must not outlive it.
        config_.clock = [this] { return now_; };
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // What the disk sees of a request: the write-ahead log only grows when a commit writes.
    std::uintmax_t LogBytes() const {
        // The overload with an error code does not throw when the log does not exist yet. A
        // missing log counts as 0 bytes, which is also what an empty one holds.
        std::error_code error;
        const auto size = std::filesystem::file_size(folder_ / "server.db-wal", error);
        return error ? 0 : size;
    }

    // Apart from the coins and the time, the values are fixed. Two calls with the same coins in
    // the same second therefore send identical values, which is what the test of a repeated upload
    // relies on.
    localserver::Reply Upload(localserver::LocalServer& server, const Session& session, int coins) {
        StatsUploadSnapshot s;
        s.userID = session.userId;
        s.coins = coins;
        s.todaysBassCount = 2;
        s.todaysOunces = 70;
        return Post(server, Target(PlayerStatsLayout()),
                    SignedForm(PlayerStatsLayout(), StatsUploadValues(s, now_), session.key));
    }

    std::filesystem::path folder_;
    localserver::LocalServerConfig config_;
    std::int64_t now_ = kNow;
};

TEST_F(LocalServerWrites, WhatChangesNothingWritesNothing) {
    localserver::LocalServer server(config_);
    ASSERT_TRUE(server.Ready());
    // The session, login and upload here are the first writes for this player. They have to come
    // before the cases, because each case repeats one of them or asks for the settings, and a
    // first request would have something to store.
    const Session session = OpenSession(server, "0000");
    ASSERT_FALSE(session.key.empty());
    ASSERT_EQ(Post(server, Target(PlayerLoginLayout()),
                   SignedForm(PlayerLoginLayout(), {session.userId, "Reeler"}, session.key))
                  .httpStatus,
              200);
    ASSERT_EQ(Upload(server, session, 300).httpStatus, 200);

    auto& db = server.Players().Database();
    // The cases share one server and one player and run in this order, all at the same second.
    // Each one checks its own reply, so a request that was refused cannot pass as one that wrote
    // nothing.
    const struct {
        const char* what;
        std::function<void()> request;
    } cases[] = {
        {"a returning player's status",
         [&] {
             const Session again = OpenSession(server, session.userId);
             EXPECT_EQ(again.userId, session.userId);
             EXPECT_EQ(again.key, session.key) << "the player keeps their key";
         }},
        {"the same upload again", [&] { EXPECT_EQ(Upload(server, session, 300).httpStatus, 200); }},
        {"a login in the same second",
         [&] {
             EXPECT_EQ(
                 Post(server, Target(PlayerLoginLayout()),
                      SignedForm(PlayerLoginLayout(), {session.userId, "Reeler"}, session.key))
                     .httpStatus,
                 200);
         }},
        {"the game settings in the same second",
         [&] {
             EXPECT_EQ(
                 Post(server, Target(GameSettingsLayout()),
                      SignedForm(GameSettingsLayout(), SettingsValues(session.userId), session.key))
                     .httpStatus,
                 200);
         }},
    };
    // Two measures must stand still around each request: the database's count of changes and the
    // size of the log. The second also notices a commit that adds to the log without raising the
    // first.
    for (const auto& c : cases) {
        const auto changes = db.TotalChanges();
        const auto bytes = LogBytes();
        c.request();
        EXPECT_EQ(db.TotalChanges(), changes) << c.what;
        EXPECT_EQ(LogBytes(), bytes) << c.what;
    }

    // What does change is written: a new upload, and a later visit.
    const auto changes = db.TotalChanges();
    // The coins go from 300 to 400, so this upload differs from the stored one. Without this step,
    // a server that never wrote anything after the first upload would pass the cases above.
    ASSERT_EQ(Upload(server, session, 400).httpStatus, 200);
    EXPECT_GT(db.TotalChanges(), changes);
    // The clock moves to 1700000060. A status at the new time still changes nothing, while the
    // settings request after it must move the player's last visit to that second.
    now_ += 60;
    const auto visited = db.TotalChanges();
    OpenSession(server, session.userId);
    EXPECT_EQ(db.TotalChanges(), visited) << "a status is no visit";
    Post(server, Target(GameSettingsLayout()),
         SignedForm(GameSettingsLayout(), SettingsValues(session.userId), session.key));
    EXPECT_EQ(server.Players().LatestSeen(), now_);
}

// Three servers open the same file one after another. The first creates the key, the second must
// find it again and then spoils it, and the third must cope with the spoiled one.
TEST_F(LocalServerWrites, AKeyIsKeptAcrossARestartAndABrokenOneIsReplaced) {
    Session session;
    {
        localserver::LocalServer first(config_);
        session = OpenSession(first, "0000");
    }
    {
        localserver::LocalServer second(config_);
        const Session again = OpenSession(second, session.userId);
        EXPECT_EQ(again.key, session.key);
        // Overwrites both stored key parts with text that cannot be decoded. The scope then closes
        // this server, so the third one has to read the broken parts from the file and cannot use
        // a key still held in memory.
        ASSERT_TRUE(second.Players().StoreKeyParts(session.userId, {"not base64", "either"}));
    }
    localserver::LocalServer third(config_);
    const Session fresh = OpenSession(third, session.userId);
    EXPECT_EQ(fresh.userId, session.userId);
    // An empty key would also differ from the old one, so it has to be ruled out before the
    // comparison on the next line means anything.
    ASSERT_FALSE(fresh.key.empty());
    EXPECT_NE(fresh.key, session.key);
    // A new key in the reply is not enough. The server must also accept a form signed with it,
    // which shows that it replaced the key on its own side as well.
    EXPECT_EQ(Post(third, Target(GameSettingsLayout()),
                   SignedForm(GameSettingsLayout(), SettingsValues(fresh.userId), fresh.key))
                  .httpStatus,
              200);
}

}  // namespace
