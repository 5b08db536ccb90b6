/*
 * Drives a LocalServer inside the test process by handing signed forms to its Handle method, then
 * checks the HTTP status and the fields of each reply. A server-status request comes first in a
 * session: it is signed with the salt, and its reply carries a user id and the parts of a session
 * key. Later requests, such as the one for game settings, are signed with that key, so a test has
 * to open a session before it can expect a 200 for them. The last tests swap the default setup for
 * a database file or for storage and secrets that fail, to check restarts and refusal to start.
 */
#include "localserver/local_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/memory_settings_store.h"
#include "local_server_test_support.h"
#include "localserver/game_settings_fields.h"
#include "server/game_settings_fill.h"

namespace {

using namespace test_support;
using protocol::GameSettingsLayout;
using protocol::ServerStatusLayout;
namespace ss = protocol::server_status;

// Holds the server's time at one value, so a reply that carries the time can be compared with
// exact text such as 1700000000.
localserver::LocalServerConfig FixedClock() {
    localserver::LocalServerConfig config;
    config.clock = [] { return std::int64_t{1700000000}; };
    return config;
}

// A status request is signed with this salt because the player has no session key at that point.
// Settings requests use the session key instead, and a settings form signed with the salt is
// refused.
std::string Salt() {
    return protocol::RevealFullSigningSalt(nullptr);
}

// The id 0000 belongs to no known player, so the server answers with a fresh one of 32 characters.
// Sending that id back in a second status must return the same id, which shows it was stored and
// not just handed out.
TEST(LocalServer, StatusGivesANewPlayerAnIdAndAKey) {
    localserver::LocalServer server(FixedClock());
    const auto reply = Post(server, Target(ServerStatusLayout()),
                            SignedForm(ServerStatusLayout(), StatusValues("0000"), Salt()));
    EXPECT_EQ(reply.httpStatus, 200);
    const auto fields = protocol::SplitReply(reply.body);
    // This stops the test when the count is wrong, since the lines below index the fields by
    // position and would read past the end of a shorter reply.
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(ss::kFieldCount));
    EXPECT_EQ(fields[ss::kStatusCode], "0");
    EXPECT_EQ(fields[ss::kServerTime], "1700000000");
    EXPECT_EQ(fields[ss::kServerStatus], "0");
    EXPECT_NE(fields[ss::kAssignedUserId], "0000");
    EXPECT_EQ(fields[ss::kAssignedUserId].size(), 32u);
    EXPECT_TRUE(server.Players().Exists(fields[ss::kAssignedUserId]));

    const auto session = OpenSession(server, fields[ss::kAssignedUserId]);
    EXPECT_EQ(session.userId, fields[ss::kAssignedUserId]) << "a known player keeps their id";
    EXPECT_EQ(session.key.size(), protocol::kSessionKeyLength);
    // The key on the left is the server's own, the one on the right was rebuilt from the two
    // encrypted parts in the reply. Both sides must agree, or the next signed request would fail.
    EXPECT_EQ(server.Keys().KeyOf(session.userId), session.key);
}

TEST(LocalServer, EveryServerTypePrefixIsServed) {
    localserver::LocalServer server;
    for (int type = 0; type < protocol::kNumServerTypes; ++type) {
        // The form is the same for each type and the type changes just the prefix of the target,
        // so a failure here points at the routing. The type is printed with the failure.
        const auto reply = Post(server, Target(ServerStatusLayout(), type),
                                SignedForm(ServerStatusLayout(), StatusValues(""), Salt()));
        EXPECT_EQ(reply.httpStatus, 200) << type;
    }
}

// The helpers send minor version 72 by default. With 71 the reply ends after three fields: status
// 0, the time and server status 2. No id or key parts follow, so such a game gets no session.
TEST(LocalServer, OlderGameIsToldToUpdate) {
    localserver::LocalServer server(FixedClock());
    const auto reply = Post(server, Target(ServerStatusLayout()),
                            SignedForm(ServerStatusLayout(), StatusValues("", "71"), Salt()));
    EXPECT_EQ(protocol::SplitReply(reply.body), (std::vector<std::string>{"0", "1700000000", "2"}));
}

TEST(LocalServer, SettingsReplyIsWhatTheGameReads) {
    localserver::LocalServer server;
    const auto session = OpenSession(server, "");
    const auto reply =
        Post(server, Target(GameSettingsLayout()),
             SignedForm(GameSettingsLayout(), SettingsValues(session.userId), session.key));
    ASSERT_EQ(reply.httpStatus, 200);
    const auto fields = protocol::SplitReply(reply.body);
    // The reply must match the server's own list field by field. Reading it into the reply struct
    // afterwards checks a second thing: that the reader accepts the list and puts the values in
    // the right members.
    EXPECT_EQ(fields, localserver::GameSettingsFields());
    GameSettingsReply settings;
    ASSERT_EQ(FillGameSettingsReply(fields, settings), 0);
    EXPECT_EQ(settings.serverMessageText, " ") << "no server message";
    EXPECT_EQ(settings.battleEntryOrbs, 3);
    EXPECT_EQ(settings.gearPriceLevel5, 150);
    EXPECT_FLOAT_EQ(settings.talentUpgradeScale, 0.5f);
}

