/*
 * Checks the request that looks up a friend by unique nickname id: what it posts, how it reads the
 * friend, and which failures are retried. Most tests go through Lookup, which puts the id on the
 * server component, plays the replies and copies the record out. The last test drives a server
 * world by hand, because it has to change the server's state while the request is waiting.
 */
#include "server/player_lookup_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "request_run_support.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;

class PlayerLookupRequestTest : public test_support::RequestKindTest {
  protected:
    struct Run : test_support::RequestOutcome {
        PlayerLookupReply record;
    };
    // With 2 retries by default, a lookup that keeps failing makes three posts. The id can be
    // replaced to try ones that should not be sent.
    static Run Lookup(const std::vector<std::string>& replies, int retries = 2,
                      const std::string& uniqueId = "AB12CD34") {
        Run run;
        static_cast<test_support::RequestOutcome&>(run) = test_support::RunRequest(
            FISHING_MESSAGE_ID_GET_PLAYER_NICKNAME_AND_USER_ID, replies, retries,
            [&](ServerScript& server) { server.friendNicknameUniqueID = uniqueId; },
            [&](ServerScript& server) { run.record = server.messagePlayerLookup; });
        return run;
    }
};

TEST_F(PlayerLookupRequestTest, SendsTheVersionAndTheIdAndReadsTheFriend) {
    // In this reply a leading 1 means the player was found, unlike the nickname and gift replies,
    // where 0 is success.
    const auto run = Lookup({"1\tu-77\tWalleye Wanda\t0\t72"});
    ASSERT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_TRUE(run.markedSent);
    ASSERT_EQ(run.posts.size(), 1u);
    const auto& post = run.posts[0];
    EXPECT_NE(post.url.find("live/bc/v0.72/lookup"), std::string::npos) << post.url;
    const auto names = protocol::BuildFormFieldNames();
    EXPECT_EQ(post.Field(names[protocol::field::kMinorVersion]), "72");
    EXPECT_EQ(post.Field(names[protocol::field::kFriendNicknameUniqueId]), "AB12CD34");
    // The two literals join into one text: u-1, 0, 72, 0, AB12CD34 and then the session key, with
    // no separators. A change to the order or to any piece gives another hash.
    EXPECT_EQ(post.Field(names[protocol::field::kSignature]),
              protocol::ServerHash("u-1072"
                                   "0AB12CD340123456789abcdef"));
    EXPECT_EQ(run.record.friendUserID, "u-77");
    EXPECT_EQ(run.record.friendNickname, "Walleye Wanda");
    EXPECT_EQ(run.record.friendMajorVersion, 0);
    EXPECT_EQ(run.record.friendMinorVersion, 72);
}

TEST_F(PlayerLookupRequestTest, NoSuchPlayerFailsAtOnceAndAShortReplyIsRetried) {
    // A leading 0 is a final answer, so the good reply queued behind it must stay unused although
    // two retries are left.
    auto run = Lookup({"0\t \t \t0\t0", "1\tu-77\tW\t0\t72"}, 2);
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    EXPECT_EQ(run.posts.size(), 1u) << "no further attempt, whatever attempts remain";
    EXPECT_EQ(run.record.statusCode, 0);
    EXPECT_EQ(run.record.friendUserID, "") << "a refusal writes no friend";

    // These replies have four fields instead of five. That is a failed attempt rather than an
    // answer, so all three attempts are spent.
    run = Lookup({"1\tu-77\tW\t0", "1\tu-77\tW\t0", "1\tu-77\tW\t0"}, 2);
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    EXPECT_EQ(run.posts.size(), 3u);

    // A version that does not read is a failed attempt, and writes nothing.
    run = Lookup({"1\tu-77\tW\t0\tnew", "1\tu-77\tW\t0\t72"}, 2);
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.posts.size(), 2u);
}

TEST_F(PlayerLookupRequestTest, AnIdNoPlayerCouldHaveIsNeverSent) {
    // An empty id, a blank or tab inside it, and 33 characters are each refused before posting,
    // and the callback still comes once.
    for (const std::string& id :
         {std::string(), std::string("AB 12"), std::string(33, 'A'), std::string("AB\t12")}) {
        const auto run = Lookup({"1\tu-77\tW\t0\t72"}, 2, id);
        EXPECT_EQ(run.status, TICKET_STATUS_FAILED) << id;
        EXPECT_TRUE(run.posts.empty()) << id;
        EXPECT_EQ(run.callbacks, 1) << id;
    }
}

TEST(PlayerLookupRequest, WaitsForTheTablesHoldingTheLineAndCountsAttemptsFromThen) {
    GameManagerScript::ResetStatics();
    GameManagerScript::profile = std::make_shared<PlayerProfile>();
    test_support::ServerWorld w;
    w.server->SetSessionKey("0123456789abcdef");
    // Holds the request back after queueing. With a single retry allowed, ten seconds of waiting
    // would use up the attempts if waiting counted as trying.
    w.server->tablesReady = false;
    w.server->friendNicknameUniqueID = "AB12CD34";
    w.http.QueueReply(engine::FakeHttpReply::Ok("1\tu\tn\t0"));
    w.http.QueueReply(engine::FakeHttpReply::Ok("1\tu\tn\t0\t72"));
    const auto id =
        w.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_PLAYER_NICKNAME_AND_USER_ID,
                                     TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES, 1);
    w.RunFor(10.0);
    EXPECT_TRUE(w.http.Posts().empty());
    EXPECT_TRUE(w.server->requestInFlight) << "others wait behind it";
    w.server->tablesReady = true;
    w.RunFor(20.0);
    // One retry allowed, counted from the first real attempt: the short reply, then the good one.
    EXPECT_EQ(w.http.Posts().size(), 2u);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_READY);
    // This test has no fixture to clean up after it, so it clears the shared statics itself.
    GameManagerScript::ResetStatics();
}

}  // namespace
