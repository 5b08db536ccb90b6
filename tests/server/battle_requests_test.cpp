/*
 * Runs the battle requests against scripted replies and checks the form fields they post, the
 * ticket status they end with and the reply records they fill. The fixture seeds the static
 * profile, session and battle with distinct values, and `Send` then runs one request and returns
 * its posts along with copies of the replies. Static state has to be set before `Send`, since the
 * form is built from it during the run. The last tests use BattleRecord alone, without a server,
 * for its reset, its running time and the three replies that can fill it.
 */
#include "server/battle_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "request_run_support.h"
#include "server/battle_record.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;
namespace field = protocol::field;

class BattleRequestsTest : public test_support::RequestKindTest {
  protected:
    void SetUp() override {
        // The base set-up goes first because the profile dereferenced below is not created here.
        RequestKindTest::SetUp();
        // Session and battle are static, so fresh ones are made for each test; a prior battle set
        // by one test cannot reach the next.
        GameManagerScript::session = std::make_shared<SessionRecord>();
        GameManagerScript::currentBattle = std::make_shared<BattleRecord>();
        auto& p = *GameManagerScript::profile;
        p.curLevel = 4;
        p.SetOrbs(11);
        // The profile's tournament and the live one are two apart, so the one after each is
        // distinct too: 501 follows the profile's 500, and 503 follows the live 502. A sent ID
        // therefore tells which of them it came from.
        p.currentContestID = 500;
        GameManagerScript::session->battleCostOrbs = 5;
        GameManagerScript::session->serverTimeNow = 1800000123;
        GameManagerScript::liveContestID = 502;
        GameManagerScript::currentBattle->battleID = 77;
    }
    // The two replies are copied while the server is at hand, so a test can read them after the
    // run has ended.
    struct Run : test_support::RequestOutcome {
        BattleInfoReply info;
        BattleCloserReply closer;
    };
    static Run Send(FishingMessageId id, const std::vector<std::string>& replies, int retries = 2,
                    const std::string& friendToken = "") {
        Run run;
        // Only the base part of `run` is assigned. The second hook has already written `info` and
        // `closer`, and assigning through the base reference leaves them alone. The first hook
        // stores the friend's ID before the request goes.
        static_cast<test_support::RequestOutcome&>(run) = test_support::RunRequest(
            id, replies, retries,
            [&](ServerScript& server) { server.messagePlayerLookup.friendUserID = friendToken; },
            [&](ServerScript& server) {
                run.info = server.messageBattleInfo;
                run.closer = server.messageBattleCloser;
            });
        return run;
    }
    static std::string Field(const engine::FakeHttpPost& post, int entry) {
        return post.Field(protocol::BuildFormFieldNames()[entry]).value_or("<none>");
    }
};

// In order: status 0, state 2, tournament, battle ID, start, end, own ounces, opponent and
// opponent ounces.
constexpr const char* kMatched = "0\t2\t502\t77\t1800000200\t1800003800\t40\tReel Rita\t55";