// Each case spoils one thing in an otherwise good request, so the expected status names the check
// that must catch it. The same number has to appear as the HTTP status and as the first field of
// the body.
TEST(LocalServer, RefusesWhatItCannotTrust) {
    localserver::LocalServer server;
    const auto session = OpenSession(server, "");
    const auto settingsForm =
        SignedForm(GameSettingsLayout(), SettingsValues(session.userId), session.key);
    const auto names = protocol::BuildFormFieldNames();
    auto forged = settingsForm;
    // The signature in the form was made over the older value of this field, so it no longer
    // matches the form it travels with.
    forged[names[protocol::field::kRetry]] = "1";  // changed after signing
    auto unsigned_ = settingsForm;
    unsigned_.erase(names[protocol::field::kSignature]);
    // The bad value x is in place before signing and the right session key is used, so the
    // signature matches. The refusal therefore has to come from reading the field, and is
    // kRefusedMalformed instead of kRefusedSignature.
    auto notANumber =
        SignedForm(GameSettingsLayout(), {session.userId, "0", "72", "0", "x"}, session.key);

    const struct {
        const char* what;
        std::string target;
        Form form;
        int status;
    } cases[] = {
        {"changed value", Target(GameSettingsLayout()), forged, localserver::kRefusedSignature},
        {"signed with the salt", Target(GameSettingsLayout()),
         SignedForm(GameSettingsLayout(), SettingsValues(session.userId), Salt()),
         localserver::kRefusedSignature},
        {"no session yet", Target(GameSettingsLayout()),
         SignedForm(GameSettingsLayout(), SettingsValues("stranger"), session.key),
         localserver::kRefusedSignature},
        {"status with a wrong salt", Target(ServerStatusLayout()),
         SignedForm(ServerStatusLayout(), StatusValues(""), "guess"),
         localserver::kRefusedSignature},
        {"no signature", Target(GameSettingsLayout()), unsigned_, localserver::kRefusedMalformed},
        {"plain field not a number", Target(GameSettingsLayout()), notANumber,
         localserver::kRefusedMalformed},
        {"unknown path", "/live/bc/v0.72/x07", settingsForm, localserver::kRefusedUnknown},
        {"no prefix", "/" + protocol::BuildRequestPaths()[protocol::path::kGameSettings],
         settingsForm, localserver::kRefusedUnknown},
    };
    for (const auto& c : cases) {
        const auto reply = Post(server, c.target, c.form);
        EXPECT_EQ(reply.httpStatus, c.status) << c.what;
        const auto fields = protocol::SplitReply(reply.body);
        // An empty reply would make the read of field 0 on the next line run past the end.
        ASSERT_FALSE(fields.empty()) << c.what;
        EXPECT_EQ(fields[0], std::to_string(c.status)) << c.what;
    }
}

TEST(LocalServer, AReturningPlayerKeepsTheirKey) {
    localserver::LocalServer server;
    // An empty user id also counts as a new player, so this call and the last one in the test
    // create two different players, while the one between them returns to the first.
    const auto first = OpenSession(server, "");
    const auto second = OpenSession(server, first.userId);
    ASSERT_EQ(second.userId, first.userId);
    EXPECT_EQ(second.key, first.key);
    // A request signed before the second status, still on its way, is answered.
    const auto earlier =
        Post(server, Target(GameSettingsLayout()),
             SignedForm(GameSettingsLayout(), SettingsValues(first.userId), first.key));
    EXPECT_EQ(earlier.httpStatus, 200);
    const auto other = OpenSession(server, "");
    EXPECT_NE(other.key, first.key) << "each player has a key of their own";
}

// Gives a test a database file that can outlive a server object. The process id in the name keeps
// test programs running at the same time from sharing a file, and the file is removed both before
// and after, so a run that was cut short leaves nothing for the next one to read.
class LocalServerFile : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("brindlecove-server-test-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(path_);
    }
    void TearDown() override { std::filesystem::remove(path_); }
    localserver::LocalServerConfig Config() const {
        localserver::LocalServerConfig config;
        config.databasePath = path_.string();
        return config;
    }
    std::filesystem::path path_;
};

TEST_F(LocalServerFile, SessionsOutliveARestartAndNoKeyIsStoredInClear) {
    Session session;
    {
        // The inner scope destroys the first server before the second opens the same file. The
        // session is declared outside it because its key must still be accepted afterwards.
        localserver::LocalServer first(Config());
        session = OpenSession(first, "");
    }
    localserver::LocalServer second(Config());
    const auto reply =
        Post(second, Target(GameSettingsLayout()),
             SignedForm(GameSettingsLayout(), SettingsValues(session.userId), session.key));
    EXPECT_EQ(reply.httpStatus, 200);

    std::ifstream file(path_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // Finding the user id proves that the player's data really is in the bytes just read. Without
    // this check, the search for the key would also pass on an empty or unreadable file.
    ASSERT_NE(bytes.find(session.userId), std::string::npos);
    EXPECT_EQ(bytes.find(session.key), std::string::npos);
}

TEST(LocalServer, StorageOrSecretsThatCannotServeStopTheStart) {
    localserver::LocalServerConfig noStorage;
    noStorage.databasePath = "/nonexistent-folder/players.db";
    engine::MemorySettingsStore shortKey;
    shortKey.SetString(protocol::kReplyKeySetting, "too short");
    localserver::LocalServerConfig badKey;
    // The config holds a pointer to the store, and the copies made for the loop below hold the
    // same pointer, so shortKey has to live until the loop ends.
    badKey.settings = &shortKey;
    for (const auto& config : {noStorage, badKey}) {
        localserver::LocalServer server(config);
        EXPECT_FALSE(server.Ready());
        // The text of the problem must not repeat the rejected secret, since such a message may
        // end up on a screen or in a log.
        EXPECT_EQ(server.Problem().find("too short"), std::string::npos);
        EXPECT_FALSE(server.Start(0).has_value());
    }
}

}  // namespace
