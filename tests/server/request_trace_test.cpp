/*
 * Checks the trace line written when a ticket ends, including one ended by deactivating the
 * server, and that the line does not carry the user ID.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/trace.h"
#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

class RequestTraceTest : public ::testing::Test {
  protected:
    void SetUp() override { SetTraceSink(&trace); }
    // The sink is a plain pointer to this fixture's stream, so it is cleared before the stream is
    // destroyed.
    void TearDown() override { SetTraceSink(nullptr); }
    std::ostringstream trace;
    test_support::ServerWorld w;
};

TEST_F(RequestTraceTest, OneLinePerTicketWhenItEnds) {
    w.server->SetClientFactsSource([] {
        ClientFacts facts;
        facts.userID = "secret-player-id";
        return facts;
    });
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0"));
    w.http.QueueReply(FakeHttpReply::Fail("refused"));
    w.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0);
    w.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_GAME_SETTINGS, kRetry, 0);
    w.RunFor(0.5);
    // The second ticket's line is not out at half a second: a failed attempt is followed by a
    // pause before the request ends.
    EXPECT_EQ(trace.str(), "request id=0 ticket=1 status=3\n") << "only the finished one";
    w.RunFor(10.0);
    EXPECT_EQ(trace.str(), "request id=0 ticket=1 status=3\nrequest id=4 ticket=2 status=4\n");
    EXPECT_EQ(trace.str().find("secret-player-id"), std::string::npos);
}

TEST_F(RequestTraceTest, AStoppedRequestReportsItsFailure) {
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0", 1000));
    w.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0);
    w.RunFor(0.5);
    w.object->SetActive(false);
    EXPECT_EQ(trace.str(), "request id=0 ticket=1 status=4\n");
}

}  // namespace
