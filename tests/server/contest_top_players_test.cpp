// The leaderboards' requests: what they send, how their replies are read, and how a ticket ends.
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "server/contest_top_players_fill.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/request_layout.h"
#include "server_world.h"
#include "tests/server/contest_reply_fields.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
using enum TicketStatus;
using test_support::ContestReplyFields;
using test_support::Joined;
namespace ct = protocol::contest_top;
// One attempt and then the end, so a single queued reply settles each request that is asked for
// this way.
constexpr auto kNoRetry = TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY;
using Fields = std::vector<std::string>;

// The entrant count and the row count are separate. A field of 250 is reported in full, while the
// rows stop at 100. The last kept row is T100, with weights falling by one a row: 5000 - 99 =
// 4901.
TEST(ContestTopPlayersFill, ATournamentOfManyEntrantsListsOnlyTheRoomItHas) {
    auto f = ContestReplyFields(ct::kTournament);
    test_support::SetTournament(f, 250, 42);
    ContestTopPlayersReply r;
    ASSERT_EQ(FillContestTopPlayersReply(f, ct::kTournament, r), 0);
    EXPECT_EQ(r.tournamentNumber, 77);
    EXPECT_EQ(r.entrantCount, 250);
    EXPECT_EQ(r.rowCount, 100);
    // The player's rank comes from the reply as sent and doesn't depend on the rows.
    EXPECT_EQ(r.playerRank, 42);
    ASSERT_EQ(r.tournamentRows.size(), 100u);
    EXPECT_EQ(r.tournamentRows[0].rank, 1);
    EXPECT_EQ(r.tournamentRows[0].name, "T1");
    EXPECT_EQ(r.tournamentRows[0].ounces, 5000);
    EXPECT_EQ(r.tournamentRows[99].rank, 100);
    EXPECT_EQ(r.tournamentRows[99].name, "T100");
    EXPECT_EQ(r.tournamentRows[99].ounces, 4901);
    EXPECT_EQ(r.tier1Currency, 0);
    EXPECT_EQ(r.tier1Percent, 10);
    EXPECT_EQ(r.tier1Prize, 5);
    EXPECT_EQ(r.tier2Currency, 1);
    EXPECT_EQ(r.tier2Percent, 30);
    EXPECT_EQ(r.tier2Prize, 500);
    EXPECT_EQ(r.tier3Currency, 1);
    EXPECT_EQ(r.tier3Percent, 100);
    EXPECT_EQ(r.tier3Prize, 100);
}

// A list flag of "1" makes the fill ignore the list that the reply still carries, here one with 30
// entrants. The prizes are read either way, and the status is still 0.
TEST(ContestTopPlayersFill, WithoutATournamentListOnlyThePrizesAreKept) {
    auto f = ContestReplyFields(ct::kTournament);
    test_support::SetTournament(f, 30, 3);
    f[ct::kListFlag] = "1";
    ContestTopPlayersReply r;
    // Rows from an earlier reply are put in first, so the test shows that they are cleared and not
    // just left alone.
    r.tournamentRows.resize(5);
    r.rowCount = 5;
    ASSERT_EQ(FillContestTopPlayersReply(f, ct::kTournament, r), 0);
    EXPECT_EQ(r.rowCount, 0);
    // With no list the rank is -1, which can't be mistaken for a place, since places start at 1.
    EXPECT_EQ(r.playerRank, -1);
    EXPECT_EQ(r.entrantCount, 0);
    EXPECT_TRUE(r.tournamentRows.empty());
    EXPECT_EQ(r.tier2Prize, 500);
}

