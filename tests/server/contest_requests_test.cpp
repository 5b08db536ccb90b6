// The contest-results request (its reply's rules and NO_DATA cases) and the contest closer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "request_run_support.h"
#include "server/contest_results_request.h"
#include "server/protocol/contest_fields.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "tests/server/login_reply_fields.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;
namespace cr = protocol::contest_results;

// Place 3 of tournament 41, 500 coins, on to bracket 2 "Crappie Bracket".
std::vector<std::string> SettledFields() {
    // In order: status, outcome, place, prize currency, prize amount, tournament, new bracket's ID
    // and name, own ounces, the featured angler and their ounces, then both fish counts. A new
    // list is returned on each call, so a test can change one field freely.
    return {"0",  "2",         "3",  "1", "500", "41", "2", "Crappie Bracket",
            "70", "Reel Rita", "96", "4", "6"};
}

std::string Reply(const std::vector<std::string>& fields) {
    return test_support::Joined(fields);
}

class ContestResultsTest : public test_support::RequestKindTest {
  protected:
    void SetUp() override {
        RequestKindTest::SetUp();
        // The request takes the first entry, so the list has to run from oldest to newest. The
        // second entry would expose a request that took the last one.
        GameManagerScript::profile->previousContests = {41, 42};
    }

    struct Run : test_support::RequestOutcome {
        ContestResultsReply record;
    };
    // The record holds an earlier result (place 9) when the request goes.
    static Run Ask(const std::vector<std::string>& replies, int retries = 0) {
        Run run;
        // Only the base part is assigned, so the record copied by the second hook stays. Place 9
        // occurs in no reply here, which makes an untouched record easy to tell from a written
        // one.
        static_cast<test_support::RequestOutcome&>(run) = test_support::RunRequest(
            FISHING_MESSAGE_ID_GET_CONTEST_RESULTS, replies, retries,
            [](ServerScript& server) { server.messageContestResults.playerRank = 9; },
            [&](ServerScript& server) { run.record = server.messageContestResults; });
        return run;
    }
};

TEST_F(ContestResultsTest, AsksForTheOldestContestAndFillsTheRecordInOrder) {
    const auto run = Ask({Reply(SettledFields())});
    ASSERT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_TRUE(run.markedSent);
    ASSERT_EQ(run.posts.size(), 1u);
    const auto names = protocol::BuildFormFieldNames();
    // Read from the table: the path itself must not stand in the program as text.
    EXPECT_NE(run.posts[0].url.find(protocol::BuildRequestPaths()[protocol::path::kContestResults]),
              std::string::npos);
    EXPECT_EQ(run.posts[0].Field(names[protocol::field::kContestId]), "41");
    // The signed text is the user ID "u-1", the tournament 41 and then the session key, with
    // nothing between them.
    EXPECT_EQ(run.posts[0].Field(names[protocol::field::kSignature]),
              protocol::ServerHash("u-1410123456789abcdef"));
    const ContestResultsReply& r = run.record;
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_EQ(r.playerRank, 3);
    EXPECT_EQ(r.prizeCurrency, 1);
    EXPECT_EQ(r.prizeAmount, 500);
    EXPECT_EQ(r.tournamentNumber, 41);
    EXPECT_EQ(r.newBracketID, 2);
    EXPECT_EQ(r.newBracketName, "Crappie Bracket");
    EXPECT_EQ(r.playerOunces, 70);
    EXPECT_EQ(r.featuredName, "Reel Rita");
    EXPECT_EQ(r.featuredOunces, 96);
    EXPECT_EQ(r.playerFishCount, 4);
    EXPECT_EQ(r.featuredFishCount, 6);
}