TEST_F(BattleRequestsTest, EachCreateSendsItsTypeTournamentAndFriendAndFillsTheReply) {
    struct Case {
        FishingMessageId id;
        const char* type;
        const char* contest;
        const char* friendSent;
    };
    // Only the tournament battle is booked for the tournament after the live one, 502 + 1 = 503;
    // the other two stay with 502. The friend's token is present in all three runs but must leave
    // only with the friend request, while the others send "0000".
    const Case cases[] = {
        {FISHING_MESSAGE_ID_SEND_BATTLE_CREATE_REQUEST, "0", "503", "0000"},
        {FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST, "2", "502", "tok-9"},
        {FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST, "3", "502", "0000"},
    };
    for (const auto& c : cases) {
        const auto run = Send(c.id, {kMatched}, 2, "tok-9");
        ASSERT_EQ(run.status, TICKET_STATUS_READY) << c.type;
        EXPECT_TRUE(run.markedSent);
        ASSERT_EQ(run.posts.size(), 1u);
        const auto& post = run.posts[0];
        EXPECT_NE(post.url.find("live/bc/v0.72/battle"), std::string::npos) << post.url;
        EXPECT_EQ(Field(post, field::kBattleRequestType), c.type);
        EXPECT_EQ(Field(post, field::kContestId), c.contest);
        EXPECT_EQ(Field(post, field::kFriendUserId), c.friendSent);
        EXPECT_EQ(Field(post, field::kCurLevel), "4");
        EXPECT_EQ(Field(post, field::kOrbs), "11");
        EXPECT_EQ(Field(post, field::kOrbsToRemove), "5");
        EXPECT_EQ(Field(post, field::kBattleId), "77");
        EXPECT_EQ(Field(post, field::kGameTime), "1800000123");
        // The signed text joins the values without separators, in the order user ID, type,
        // tournament, level, orbs, price, battle ID, time and friend, with the session key last. A
        // changed order or a field formatted differently gives another hash.
        EXPECT_EQ(Field(post, field::kSignature),
                  protocol::ServerHash(std::string("u-1") + c.type + c.contest + "4" + "11" + "5" +
                                       "77" + "1800000123" + c.friendSent + "0123456789abcdef"));
        EXPECT_EQ(run.info.battleState, 2);
        EXPECT_EQ(run.info.battleContestID, 502);
        EXPECT_EQ(run.info.battleID, 77);
        EXPECT_EQ(run.info.startTime, 1800000200);
        EXPECT_EQ(run.info.endTime, 1800003800);
        EXPECT_EQ(run.info.ownOunces, 40);
        EXPECT_EQ(run.info.opponentNickname, "Reel Rita");
        EXPECT_EQ(run.info.opponentOunces, 55);
    }
}

TEST_F(BattleRequestsTest, TheFreeFirstBattleChargesNothingButTheInfoNamesTheFullPrice) {
    // With the free battle on, a create sends a price of 0 while the session's cost stays 5. The
    // info request below still sends that 5.
    GameManagerScript::battleTutorialStarted = true;
    auto run = Send(FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST, {kMatched});
    ASSERT_EQ(run.posts.size(), 1u);
    EXPECT_EQ(Field(run.posts[0], field::kOrbsToRemove), "0");
    run = Send(FISHING_MESSAGE_ID_GET_BATTLE_INFO, {kMatched});
    ASSERT_EQ(run.posts.size(), 1u);
    EXPECT_EQ(Field(run.posts[0], field::kOrbsToRemove), "5");
    EXPECT_EQ(Field(run.posts[0], field::kBattleRequestType), "1");
}

TEST_F(BattleRequestsTest, TheInfosTournamentFollowsTheBattleKind) {
    struct Case {
        int kind;
        std::int64_t battleContest;
        const char* sent;
    };
    // The next tournament is counted from the profile's 500, which gives 501. It is neither the
    // battle's own 503 nor the one after the live 502.
    const Case cases[] = {
        {0, 500, "500"},                   // a tournament battle of the profile's tournament
        {0, 503, "501"},                   // one of another: the next
        {1, 498, "498"},                   // quick and friend battles: their own
        {2, 499, "499"}, {7, 498, "501"},  // any other kind: the next
    };
    for (const auto& c : cases) {
        GameManagerScript::profile->battleJoined = c.kind;
        GameManagerScript::currentBattle->battleContestID = c.battleContest;
        const auto run = Send(FISHING_MESSAGE_ID_GET_BATTLE_INFO, {kMatched});
        ASSERT_EQ(run.posts.size(), 1u);
        EXPECT_EQ(Field(run.posts[0], field::kContestId), c.sent) << c.kind;
        EXPECT_EQ(Field(run.posts[0], field::kFriendUserId), "0000");
    }
}