// One record holds all three lists, and the request kind selects which members a reply may write.
// If a fill reset the whole record, opening one leaderboard would blank the other two.
TEST(ContestTopPlayersFill, EachListKeepsItsRowsThroughTheOthersReplies) {
    ContestTopPlayersReply r;
    auto monthly = ContestReplyFields(ct::kMonthly);
    // After the fields come the row count, the player's own rank, the player's own weight and the
    // prefix of the row names, so the third row is called M3.
    test_support::SetBoard(monthly, 3, 2, 640, "M");
    monthly[ct::kFeaturedName] = "Last Month's Best";
    monthly[ct::kFeaturedOunces] = "1234";
    ASSERT_EQ(FillContestTopPlayersReply(monthly, ct::kMonthly, r), 0);
    auto allTime = ContestReplyFields(ct::kAllTime);
    test_support::SetBoard(allTime, 100, 7, 999, "A");
    ASSERT_EQ(FillContestTopPlayersReply(allTime, ct::kAllTime, r), 0);
    auto tournament = ContestReplyFields(ct::kTournament);
    test_support::SetTournament(tournament, 2, 1);
    ASSERT_EQ(FillContestTopPlayersReply(tournament, ct::kTournament, r), 0);

    // The checks wait until all three replies are in, so damage done to the monthly list by either
    // later reply would show here.
    EXPECT_EQ(r.monthlyRowCount, 3);
    EXPECT_EQ(r.monthlyRank, 2);
    EXPECT_EQ(r.monthlyOunces, 640);
    EXPECT_EQ(r.monthlyFeaturedName, "Last Month's Best");
    EXPECT_EQ(r.monthlyFeaturedOunces, 1234);
    ASSERT_EQ(r.monthlyRows.size(), 3u);
    EXPECT_EQ(r.monthlyRows[2].name, "M3");
    EXPECT_EQ(r.allTimeRowCount, 100);
    EXPECT_EQ(r.allTimeRank, 7);
    ASSERT_EQ(r.allTimeRows.size(), 100u);
    EXPECT_EQ(r.allTimeRows[99].name, "A100");
    EXPECT_EQ(r.allTimeRows[99].ounces, 8901);
    EXPECT_EQ(r.rowCount, 2);
}

// A readable reply with a status other than 0 returns that status, while a malformed one returns
// no value. Callers need the difference: TheReplyDecidesTheTicket ends the first as no data and
// the second as failed.
TEST(ContestTopPlayersFill, AnotherStatusWritesOnlyTheStatus) {
    ContestTopPlayersReply r;
    r.tournamentNumber = 5;
    auto f = ContestReplyFields(ct::kTournament);
    f[ct::kStatusCode] = "3";
    EXPECT_EQ(FillContestTopPlayersReply(f, ct::kTournament, r), 3);
    EXPECT_EQ(r.statusCode, 3);
    EXPECT_EQ(r.tournamentNumber, 5);
}

// The whole reply has to be checked before the first member is written. A bad row weight comes
// long after the status, so writing while reading would leave a half-filled record behind.
TEST(ContestTopPlayersFill, AMalformedReplyWritesNothing) {
    const struct {
        const char* what;
        int kind;
        // Each case damages its own fresh reply in one way, so a failure points to one check. The
        // lambdas capture nothing, which lets them convert to this plain function pointer.
        void (*spoil)(Fields&);
    } cases[] = {
        {"one field short", ct::kTournament, [](Fields& f) { f.pop_back(); }},
        {"one field more", ct::kTournament, [](Fields& f) { f.push_back("0"); }},
        {"a tournament reply to a monthly request", ct::kMonthly,
         [](Fields& f) { f.resize(ct::kTournamentFieldCount); }},
        {"a status that is not a number", ct::kTournament, [](Fields& f) { f[0] = "ok"; }},
        {"a prize that is not a number", ct::kTournament,
         [](Fields& f) { f[ct::kTier2Prize] = "5OO"; }},
        {"a listed row's weight that is not a number", ct::kTournament,
         [](Fields& f) {
             // Three entrants are needed for the bad field to belong to a listed row. At two
             // fields a row, offset 5 is the second field of the third row, its weight.
             test_support::SetTournament(f, 3, 1);
             f[ct::kTournamentFirstRow + 5] = "heavy";
         }},
        {"a negative entrant count", ct::kTournament,
         [](Fields& f) { f[ct::kEntrantCount] = "-2"; }},
        {"more monthly rows than there is room for", ct::kMonthly,
         [](Fields& f) { f[ct::kBoardRowCount] = "101"; }},
        {"a negative all-time row count", ct::kAllTime,
         [](Fields& f) { f[ct::kBoardRowCount] = "-1"; }},
        {"an all-time weight that is not a number", ct::kAllTime,
         [](Fields& f) { f[ct::kBoardOunces] = "x"; }},
    };
    for (const auto& c : cases) {
        auto f = ContestReplyFields(c.kind);
        c.spoil(f);
        ContestTopPlayersReply r;
        // Markers across the status and all three lists show that a refused reply touches none of
        // them, whichever kind was asked for.
        r.statusCode = 9;
        r.tournamentNumber = 5;
        r.monthlyRowCount = 4;
        r.allTimeRowCount = 6;
        EXPECT_FALSE(FillContestTopPlayersReply(f, c.kind, r).has_value()) << c.what;
        EXPECT_EQ(r.statusCode, 9) << c.what;
        EXPECT_EQ(r.tournamentNumber, 5) << c.what;
        EXPECT_EQ(r.monthlyRowCount, 4) << c.what;
        EXPECT_EQ(r.allTimeRowCount, 6) << c.what;
    }
}

