// The local server with many players at once: every request answered, each player's progress
// kept apart, idle connections in the way of nobody; and uploads that would break a login refused.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "local_server_test_support.h"
#include "server/player_login_fill.h"
#include "server/player_stats_request.h"
#include "server/protocol/player_fields.h"

namespace {

using namespace test_support;
namespace ps = protocol::player_stats;

httplib::Params AsParams(const Form& form) {
    return {form.begin(), form.end()};
}

// One player's round over HTTP: a session, a login, `uploads` statistics uploads of growing
// coins; answers the coins of the player's login afterwards, or -1 when any request failed.
std::int64_t PlayOverHttp(int port, int player, int uploads) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(false);
    const auto status =
        client.Post(Target(protocol::ServerStatusLayout()),
                    AsParams(SignedForm(protocol::ServerStatusLayout(), StatusValues("0000"),
                                        protocol::RevealFullSigningSalt(nullptr))));
    if (!status || status->status != 200) return -1;
    namespace ss = protocol::server_status;
    const auto fields = protocol::SplitReply(status->body);
    if (fields.size() != static_cast<std::size_t>(ss::kFieldCount)) return -1;
    const auto key = protocol::SessionKeyFromEncryptedParts(
        fields[ss::kKeyPart1], fields[ss::kKeyPart2], protocol::RevealReplyKey(nullptr),
        protocol::RevealSessionKeyMiddle(nullptr));
    if (!key) return -1;
    const std::string userId = fields[ss::kAssignedUserId];
    const auto login = [&]() -> std::optional<PlayerDataReply> {
        const auto r =
            client.Post(Target(protocol::PlayerLoginLayout()),
                        AsParams(SignedForm(protocol::PlayerLoginLayout(),
                                            {userId, "Angler" + std::to_string(player)}, *key)));
        if (!r || r->status != 200) return std::nullopt;
        PlayerDataReply reply;
        if (FillPlayerLoginReply(protocol::SplitReply(r->body), reply) != 0) return std::nullopt;
        return reply;
    };
    if (!login()) return -1;
    for (int u = 1; u <= uploads; ++u) {
        StatsUploadSnapshot s;
        s.userID = userId;
        s.coins = player * 1000 + u;
        const auto r = client.Post(
            Target(protocol::PlayerStatsLayout()),
            AsParams(SignedForm(protocol::PlayerStatsLayout(), StatsUploadValues(s, 0), *key)));
        if (!r || r->status != 200 || protocol::SplitReply(r->body).front() != "0") return -1;
    }
    const auto after = login();
    return after ? after->coins : -1;
}

class LocalServerLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("brindlecove-load-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        config.databasePath = (folder / "server.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    localserver::LocalServerConfig config;
};

TEST_F(LocalServerLoad, ManyPlayersAtOnceAreAllAnsweredAndKeepTheirOwnProgress) {
    localserver::LocalServer server(config);
    const auto port = server.Start(0);
    ASSERT_TRUE(port);
    constexpr int kPlayers = 64;
    constexpr int kUploads = 3;
    std::vector<std::int64_t> coins(kPlayers, -2);
    std::vector<std::thread> players;
    for (int p = 0; p < kPlayers; ++p) {
        players.emplace_back([&, p] { coins[p] = PlayOverHttp(*port, p, kUploads); });
    }
    for (auto& t : players) t.join();
    for (int p = 0; p < kPlayers; ++p) {
        EXPECT_EQ(coins[p], p * 1000 + kUploads) << "player " << p;
    }
}