TEST_F(BattleRequestsTest, ARefusedOrMalformedReplyIsRetriedAndWritesNothing) {
    // Status 1 with nine fields: retried; after the last attempt the ticket fails.
    auto run = Send(
        FISHING_MESSAGE_ID_SEND_BATTLE_QUICK_CREATE_REQUEST,
        {"1\t0\t0\t0\t0\t0\t0\tx\t0", "1\t0\t0\t0\t0\t0\t0\tx\t0", "1\t0\t0\t0\t0\t0\t0\tx\t0"});
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    // Two retries mean three attempts in all, and each one used up a refused reply.
    EXPECT_EQ(run.posts.size(), 3u);
    // The status is kept even from a refused reply, but the other fields are not: the name stays
    // empty although the reply carried "x".
    EXPECT_EQ(run.info.statusCode, 1);
    EXPECT_EQ(run.info.opponentNickname, "");

    // A number that does not read, or a short reply, is a failed attempt; the next good one
    // stands.
    run = Send(FISHING_MESSAGE_ID_GET_BATTLE_INFO,
               {"0\t2\t502\tx77\t1\t2\t3\tA\t4", "0\t2\t502", kMatched});
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    // The first reply has "x77" where the battle ID belongs and the second stops after three
    // fields, so the good one arrives on the last attempt allowed.
    EXPECT_EQ(run.posts.size(), 3u);
    EXPECT_EQ(run.info.battleID, 77);

    // A friend create without a friend found sends nothing.
    run = Send(FISHING_MESSAGE_ID_SEND_BATTLE_FRIEND_CREATE_REQUEST, {kMatched}, 2, "");
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    EXPECT_TRUE(run.posts.empty());
    // The callback still runs exactly once although nothing was posted, so a caller waiting on it
    // is not left hanging.
    EXPECT_EQ(run.callbacks, 1);
}

TEST_F(BattleRequestsTest, TheCloserSendsThePriorBattleAndARefusalEndsAtOnce) {
    // The prior battle differs from the current 77, so the posted ID shows which of the two was
    // taken.
    GameManagerScript::currentBattle->priorBattleID = 76;
    auto run = Send(FISHING_MESSAGE_ID_SEND_BATTLE_CLOSER, {"0\t80\tReel Rita\t79"});
    ASSERT_EQ(run.status, TICKET_STATUS_READY);
    ASSERT_EQ(run.posts.size(), 1u);
    EXPECT_NE(run.posts[0].url.find("live/bc/v0.72/battle/closer"), std::string::npos);
    EXPECT_EQ(Field(run.posts[0], field::kPriorBattleId), "76");
    // The signed text here is just the user ID "u-1", the prior battle 76 and the key.
    EXPECT_EQ(Field(run.posts[0], field::kSignature), protocol::ServerHash("u-176"
                                                                           "0123456789abcdef"));
    EXPECT_EQ(run.closer.ownOunces, 80);
    EXPECT_EQ(run.closer.opponentNickname, "Reel Rita");
    EXPECT_EQ(run.closer.opponentOunces, 79);

    run = Send(FISHING_MESSAGE_ID_SEND_BATTLE_CLOSER, {"3\t0\t \t0", "0\t1\tX\t1"}, 2);
    // A refused closer is final, unlike a refused create, which is tried again. The good second
    // reply is never fetched.
    EXPECT_EQ(run.status, TICKET_STATUS_NO_DATA);
    EXPECT_EQ(run.posts.size(), 1u) << "no further attempt, whatever attempts remain";
    EXPECT_EQ(run.callbacks, 1);

    run = Send(FISHING_MESSAGE_ID_SEND_BATTLE_CLOSER, {"0\t1\tX", "0\t1\tX\t1"}, 2);
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    // A reply of three fields instead of four is a failed attempt and not a refusal, so the next
    // one is asked for.
    EXPECT_EQ(run.posts.size(), 2u);
}