// A number too large for its member is held at 2147483647 and the reply is still accepted, unlike
// a negative count, which is refused. Plain truncation to 32 bits would turn 9000000000 into
// 410065408, a believable but wrong tournament number.
TEST(ContestTopPlayersFill, NumbersPastThirtyTwoBitsAreHeldAtTheirEdge) {
    auto f = ContestReplyFields(ct::kTournament);
    f[ct::kTournamentNumber] = "9000000000";
    f[ct::kEntrantCount] = "5000000000";
    ContestTopPlayersReply r;
    ASSERT_EQ(FillContestTopPlayersReply(f, ct::kTournament, r), 0);
    EXPECT_EQ(r.tournamentNumber, 2147483647);
    EXPECT_EQ(r.entrantCount, 2147483647);
    // The row limit still applies to a count that was itself held at the edge.
    EXPECT_EQ(r.rowCount, 100);
}

// Runs whole requests through the server against faked HTTP. The profile is static state shared by
// the program, so it is reset both before and after each test to keep one test's player out of the
// next.
class ContestTopPlayersRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameManagerScript::ResetStatics();
        auto profile = std::make_shared<PlayerProfile>();
        // These three values reappear in the posted fields and in the signature, so the
        // expectations in the request test have to change with them.
        profile->userID = "u-9";
        profile->bracketID = 4;
        profile->currentContestID = 20450;
        GameManagerScript::profile = profile;
        w.server->SetSessionKey("0123456789abcdef");
        w.server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    }
    void TearDown() override { GameManagerScript::ResetStatics(); }

    // Asks for `id` as the leaderboards do: no retries, a callback that counts its calls.
    TicketStatus Ask(FishingMessageId id) {
        const auto ticket = w.server->ServerQueueRequest(id, kNoRetry, 0, [this](RequestTicket& t) {
            ++callbacks;
            // By the time the callback runs the ticket must already have its outcome, as the
            // handler is given nothing else to judge by.
            EXPECT_NE(t.status, TICKET_STATUS_IN_QUEUE);
        });
        // Runs long enough for the request to end, so the status read next is the final one.
        // Replies must be queued before this call.
        w.RunFor(20.0);
        return w.server->ServerGetTicketStatus(ticket);
    }

    test_support::ServerWorld w;
    int callbacks = 0;
};

// The three requests differ only in the leaderboard type, 0, 1 or 2. The signature covers the
// field values in posting order with nothing between them, followed by the session key, so for
// type 0 the hashed text begins u-94204500. Reordering the fields without the hash would break the
// match.
TEST_F(ContestTopPlayersRequestTest, EachListIsAskedForOnTheOnePathSignedWithTheSessionKey) {
    const struct {
        FishingMessageId id;
        const char* board;
    } cases[] = {
        {FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS, "0"},
        {FISHING_MESSAGE_ID_GET_MONTHLY_TOP_PLAYERS, "1"},
        {FISHING_MESSAGE_ID_GET_ALL_TIME_TOP_PLAYERS, "2"},
    };
    const auto names = protocol::BuildFormFieldNames();
    for (const auto& c : cases) {
        // Posts pile up over the test, so each case counts from where the last one stopped.
        const std::size_t before = w.http.Posts().size();
        Ask(c.id);
        ASSERT_EQ(w.http.Posts().size(), before + 1) << c.board;
        const auto& post = w.http.Posts().back();
        EXPECT_NE(post.url.find("live/bc/v0.72/contest/top"), std::string::npos) << post.url;
        // The exact count also rules out an extra field that the signature would not cover.
        ASSERT_EQ(post.fields.size(), 5u);
        EXPECT_EQ(post.fields[0].name, names[protocol::field::kUserId]);
        EXPECT_EQ(post.fields[0].value, "u-9");
        EXPECT_EQ(post.fields[1].name, names[protocol::field::kBracketId]);
        EXPECT_EQ(post.fields[1].value, "4");
        EXPECT_EQ(post.fields[2].name, names[protocol::field::kContestId]);
        EXPECT_EQ(post.fields[2].value, "20450");
        EXPECT_EQ(post.fields[3].name, names[protocol::field::kLeaderboardType]);
        EXPECT_EQ(post.fields[3].value, c.board);
        EXPECT_EQ(post.fields[4].name, names[protocol::field::kSignature]);
        EXPECT_EQ(post.fields[4].value,
                  protocol::ServerHash(std::string("u-9420450") + c.board + "0123456789abcdef"));
    }
}

