// The game's server component against the local server on a loopback port, through libcurl.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "engine/curl_http_client.h"
#include "engine/memory_settings_store.h"
#include "engine/world.h"
#include "localserver/game_settings_fields.h"
#include "localserver/local_server.h"
#include "server/protocol/protocol_tables.h"
#include "server/server_script.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;
// Retries up to the count that each call passes as the last argument of ServerQueueRequest.
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

// Gives each test its own local server, world and settings, with the component's requests crossing
// a real loopback socket. Tests queue a request, pass its ticket to Await, then read the reply
// from the component's message fields.
class ServerProtocolTest : public ::testing::Test {
  protected:
    // The local server starts first because its address is needed for the override below. A fatal
    // failure here makes gtest skip the test body. The shared state is reset because it would
    // otherwise carry over from an earlier test in the same process.
    void SetUp() override {
        const auto port = local.Start(0);
        ASSERT_TRUE(port.has_value()) << local.Problem();
        ServerScript::ResetSharedState();
        world.SetHttpClient(&http);
        world.SetSettingsStore(&settings);
        server = world.CreateObject("ServerObject")->AddComponent<ServerScript>();
        // The lambda reads the fixture's facts at each call, so a test that changes facts.userID
        // changes what later requests see.
        server->SetClientFactsSource([this] { return facts; });
        // As the game manager leaves it when it wakes, pointed at the local server.
        server->AppendSigningSalt();
        server->pollInterval = 0.0f;
        // Frames here run far ahead of the clock on the wall; libcurl's own timeout bounds a post.
        server->postTimeout = 1e6f;
        server->SetBaseAddressOverride(local.BaseAddress());
        server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    }