TEST(BattleRecordTest, ResetClearsTheBattleButKeepsTheLastWeightsAndName) {
    BattleRecord r;
    r.battleContestID = 5;
    r.battleID = 9;
    r.startTime = 100;
    r.endTime = 200;
    r.priorBattleID = 9;
    r.battleState = BATTLE_STATE_FILLED;
    r.ownOunces = 80;
    r.opponentNickname = "Lunker Lou";
    r.opponentOunces = 79;
    r.Reset();
    EXPECT_EQ(r.battleContestID, 0);
    EXPECT_EQ(r.battleID, 0);
    EXPECT_EQ(r.startTime, 0);
    EXPECT_EQ(r.endTime, 0);
    // The prior battle goes back to -1, the value for none, whereas the other IDs and times go to
    // 0.
    EXPECT_EQ(r.priorBattleID, -1);
    EXPECT_EQ(r.battleState, BATTLE_STATE_NO_BATTLE);
    EXPECT_EQ(r.ownOunces, 80);
    EXPECT_EQ(r.opponentNickname, "Lunker Lou");
    EXPECT_EQ(r.opponentOunces, 79);
}

TEST(BattleRecordTest, RunsFromTheStartSecondUpToButNotIncludingTheEnd) {
    BattleRecord r;
    r.startTime = 100;
    r.endTime = 200;
    struct Case {
        std::int32_t state;
        std::int64_t clock;
        bool running;
    };
    // The start second counts and the end second does not, so a battle from 100 to 200 runs at 199
    // but is over at 200. In states 0 and 1 it does not run even in the middle of that time.
    const Case cases[] = {{2, 99, false},  {2, 100, true},  {2, 199, true},
                          {2, 200, false}, {1, 150, false}, {0, 150, false}};
    for (const auto& c : cases) {
        r.battleState = c.state;
        EXPECT_EQ(r.IsRunning(c.clock), c.running) << c.state << " at " << c.clock;
    }
}

TEST(BattleRecordTest, EachReplyCopiesItsOwnFields) {
    // One record takes all three replies in turn, so each check also shows what a later reply
    // leaves standing from an earlier one.
    BattleRecord r;
    r.priorBattleID = 4;
    BattleInfoReply info;
    info.battleState = 2;
    info.battleContestID = 700;
    info.battleID = 12;
    info.startTime = 10;
    info.endTime = 20;
    info.ownOunces = 3;
    info.opponentNickname = "Jiggin Jo";
    info.opponentOunces = 6;
    r.FillFromBattleReply(info);
    EXPECT_EQ(r.battleContestID, 700);
    EXPECT_EQ(r.battleID, 12);
    EXPECT_EQ(r.opponentNickname, "Jiggin Jo");
    EXPECT_EQ(r.priorBattleID, 4) << "the reply leaves the prior battle alone";

    BattleCloserReply closer;
    closer.ownOunces = 90;
    closer.opponentNickname = "Skiff Sally";
    closer.opponentOunces = 91;
    r.FillFromCloserReply(closer);
    EXPECT_EQ(r.ownOunces, 90);
    EXPECT_EQ(r.opponentOunces, 91);
    // The closer brings only weights and a name, so battle 12 from the info reply is still there.
    EXPECT_EQ(r.battleID, 12);

    PlayerDataReply login;
    login.battleContestID = 800;
    login.battleID = 13;
    login.battleState = 1;
    login.battleStartTime = 30;
    login.battleEndTime = 40;
    login.opponentNickname = "";
    login.opponentOunces = 0;
    login.priorBattleID = -1;
    r.FillFromLogin(login);
    EXPECT_EQ(r.battleID, 13);
    EXPECT_EQ(r.battleState, 1);
    // The login does replace the prior battle, here 4 with -1, unlike the battle reply above.
    EXPECT_EQ(r.priorBattleID, -1);
    EXPECT_EQ(r.ownOunces, 90) << "the login leaves the own weight alone";
}

}  // namespace