TEST_F(ContestTopPlayersRequestTest, TheReplyDecidesTheTicket) {
    auto good = ContestReplyFields(ct::kTournament);
    test_support::SetTournament(good, 12, 3);
    auto refused = good;
    refused[ct::kStatusCode] = "1";
    auto shortReply = good;
    shortReply.pop_back();
    auto longReply = good;
    longReply.push_back("0");
    const struct {
        const char* what;
        FakeHttpReply reply;
        TicketStatus status;
    } cases[] = {
        {"a good reply", FakeHttpReply::Ok(Joined(good)), TICKET_STATUS_READY},
        {"another status", FakeHttpReply::Ok(Joined(refused)), TICKET_STATUS_NO_DATA},
        {"213 fields", FakeHttpReply::Ok(Joined(shortReply)), TICKET_STATUS_FAILED},
        {"215 fields", FakeHttpReply::Ok(Joined(longReply)), TICKET_STATUS_FAILED},
        {"nothing", FakeHttpReply::Ok(""), TICKET_STATUS_FAILED},
        {"a transport error", FakeHttpReply::Fail("timed out"), TICKET_STATUS_FAILED},
    };
    // The good reply goes first, so its 12 entrants have to outlast the five cases after it.
    for (const auto& c : cases) {
        // Failures add up from one request to the next. Without this a later case could end as a
        // server issue instead of a plain failure.
        w.server->consecutiveFailures = 0;
        callbacks = 0;
        w.http.QueueReply(c.reply);
        EXPECT_EQ(Ask(FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS), c.status) << c.what;
        EXPECT_EQ(callbacks, 1) << c.what;
        EXPECT_FALSE(w.server->requestInFlight) << c.what;
    }
    EXPECT_EQ(w.server->messageContestTopPlayers.entrantCount, 12)
        << "failed attempts leave the good reply in place";
}

TEST_F(ContestTopPlayersRequestTest, TheTicketIsNotMarkedSentWhileItsPostIsOut) {
    // The second argument holds the reply back well past the 2 seconds run below, which keeps the
    // post open while the test looks.
    w.http.QueueReply(FakeHttpReply::Ok("", 1000000));
    const auto ticket =
        w.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_MONTHLY_TOP_PLAYERS, kNoRetry, 0);
    w.RunFor(2.0);
    ASSERT_EQ(w.http.Posts().size(), 1u);
    EXPECT_TRUE(w.server->requestInFlight);
    // While the post is out, only requestInFlight tells; the ticket still reads as queued. Code
    // that polls tickets can't take this status to mean that nothing has been sent.
    EXPECT_EQ(w.server->ServerGetTicketStatus(ticket), TICKET_STATUS_IN_QUEUE);
}

TEST_F(ContestTopPlayersRequestTest, RepeatedFailuresBecomeALostServer) {
    // Each failed request counts twice: once at its last attempt, once when it ends.
    for (int i = 0; i < 2; ++i) {
        w.http.QueueReply(FakeHttpReply::Fail("refused"));
        EXPECT_EQ(Ask(FISHING_MESSAGE_ID_GET_ALL_TIME_TOP_PLAYERS), TICKET_STATUS_FAILED);
    }
    // Two failed requests at two counts each give 4, which still ends as a plain failure. The
    // third, starting from 4, is the first to report a lost server.
    EXPECT_EQ(w.server->consecutiveFailures, 4);
    w.http.QueueReply(FakeHttpReply::Fail("refused"));
    // This asks for a different list from the two before it, so the count belongs to the server
    // and not to one kind of request.
    EXPECT_EQ(Ask(FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS), TICKET_STATUS_FAILED_SERVER_ISSUE);

    auto good = ContestReplyFields(ct::kTournament);
    // A lost server is not final: the next request still goes out, and one good reply clears the
    // count.
    w.http.QueueReply(FakeHttpReply::Ok(Joined(good)));
    EXPECT_EQ(Ask(FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS), TICKET_STATUS_READY);
    EXPECT_EQ(w.server->consecutiveFailures, 0);
}

// The user, bracket and contest fields come from the profile, so without one there is nothing to
// post. The ticket must still end and call back once, or the caller would wait for good.
TEST_F(ContestTopPlayersRequestTest, NoProfileFailsWithoutAPost) {
    GameManagerScript::profile.reset();
    EXPECT_EQ(Ask(FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS), TICKET_STATUS_FAILED);
    EXPECT_TRUE(w.http.Posts().empty());
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
