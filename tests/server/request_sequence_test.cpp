/*
 * Checks when a queued request starts and how it ends if the server object is switched off or
 * destroyed while requests are outstanding. Queue counts callbacks through a pointer, so a test
 * can tell a ticket that ended from a caller that was told. Deactivation fails the outstanding
 * tickets and frees the line without calling back, and a reactivated server takes requests again.
 */
#include <gtest/gtest.h>

#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
using enum TicketStatus;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

class RequestSequenceTest : public ::testing::Test {
  protected:
    std::int32_t Queue(int* calls) {
        return w.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 3,
                                            [calls](RequestTicket&) { ++*calls; });
    }
    test_support::ServerWorld w;
};

TEST_F(RequestSequenceTest, RunsFromTheNextFrame) {
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0"));
    int calls = 0;
    const auto id = Queue(&calls);
    EXPECT_TRUE(w.http.Posts().empty());
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_IN_QUEUE);
    // Queueing alone posts nothing; this one step sends the post, and the reply is taken in a
    // later frame.
    w.world.Step(0.1);
    EXPECT_EQ(w.http.Posts().size(), 1u);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_SENT);
    w.RunFor(0.5);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_READY);
    EXPECT_EQ(calls, 1);
}

TEST_F(RequestSequenceTest, DeactivatedServerFailsItsRequestsAndFreesTheLine) {
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0", 100));
    int calls = 0;
    const auto running = Queue(&calls);
    const auto waiting = Queue(&calls);
    w.RunFor(0.5);
    ASSERT_TRUE(w.server->requestInFlight);
    // The running and the waiting ticket both fail inside this call, without a frame being
    // stepped.
    w.object->SetActive(false);
    EXPECT_FALSE(w.server->requestInFlight);
    EXPECT_EQ(w.server->ServerGetTicketStatus(running), TICKET_STATUS_FAILED);
    EXPECT_EQ(w.server->ServerGetTicketStatus(waiting), TICKET_STATUS_FAILED);
    EXPECT_EQ(calls, 0);

    const auto whileInactive = Queue(&calls);
    EXPECT_EQ(w.server->ServerGetTicketStatus(whileInactive), TICKET_STATUS_FAILED);
    w.object->SetActive(true);
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0"));
    const auto after = Queue(&calls);
    w.RunFor(0.5);
    EXPECT_EQ(w.server->ServerGetTicketStatus(after), TICKET_STATUS_READY);
}

TEST_F(RequestSequenceTest, DestroyedMidRequestLeavesNothingBehind) {
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0", 100));
    int calls = 0;
    Queue(&calls);
    w.RunFor(0.5);
    w.world.Destroy(w.object);
    w.RunFor(1.0);
    // The handle turns false once the object is gone, so it has to be tested before use after a
    // destroy.
    EXPECT_FALSE(w.server);
    EXPECT_EQ(calls, 0);
}

}  // namespace
