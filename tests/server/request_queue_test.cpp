#include <gtest/gtest.h>

#include "engine/fake_http_client.h"
#include "server/server_script.h"
#include "server_world.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;
constexpr auto kNoRetry = TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY;

class RequestQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        http.SetResponder([](const std::string&, const std::vector<engine::FormField>&) {
            return engine::FakeHttpReply::Ok("0\t1\t0");
        });
    }
    test_support::ServerWorld w;
    engine::FakeHttpClient& http = w.http;
    ServerScript& server = *w.server;
};

TEST_F(RequestQueueTest, TicketIdsCountFromOneAlsoForIdsWithoutASequence) {
    const FishingMessageId ids[] = {FISHING_MESSAGE_ID_GET_TEAM_INFO,
                                    FISHING_MESSAGE_ID_GET_SERVER_STATUS,
                                    FISHING_MESSAGE_ID_SEND_TEAM_CREATE_OR_JOIN,
                                    static_cast<FishingMessageId>(99),
                                    static_cast<FishingMessageId>(-5),
                                    FISHING_MESSAGE_ID_GET_GAME_SETTINGS};
    for (std::int32_t expected = 1; const auto id : ids) {
        EXPECT_EQ(server.ServerQueueRequest(id, kNoRetry, 0), expected++);
    }
    EXPECT_EQ(server.ServerGetTicketStatus(1), TICKET_STATUS_INVALID_TICKET);
    EXPECT_EQ(server.ServerGetTicketStatus(2), TICKET_STATUS_IN_QUEUE);
    EXPECT_EQ(server.ServerGetTicketStatus(4), TICKET_STATUS_INVALID_TICKET);
}

TEST_F(RequestQueueTest, UnknownTicketsReadInvalid) {
    server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kNoRetry, 0);
    for (const std::int32_t id : {-1, 0, 2, 1000}) {
        EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_INVALID_TICKET) << id;
        EXPECT_FALSE(server.ServerIsTicketPending(id)) << id;
    }
    EXPECT_TRUE(server.ServerIsTicketPending(1));
}

TEST_F(RequestQueueTest, IdsThatSendNothing) {
    int calls = 0;
    const auto count = [&calls](RequestTicket&) { ++calls; };
    const auto connectError = server.ServerQueueRequest(
        FISHING_MESSAGE_ID_SEND_SERVER_CONNECT_ERROR_MESSAGE, kNoRetry, 0, count);
    const auto fishingData =
        server.ServerQueueRequest(FISHING_MESSAGE_ID_SEND_FISHING_DATA, kNoRetry, 0, count);
    w.RunFor(20.0);
    EXPECT_TRUE(http.Posts().empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.ServerGetTicketStatus(connectError), TICKET_STATUS_INVALID_TICKET);
    EXPECT_EQ(server.ServerGetTicketStatus(fishingData), TICKET_STATUS_IN_QUEUE);
    EXPECT_TRUE(server.ServerIsTicketPending(fishingData));
}

TEST_F(RequestQueueTest, StatusRetryNeverCallsBack) {
    int calls = 0;
    const auto id = server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS_RETRY, kNoRetry,
                                              0, [&calls](RequestTicket&) { ++calls; });
    w.RunFor(2.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_READY);
    EXPECT_EQ(calls, 0);
}

TEST_F(RequestQueueTest, PurgeForgetsTicketsOlderThanAnHour) {
    const auto old = server.ServerQueueRequest(FISHING_MESSAGE_ID_SEND_FISHING_DATA, kNoRetry, 0);
    const auto later = server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_TEAM_INFO, kNoRetry, 0);
    w.world.Step(3600.0);
    server.ServerQueueRequest(FISHING_MESSAGE_ID_SEND_FISHING_DATA, kNoRetry, 0);
    EXPECT_EQ(server.ServerGetTicketStatus(old), TICKET_STATUS_IN_QUEUE) << "exactly an hour";
    w.world.Step(1.0);
    server.ServerQueueRequest(FISHING_MESSAGE_ID_SEND_FISHING_DATA, kNoRetry, 0);
    EXPECT_EQ(server.ServerGetTicketStatus(old), TICKET_STATUS_INVALID_TICKET);
    EXPECT_FALSE(server.ServerIsTicketPending(old));
    EXPECT_EQ(server.ServerGetTicketStatus(later), TICKET_STATUS_INVALID_TICKET);
    EXPECT_EQ(server.ServerGetTicketStatus(3), TICKET_STATUS_IN_QUEUE);
}

TEST_F(RequestQueueTest, PurgeLeavesARunningSequenceItsTicket) {
    http.SetResponder([](const std::string&, const std::vector<engine::FormField>&) {
        return engine::FakeHttpReply::Ok("0\t1\t0", 5);
    });
    server.postTimeout = 1e6f;  // the jump in time below is not a stalled post
    int calls = 0;
    const auto id = server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kNoRetry, 0,
                                              [&calls](RequestTicket& t) {
                                                  ++calls;
                                                  EXPECT_EQ(t.status, TICKET_STATUS_READY);
                                              });
    w.RunFor(0.2);
    w.world.Step(4000.0);  // the post is still out when the next request purges
    server.ServerQueueRequest(FISHING_MESSAGE_ID_SEND_FISHING_DATA, kNoRetry, 0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_INVALID_TICKET);
    w.RunFor(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(server.requestInFlight);
}

TEST_F(RequestQueueTest, CountedFailuresBecomeAServerIssueAfterFour) {
    RequestTicket ticket;
    for (int failure = 1; failure <= 4; ++failure) {
        server.ServerTicketFailed(ticket, true);
        EXPECT_EQ(ticket.status, TICKET_STATUS_FAILED) << failure;
    }
    server.ServerTicketFailed(ticket, false);
    EXPECT_EQ(server.consecutiveFailures, 4) << "an uncounted failure leaves the count";
    server.ServerTicketFailed(ticket, true);
    EXPECT_EQ(ticket.status, TICKET_STATUS_FAILED_SERVER_ISSUE);

    server.ServerTicketReady(ticket);
    EXPECT_EQ(ticket.status, TICKET_STATUS_READY);
    EXPECT_EQ(server.consecutiveFailures, 0);
    server.ServerTicketFailed(ticket, true);
    EXPECT_EQ(ticket.status, TICKET_STATUS_FAILED);
}

TEST_F(RequestQueueTest, TicketsCompareById) {
    RequestTicket a, b;
    a.ticketID = 7;
    b.ticketID = 3;
    EXPECT_EQ(a.CompareTo(b), 4);
    EXPECT_EQ(b.CompareTo(a), -4);
    EXPECT_EQ(RequestTicket{}.ticketID, -1);
}

}  // namespace
