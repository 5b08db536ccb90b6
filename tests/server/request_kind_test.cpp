#include <gtest/gtest.h>

#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"
#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum TicketStatus;
constexpr auto kId = FishingMessageId::FISHING_MESSAGE_ID_SEND_CONTEST_CLOSER;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

const protocol::RequestLayout kLayout{protocol::path::kContestCloser,
                                      {{protocol::field::kUserId, true}},
                                      {0},
                                      protocol::SignatureEnd::kSessionKey};

// A kind as a later request plugs it in: two fields, status then a number for its record.
RequestKind TwoFieldKind() {
    RequestKind kind;
    kind.layout = &kLayout;
    kind.gather = [](ServerScript&, const RequestStart&) {
        return std::optional<std::vector<std::string>>({"player"});
    };
    kind.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
        const auto status = protocol::ParseInt32(fields[0]);
        if (!status) return ReplyOutcome::Malformed();
        server.messageGift.statusCode = *status;
        if (*status == 3) return ReplyOutcome{true, *status, AttemptVerdict::kNoData};
        return ReplyOutcome::Status(*status);
    };
    kind.expectedFieldCount = 2;
    return kind;
}

struct Case {
    const char* what;
    std::function<void(RequestKind&)> adjust;
    std::vector<const char*> replies;
    int retries;
    TicketStatus status;
    std::size_t posts;
};

TEST(RequestKinds, RulesOfAKindDecideEachAttempt) {
    const Case cases[] = {
        {"success on the second try", {}, {"1\tx", "0\tx"}, 3, TICKET_STATUS_READY, 2},
        {"the kind's own success code",
         [](RequestKind& k) { k.successStatusCode = 1; },
         {"1\tx"},
         3,
         TICKET_STATUS_READY,
         1},
        {"wrong count is retried", {}, {"0", "0\tx\ty", "0\tx"}, 3, TICKET_STATUS_READY, 3},
        {"empty reply means no data",
         [](RequestKind& k) { k.onEmptyReply = AttemptVerdict::kNoData; },
         {""},
         3,
         TICKET_STATUS_NO_DATA,
         1},
        {"another status means no data",
         [](RequestKind& k) { k.onOtherStatus = AttemptVerdict::kNoData; },
         {"4\tx"},
         3,
         TICKET_STATUS_NO_DATA,
         1},
        {"another status gives up at once",
         [](RequestKind& k) { k.onOtherStatus = AttemptVerdict::kEnd; },
         {"4\tx"},
         3,
         TICKET_STATUS_FAILED,
         1},
        {"the fill's own verdict", {}, {"3\tx"}, 3, TICKET_STATUS_NO_DATA, 1},
        {"malformed replies are retried to the end",
         {},
         {"x\ty", "y\tz"},
         1,
         TICKET_STATUS_FAILED,
         2},
        {"nothing to send fails before the line",
         [](RequestKind& k) {
             k.gather = [](ServerScript&, const RequestStart&) {
                 return std::optional<std::vector<std::string>>();
             };
         },
         {},
         3,
         TICKET_STATUS_FAILED,
         0},
    };
    for (const auto& c : cases) {
        test_support::ServerWorld w;
        RequestKind kind = TwoFieldKind();
        if (c.adjust) c.adjust(kind);
        w.server->ServerRegisterRequest(kId, kind);
        for (const char* reply : c.replies) w.http.QueueReply(FakeHttpReply::Ok(reply));
        int calls = 0;
        const auto id = w.server->ServerQueueRequest(kId, kRetry, c.retries,
                                                     [&calls](RequestTicket&) { ++calls; });
        w.RunFor(30.0);
        EXPECT_EQ(w.server->ServerGetTicketStatus(id), c.status) << c.what;
        EXPECT_EQ(w.http.Posts().size(), c.posts) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_FALSE(w.server->requestInFlight) << c.what;
    }
}

TEST(RequestKinds, CountedFailuresAreCountedAgainAtTheEnd) {
    test_support::ServerWorld w;
    RequestKind kind = TwoFieldKind();
    kind.failuresCountAsServerIssue = true;
    w.server->ServerRegisterRequest(kId, kind);
    // Each request that ends in a transport error counts it twice: on its last attempt and at the
    // end; so the third in a row is a server issue.
    const TicketStatus expected[] = {TICKET_STATUS_FAILED, TICKET_STATUS_FAILED,
                                     TICKET_STATUS_FAILED_SERVER_ISSUE};
    for (const auto status : expected) {
        w.http.QueueReply(FakeHttpReply::Fail("refused"));
        const auto id = w.server->ServerQueueRequest(kId, kRetry, 0);
        w.RunFor(7.0);
        EXPECT_EQ(w.server->ServerGetTicketStatus(id), status);
    }
    EXPECT_EQ(w.server->consecutiveFailures, 6);
}

TEST(RequestKinds, AKindThatGivesUpEarlyLeavesAnotherRequestsLineAlone) {
    test_support::ServerWorld w;
    RequestKind kind = TwoFieldKind();
    kind.gather = [](ServerScript&, const RequestStart&) {
        return std::optional<std::vector<std::string>>();
    };
    w.server->ServerRegisterRequest(kId, kind);
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t0", 50));
    const auto holder = w.server->ServerQueueRequest(
        FishingMessageId::FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0);
    w.RunFor(0.5);
    ASSERT_TRUE(w.server->requestInFlight);
    w.server->ServerQueueRequest(kId, kRetry, 0);
    w.RunFor(0.5);
    EXPECT_TRUE(w.server->requestInFlight) << "the status request still holds the line";
    w.RunFor(5.0);
    EXPECT_EQ(w.server->ServerGetTicketStatus(holder), TICKET_STATUS_READY);
}

}  // namespace