TEST_F(LocalServerLoad, IdleConnectionsDoNotHoldOthersUp) {
    localserver::LocalServer server(config);
    const auto port = server.Start(0);
    ASSERT_TRUE(port);
    // Connections that send half a request and then say nothing more.
    std::vector<int> idle;
    for (int i = 0; i < 6; ++i) {
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(*port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const char partial[] = "POST /x HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ASSERT_GT(::send(sock, partial, sizeof partial - 1, 0), 0);
        idle.push_back(sock);
    }
    EXPECT_EQ(PlayOverHttp(*port, 7, 1), 7001) << "answered while the idle ones still hang on";
    for (const int sock : idle) ::close(sock);
}

// Requests that arrive together are answered together, each undone alone when refused: a
// handler that writes and then refuses (or fails outright) takes none of the others' writes
// with it, and the server goes on answering.
TEST_F(LocalServerLoad, RequestsAnsweredTogetherKeepEachOthersWrites) {
    localserver::LocalServer server(config);
    ASSERT_TRUE(server.Ready());
    server.AddHandler(protocol::ServerStatusLayout(),
                      [](const localserver::HandlerContext& context) -> localserver::Reply {
                          const std::string& userId = context.values[0];
                          if (!context.server.Players().Touch(userId, context.now)) {
                              return localserver::Refused(localserver::kRefusedStorage, "storage");
                          }
                          if (userId.starts_with("refused")) {
                              return localserver::Refused(localserver::kRefusedMalformed, "no");
                          }
                          if (userId.starts_with("failing")) throw std::runtime_error("fault");
                          return {200, "0"};
                      });
    const std::string salt = protocol::RevealFullSigningSalt(nullptr);
    const std::string target = Target(protocol::ServerStatusLayout());
    constexpr int kEach = 24;
    const char* kinds[] = {"kept", "refused", "failing"};
    std::atomic<int> ready{0};
    std::vector<int> statuses(3 * kEach, 0);
    std::vector<std::thread> threads;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < kEach; ++i) {
            threads.emplace_back([&, k, i] {
                const std::string userId = kinds[k] + std::to_string(i);
                const Form form =
                    SignedForm(protocol::ServerStatusLayout(), StatusValues(userId), salt);
                ++ready;
                while (ready < 3 * kEach) std::this_thread::yield();
                statuses[k * kEach + i] = Post(server, target, form).httpStatus;
            });
        }
    }
    for (auto& t : threads) t.join();
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < kEach; ++i) {
            const std::string userId = kinds[k] + std::to_string(i);
            EXPECT_EQ(statuses[k * kEach + i], k == 0   ? 200
                                               : k == 1 ? localserver::kRefusedMalformed
                                                        : localserver::kRefusedStorage)
                << userId;
            EXPECT_EQ(server.Players().Exists(userId), k == 0) << userId;
        }
    }
    EXPECT_EQ(Post(server, target,
                   SignedForm(protocol::ServerStatusLayout(), StatusValues("kept-after"), salt))
                  .httpStatus,
              200)
        << "a failed request leaves no transaction open";
}

TEST_F(LocalServerLoad, TheDatabaseRunsInWriteAheadMode) {
    { localserver::LocalServer server(config); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(config.databasePath.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// ---- Values that would break the player's own next login ----

TEST(LocalServerStatsRange, AnUploadWithAValueOutsideItsTypeIsRefusedAndNothingStored) {
    constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* what;
        int position;
        std::string value;
        bool accepted;
    } cases[] = {
        {"coins at the 32-bit top", ps::kCoins, std::to_string(kMax32), true},
        {"coins past it", ps::kCoins, std::to_string(std::int64_t{kMax32} + 1), false},
        {"orbs below the 32-bit bottom", ps::kOrbs, "-2147483649", false},
        {"a level past 32 bits", ps::kCurLevel, "4294967296", false},
        {"a flag of 2", ps::kUpdateGift, "2", false},
        {"a tutorial flag of -1", ps::kWelcomeTutorialShown, "-1", false},
        {"infinite hearts of 1", ps::kInfiniteHearts, "1", true},
        {"casts are 64-bit", ps::kCastsRemaining, "4294967296", true},
        {"a contest id is 64-bit", ps::kCurrentContestId, "9000000000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        localserver::LocalServer server;
        const Session session = OpenSession(server, "0000");
        ASSERT_EQ(
            Post(server, Target(protocol::PlayerLoginLayout()),
                 SignedForm(protocol::PlayerLoginLayout(), {session.userId, "Ann"}, session.key))
                .httpStatus,
            200);
        StatsUploadSnapshot s;
        s.userID = session.userId;
        s.coins = 77;
        auto values = StatsUploadValues(s, 0);
        values[static_cast<std::size_t>(c.position)] = c.value;
        const auto reply = Post(server, Target(protocol::PlayerStatsLayout()),
                                SignedForm(protocol::PlayerStatsLayout(), values, session.key));
        const auto fields = protocol::SplitReply(reply.body);
        ASSERT_FALSE(fields.empty());
        EXPECT_EQ(fields[0] == "0", c.accepted) << reply.body;

        // The next login reads whole either way; a refused upload left the row as it was.
        const auto login =
            Post(server, Target(protocol::PlayerLoginLayout()),
                 SignedForm(protocol::PlayerLoginLayout(), {session.userId, "Ann"}, session.key));
        PlayerDataReply record;
        ASSERT_EQ(FillPlayerLoginReply(protocol::SplitReply(login.body), record), 0);
        const std::int64_t coins =
            !c.accepted ? 0 : (c.position == ps::kCoins ? std::stoll(c.value) : 77);
        EXPECT_EQ(record.coins, coins) << "a refused upload stores nothing";
    }
}

}  // namespace
