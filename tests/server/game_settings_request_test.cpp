/*
 * Sends the game settings request through the server against faked HTTP and checks what each reply
 * does to the ticket and to the stored record. Replies are queued first, then the request, and
 * time is run forward until the attempts are made. A wrong field count leaves the record alone,
 * while a refused status overwrites it, and both are tried again.
 */
#include <gtest/gtest.h>

#include "engine/fake_http_client.h"
#include "server/protocol/reply_layouts.h"
#include "server/server_script.h"
#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
using enum TicketStatus;
namespace gs = protocol::game_settings;

// Fields are joined by tabs, and position p carries 100 + p, so the refill time at position 2
// reads 102.
std::string SettingsReply(int fieldCount, int statusCode = 0) {
    std::string text = std::to_string(statusCode);
    for (int p = 1; p < fieldCount; ++p) text += "\t" + std::to_string(100 + p);
    return text;
}

class GameSettingsRequestTest : public ::testing::Test {
  protected:
    void SetUp() override { server.messageGameSettings.castRefillSeconds = 77; }
    std::int32_t Queue(int retries) {
        return server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS,
                                         TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES, retries);
    }
    // Must stay above the two references, which are bound to its parts.
    test_support::ServerWorld w;
    engine::FakeHttpClient& http = w.http;
    ServerScript& server = *w.server;
};

TEST_F(GameSettingsRequestTest, WrongFieldCountsWriteNothingAndAreRetried) {
    // One field fewer and one more than the 60 expected. One retry allows two posts, which uses up
    // both replies.
    http.QueueReply(FakeHttpReply::Ok(SettingsReply(59)));
    http.QueueReply(FakeHttpReply::Ok(SettingsReply(61)));
    const auto id = Queue(1);
    w.RunFor(12.0);
    EXPECT_EQ(http.Posts().size(), 2u);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_EQ(server.messageGameSettings.castRefillSeconds, 77);
    EXPECT_EQ(server.messageGameSettings.minutesBetweenAds, 0);
}

TEST_F(GameSettingsRequestTest, RefusedSettingsOverwriteTheRecordAndAreRetried) {
    http.QueueReply(FakeHttpReply::Ok(SettingsReply(gs::kFieldCount, 2)));
    http.QueueReply(FakeHttpReply::Ok(SettingsReply(gs::kFieldCount, 0)));
    const auto id = Queue(1);
    w.RunFor(1.0);
    EXPECT_EQ(server.messageGameSettings.statusCode, 2);
    EXPECT_EQ(server.messageGameSettings.castRefillSeconds, 102);
    // Between attempts the ticket reads as sent, neither failed nor ready.
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_SENT);
    w.RunFor(6.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_READY);
    EXPECT_EQ(server.messageGameSettings.minutesBetweenAds, 2);
}

TEST_F(GameSettingsRequestTest, DoesNotWaitForTheTables) {
    server.tablesReady = false;
    http.QueueReply(FakeHttpReply::Ok(SettingsReply(gs::kFieldCount)));
    const auto id = Queue(0);
    w.RunFor(1.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_READY);
}

}  // namespace