    // Frames of game time until the ticket is no longer pending; the loopback server answers
    // on its own thread in the meantime. Bounded, so a lost reply fails the test.
    TicketStatus Await(std::int32_t ticket) {
        // 20000 frames of 0.05 s make 1000 s of game time, far below the 1e6 post timeout, while
        // the sleeps alone give the server at least 4 s of real time.
        for (int frame = 0; frame < 20000 && server->ServerIsTicketPending(ticket); ++frame) {
            world.Step(0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // If the frames ran out, the ticket is still pending here, so a caller expecting READY or
        // FAILED fails.
        return server->ServerGetTicketStatus(ticket);
    }

    localserver::LocalServer local;
    engine::World world;
    engine::CurlHttpClient http;
    engine::MemorySettingsStore settings;
    engine::Handle<ServerScript> server;
    ClientFacts facts{"0000", "device-ad-id", AdvertisingIdType::ADVERTISING_ID_ANDROID_ID,
                      MarketplaceType::MARKETPLACE_UNKNOWN, 0};
};

// The status request has to come first: its reply brings the assigned user id and leaves the
// component with the session key for the requests that follow.
TEST_F(ServerProtocolTest, StatusThenGameSettings) {
    const auto status = server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 3);
    ASSERT_EQ(Await(status), TICKET_STATUS_READY);
    const auto& reply = server->messageServerStatus;
    EXPECT_EQ(reply.serverStatus, static_cast<std::int32_t>(ServerStatus::SERVER_STATUS_SERVER_UP));
    EXPECT_GT(reply.serverTime, 0);
    EXPECT_FALSE(reply.assignedUserID.empty());
    EXPECT_NE(reply.assignedUserID, "0000");
    EXPECT_TRUE(server->HasSessionKey());

    facts.userID = reply.assignedUserID;  // the start-up step adopts the id
    for (const auto id :
         {FISHING_MESSAGE_ID_GET_GAME_SETTINGS, FISHING_MESSAGE_ID_GET_GAME_SETTINGS_RETRY}) {
        // Cleared on each pass, so the second id cannot pass on values left by the first.
        server->messageGameSettings = GameSettingsReply{};
        const auto ticket = server->ServerQueueRequest(id, kRetry, 5);
        ASSERT_EQ(Await(ticket), TICKET_STATUS_READY);
        EXPECT_EQ(server->messageGameSettings.castRefillSeconds,
                  std::stoi(localserver::GameSettingsFields()[2]));
    }
    SessionRecord session;
    // The getters below check the values after the session has taken them over from the raw reply.
    session.ApplyGameSettings(server->messageGameSettings, 0);
    EXPECT_EQ(session.GetContestLength(), 86400);
    EXPECT_EQ(session.GetBattleEntryOrbs(), 3);
    EXPECT_FALSE(server->requestInFlight);
}

TEST_F(ServerProtocolTest, ForgedSignaturesAreRefused) {
    // A hand-made post whose signature is not the hash of its values.
    const auto names = protocol::BuildFormFieldNames();
    std::vector<engine::FormField> form;
    const char* values[] = {"0000", "0", "72", "0", "0", "x", "0", "99", "0", "0"};
    // Values pair with the layout's fields by position, and each field's nameIndex picks its form
    // name. A field added to the layout needs a value at the same place in the array.
    for (std::size_t i = 0; i < protocol::ServerStatusLayout().fields.size(); ++i) {
        form.push_back({names[protocol::ServerStatusLayout().fields[i].nameIndex], values[i]});
    }
    form.push_back({names[protocol::field::kSignature], std::string(40, '0')});
    const auto post =
        http.PostForm(local.BaseAddress() + server->PathFor(protocol::path::kServerStatus), form);
    // This post bypasses ServerScript and the world's frames, so the loop must poll the client
    // itself.
    for (int i = 0; i < 20000 && !post->Done(); ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(post->Done());
    EXPECT_NE(post->Error().find("403"), std::string::npos) << post->Error();

    // The game's own request signed with a key the server never issued.
    server->SetSessionKey("forged-key-00000");
    // With a retry count of 0, the first refusal settles the ticket as failed.
    const auto ticket = server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS, kRetry, 0);
    EXPECT_EQ(Await(ticket), TICKET_STATUS_FAILED);
    // The field still holds its default, so the refused request filled in no settings.
    EXPECT_EQ(server->messageGameSettings.castRefillSeconds, 0);
}

TEST_F(ServerProtocolTest, TheLeaderboardsListWhatTheUploadsEntered) {
    const auto status = server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 3);
    ASSERT_EQ(Await(status), TICKET_STATUS_READY);
    // The uploads take the player from these statics, so they are cleared and then given a profile
    // carrying the id the server just assigned.
    GameManagerScript::ResetStatics();
    auto profile = std::make_shared<PlayerProfile>();
    profile->userID = server->messageServerStatus.assignedUserID;
    profile->nickname = "Loopback Larry";
    profile->bracketID = 2;
    profile->todaysBassCount = 3;
    profile->todaysOunces = 321;
    GameManagerScript::profile = profile;
    GameManagerScript::session = std::make_shared<SessionRecord>();
    // Each request is awaited before the next is queued, so the login is complete before the
    // statistics go up.
    for (const auto id :
         {FISHING_MESSAGE_ID_SEND_PLAYER_LOGIN, FISHING_MESSAGE_ID_SEND_PLAYER_STATS}) {
        ASSERT_EQ(Await(server->ServerQueueRequest(id, kRetry, 2)), TICKET_STATUS_READY);
    }

    // As the leaderboards ask: no retries.
    constexpr auto kNoRetry = TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY;
    // All three leaderboard replies land in this one message, each in its own fields, so it can be
    // checked once after the last of them.
    const auto& board = server->messageContestTopPlayers;
    for (const auto id :
         {FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS, FISHING_MESSAGE_ID_GET_MONTHLY_TOP_PLAYERS,
          FISHING_MESSAGE_ID_GET_ALL_TIME_TOP_PLAYERS}) {
        ASSERT_EQ(Await(server->ServerQueueRequest(id, kNoRetry, 0)), TICKET_STATUS_READY)
            << static_cast<int>(id);
    }
    EXPECT_EQ(board.entrantCount, 1);
    EXPECT_EQ(board.playerRank, 1);
    ASSERT_EQ(board.tournamentRows.size(), 1u);
    EXPECT_EQ(board.tournamentRows[0].name, "Loopback Larry");
    EXPECT_EQ(board.tournamentRows[0].ounces, 321);
    EXPECT_EQ(board.monthlyRank, 1);
    // The single upload of 321 ounces counts towards the contest, the month and all time alike.
    EXPECT_EQ(board.monthlyOunces, 321);
    EXPECT_EQ(board.allTimeRank, 1);
    ASSERT_EQ(board.allTimeRows.size(), 1u);
    EXPECT_EQ(board.allTimeRows[0].ounces, 321);
    EXPECT_EQ(server->consecutiveFailures, 0);
    // The statics outlive the fixture, so the profile and session are dropped before another test
    // runs.
    GameManagerScript::ResetStatics();
}

}  // namespace