TEST_F(ContestResultsTest, EachReplyEndsAsTheServerMeantIt) {
    struct Case {
        const char* what;
        std::vector<std::string> replies;
        TicketStatus status;
        int rankAfter;  // the record's place once the request ended
        std::size_t posts;
    };
    // One field of a good reply is replaced and the rest stay valid, so the outcome of a case can
    // only come from that field.
    auto fields = [](int index, std::string value) {
        auto f = SettledFields();
        f[static_cast<std::size_t>(index)] = std::move(value);
        return Reply(f);
    };
    // Two cases end as NO_DATA but differ in the record. With outcome -1 nothing is stored and the
    // place stays 9, while a place of -1 under a good outcome is written first and so replaces it.
    const Case cases[] = {
        {"the server's explicit no result",
         {fields(cr::kOutcome, "-1")},
         TICKET_STATUS_NO_DATA,
         9,
         1},
        {"a result whose place is -1: stored, but no result",
         {fields(cr::kPlayerRank, "-1")},
         TICKET_STATUS_NO_DATA,
         -1,
         1},
        {"an outcome it does not know", {fields(cr::kOutcome, "5")}, TICKET_STATUS_FAILED, 9, 1},
        {"a refusal, never asked again",
         {fields(cr::kStatusCode, "1"), Reply(SettledFields())},
         TICKET_STATUS_FAILED,
         9,
         1},
        {"an empty body is a failed attempt, not a lost result", {""}, TICKET_STATUS_FAILED, 9, 1},
        {"twelve fields",
         {Reply({"0", "2", "3", "1", "500", "41", "2", "Crappie", "70", "Rita", "96", "4"})},
         TICKET_STATUS_FAILED,
         9,
         1},
        {"a number that does not read",
         {fields(cr::kPrizeAmount, "lots")},
         TICKET_STATUS_FAILED,
         9,
         1},
    };
    for (const Case& c : cases) {
        // Each case gets as many attempts as it has replies. The refusal has a second, good reply
        // and one retry left, so its single post shows that the request gave up by itself.
        const auto run = Ask(c.replies, static_cast<int>(c.replies.size()) - 1);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_EQ(run.record.playerRank, c.rankAfter) << c.what;
        EXPECT_EQ(run.posts.size(), c.posts) << c.what;
        EXPECT_EQ(run.callbacks, 1) << c.what;
    }
}

TEST_F(ContestResultsTest, AnEmptyBodyIsAskedAgainWhileAttemptsRemain) {
    // The empty first reply uses up one attempt, and the single retry then brings place 3. With no
    // retry the same empty body fails the ticket.
    const auto run = Ask({"", Reply(SettledFields())}, 1);
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.posts.size(), 2u);
    EXPECT_EQ(run.record.playerRank, 3);
}

TEST_F(ContestResultsTest, WithoutAPreviousContestNothingIsPostedAndTheTicketFails) {
    GameManagerScript::profile->previousContests.clear();
    const auto run = Ask({Reply(SettledFields())});
    // With no tournament to name, the request fails before posting, and the good reply stays
    // unused.
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    EXPECT_TRUE(run.posts.empty());
    EXPECT_EQ(run.callbacks, 1);
}

TEST_F(ContestResultsTest, FailuresNeverCountTowardALostServer) {
    // The starting -1 shows whether the second hook ran at all. The count is set to 3 beforehand,
    // so a counted failure would read 4 and a cleared count 0.
    int failuresAfter = -1;
    test_support::RunRequest(
        FISHING_MESSAGE_ID_GET_CONTEST_RESULTS, {""}, 0,
        [](ServerScript& server) { server.consecutiveFailures = 3; },
        [&](ServerScript& server) { failuresAfter = server.consecutiveFailures; });
    EXPECT_EQ(failuresAfter, 3);
}

TEST_F(ContestResultsTest, TheCloserPostsTheUserIdOnceAndCallsBackWhileStillSent) {
    // Declared before the world, so it outlives the callback that holds a reference to it. Its
    // starting value matches no expected status, so a callback that never ran is noticed.
    TicketStatus atCallback = TICKET_STATUS_INVALID_TICKET;
    // The test builds its own world because it has to look at the ticket while the reply is still
    // outstanding.
    test_support::ServerWorld w;
    w.server->SetSessionKey("0123456789abcdef");
    w.server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    // The server never answers: nobody waits for it.
    w.http.QueueReply(engine::FakeHttpReply::Ok("0", 1000000));
    const auto id = w.server->ServerQueueRequest(
        FISHING_MESSAGE_ID_SEND_CONTEST_CLOSER, TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0,
        [&](RequestTicket& ticket) { atCallback = ticket.status; });
    w.RunFor(2.0);
    // The callback comes with the sending and not with a reply, so it sees SENT instead of READY.
    EXPECT_EQ(atCallback, TICKET_STATUS_SENT);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_SENT);
    // The unanswered post must not count as in flight, even though its ticket stays SENT.
    EXPECT_FALSE(w.server->requestInFlight);
    const auto posts = w.http.Posts();
    ASSERT_EQ(posts.size(), 1u);
    const auto names = protocol::BuildFormFieldNames();
    EXPECT_NE(posts[0].url.find(protocol::BuildRequestPaths()[protocol::path::kContestCloser]),
              std::string::npos);
    EXPECT_EQ(posts[0].Field(names[protocol::field::kUserId]), "u-1");
    // The closer signs only the user ID and the key; no tournament is part of the text.
    EXPECT_EQ(posts[0].Field(names[protocol::field::kSignature]),
              protocol::ServerHash("u-10123456789abcdef"));
}

}  // namespace
