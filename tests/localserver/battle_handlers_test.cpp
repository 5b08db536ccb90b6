/*
 * Plays battles against a local server and checks the fields of its replies at chosen moments. A
 * BattleServer holds the server and a clock that moves when a test writes to it, so each step sets
 * the moment first and then asks. Its helpers sign a form with the session's key, post it and
 * split the reply into fields. A battle is in state 1 while it waits for an opponent and in state
 * 2 once it has one. Closing it after its end fixes both weights and frees the player for another
 * entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "local_server_test_support.h"
#include "localserver/contest_calendar.h"
#include "localserver/game_settings_fields.h"
#include "profile/stats_upload_snapshot.h"
#include "server/player_login_fill.h"
#include "server/player_stats_request.h"
#include "server/protocol/battle_fields.h"

namespace {

using namespace test_support;
using protocol::BattleCloserLayout;
using protocol::BattleLayout;
namespace bf = protocol::battle;

// A fixed start keeps tournament ids and battle times the same on each run; expected times are
// written as offsets from it.
constexpr std::int64_t kStart = 1800000000;

// A server whose clock the test moves, with short battles.
struct BattleServer {
    // The clock captures this and reads now at each call, so a test moves the server's time by
    // assigning now. The captured pointer ties the server to this object, which must therefore
    // stay where it was built.
    explicit BattleServer(localserver::BattleTimes times = {.waitSeconds = 60,
                                                            .lengthSeconds = 1800,
                                                            .matchSeconds = 20})
        : server([this, times] {
              localserver::LocalServerConfig config;
              config.clock = [this] { return now; };
              config.battleTimes = times;
              return config;
          }()) {}

    // Must stay above server: members are initialised in declaration order, and the server's clock
    // reads this one.
    std::int64_t now = kStart;
    localserver::LocalServer server;

    // The session alone carries no nickname; the login that follows hands it over, and its reply
    // is not needed here.
    Session Player(const std::string& nickname = "Reeler") {
        const Session s = OpenSession(server, "");
        Post(server, Target(protocol::PlayerLoginLayout()),
             SignedForm(protocol::PlayerLoginLayout(), {s.userId, nickname}, s.key));
        return s;
    }
    // The values are positional and must keep the order of BattleLayout. By default the player
    // holds 10 orbs and pays 3, an entry they can afford, and the friend id "0000" stands for no
    // friend.
    std::vector<std::string> Battle(const Session& s, int type,
                                    const std::string& friendId = "0000", int orbs = 10,
                                    int orbsOut = 3) {
        const std::vector<std::string> values{
            s.userId, std::to_string(type), "0",
            "4",      std::to_string(orbs), std::to_string(orbsOut),
            "0",      std::to_string(now),  friendId};
        return protocol::SplitReply(
            Post(server, Target(BattleLayout()), SignedForm(BattleLayout(), values, s.key)).body);
    }
    // Asking can change what the server keeps: once an unfilled battle is past its start, the
    // first answer still reports it and later logins no longer do.
    std::vector<std::string> Info(const Session& s) { return Battle(s, bf::kRequestInfo); }
    // The first field is the status: 0 closed, 1 no such battle, 2 not over yet, 3 never filled. A
    // closed battle adds the player's ounces, the opponent's nickname and the opponent's ounces.
    std::vector<std::string> Close(const Session& s, const std::string& battleId) {
        return protocol::SplitReply(
            Post(server, Target(BattleCloserLayout()),
                 SignedForm(BattleCloserLayout(), {s.userId, battleId}, s.key))
                .body);
    }
    // Reads the battle as a restarted game would. Comparing the optional result with 0 fails both
    // for a reply that cannot be read and for any other code.
    PlayerDataReply Login(const Session& s) {
        const auto reply = Post(server, Target(protocol::PlayerLoginLayout()),
                                SignedForm(protocol::PlayerLoginLayout(), {s.userId, ""}, s.key));
        PlayerDataReply record;
        EXPECT_EQ(FillPlayerLoginReply(protocol::SplitReply(reply.body), record), 0);
        return record;
    }
    // Weight reaches a battle through the stats upload, not through the battle form. It is a
    // total, not an increment: uploading 75 makes the battle read 75. Status 200 says only that
    // the upload was taken; one sent after the close gets it too and changes nothing.
    void UploadBattleOunces(const Session& s, std::int32_t battleId, std::int32_t ounces) {
        StatsUploadSnapshot snapshot;
        snapshot.userID = s.userId;
        snapshot.battleID = battleId;
        snapshot.priorBattleID = -1;
        snapshot.battleOunces = ounces;
        const auto reply = Post(
            server, Target(protocol::PlayerStatsLayout()),
            SignedForm(protocol::PlayerStatsLayout(), StatsUploadValues(snapshot, now), s.key));
        EXPECT_EQ(reply.httpStatus, 200) << reply.body;
    }
    // A lookup that finds someone answers with five fields, the token second. Any other length
    // yields an empty token, which the friend entry then refuses with status 4.
    std::string Token(const Session& s, const std::string& code) {
        const auto reply =
            protocol::SplitReply(Post(server, Target(protocol::PlayerLookupLayout()),
                                      SignedForm(protocol::PlayerLookupLayout(),
                                                 {s.userId, "0", "72", "0", code}, s.key))
                                     .body);
        return reply.size() == 5 ? reply[1] : "";
    }
};

// A reply that is too short throws from at() and fails the test instead of reading past the end. A
// field that is no number becomes -999, which no check here expects.
std::int64_t Num(const std::vector<std::string>& fields, int position) {
    return protocol::ParseInt64(fields.at(position)).value_or(-999);
}

// One battle by its offsets from kStart: entered at 0, matched at 20, started at 60, over at 60 +
// 1800 = 1860.
TEST(BattleHandlers, AQuickBattleIsFilledByARivalRunsOnTheClockAndClosesOnce) {
    BattleServer b;
    const Session me = b.Player();
    const auto entered = b.Battle(me, bf::kRequestQuickCreate);
    ASSERT_EQ(entered.size(), 9u);
    EXPECT_EQ(Num(entered, bf::kReplyStatusCode), 0);
    EXPECT_EQ(Num(entered, bf::kReplyBattleState), 1);
    EXPECT_EQ(Num(entered, bf::kReplyStartTime), kStart + 60);
    EXPECT_EQ(Num(entered, bf::kReplyEndTime), kStart + 60 + 1800);
    EXPECT_EQ(Num(entered, bf::kReplyContestId),
              localserver::LiveContestId(kStart, localserver::kDefaultContestLengthSeconds));
    const std::string id = entered[bf::kReplyBattleId];

    // One battle at a time, whatever kind the second asks for.
    for (int type : {bf::kRequestQuickCreate, bf::kRequestTournamentCreate}) {
        EXPECT_EQ(Num(b.Battle(me, type), bf::kReplyStatusCode), 2) << type;
    }

    // Exactly matchSeconds after the entry, so the boundary itself already counts as matched, 40 s
    // before the start.
    b.now = kStart + 20;
    const auto matched = b.Info(me);
    EXPECT_EQ(Num(matched, bf::kReplyBattleState), 2);
    EXPECT_EQ(matched[bf::kReplyBattleId], id);
    const std::string rival = matched[bf::kReplyOpponentNickname];
    const auto& rivals = b.server.Rivals().All();
    // The reply names the rival, but OuncesBetween takes an index, so the index is looked up by
    // nickname. If none matches, r equals the size and the assertion stops the test before it is
    // used.
    std::size_t r = 0;
    while (r < rivals.size() && rivals[r].nickname != rival) ++r;
    ASSERT_LT(r, rivals.size()) << rival;
    EXPECT_EQ(Num(matched, bf::kReplyOpponentOunces), 0) << "nothing counts before the start";

    b.now = kStart + 60 + 900;
    b.UploadBattleOunces(me, std::stoi(id), 75);
    const auto running = b.Info(me);
    EXPECT_EQ(Num(running, bf::kReplyOwnOunces), 75);
    // A rival's weight follows from its index and a span of time, so the test can work out the
    // same number. The + 1 takes in the current second.
    EXPECT_EQ(Num(running, bf::kReplyOpponentOunces),
              b.server.Rivals().OuncesBetween(r, kStart + 60, b.now + 1));
    EXPECT_EQ(Num(b.Close(me, id), 0), 2) << "not over yet";

    // A restart in the middle finds the battle again, with its kind.
    const auto login = b.Login(me);
    EXPECT_EQ(login.battleID, std::stoi(id));
    EXPECT_EQ(login.battleState, 2);
    // The kind of battle as the login gives it: 1 for a quick one, while the tournament battle
    // below reads 0 and the friend battle 2.
    EXPECT_EQ(login.battleJoined, 1);
    EXPECT_EQ(login.opponentNickname, rival);
    EXPECT_EQ(login.priorBattleID, -1);

    b.now = kStart + 60 + 1800 + 5;
    // The clock stands 5 s past the end, but the rival's weight stops at 1860, so the seconds
    // before the close add nothing.
    const std::int64_t finalRival = b.server.Rivals().OuncesBetween(r, kStart + 60, kStart + 1860);
    const auto closed = b.Close(me, id);
    ASSERT_EQ(closed.size(), 4u);
    EXPECT_EQ(closed, (std::vector<std::string>{"0", "75", rival, std::to_string(finalRival)}));
    // A lost reply asks again and reads the same; a late upload changes nothing now.
    b.UploadBattleOunces(me, std::stoi(id), 500);
    EXPECT_EQ(b.Close(me, id), closed);
    // Battle id 0 and state 0 both mean no battle, which is why the same entry that got status 2
    // earlier is now accepted.
    EXPECT_EQ(b.Login(me).battleID, 0);
    EXPECT_EQ(Num(b.Info(me), bf::kReplyBattleState), 0);
    EXPECT_EQ(Num(b.Battle(me, bf::kRequestQuickCreate), bf::kReplyStatusCode), 0);
}

TEST(BattleHandlers, ABattleNobodyFillsStaysWaitingAndIsForgottenOnceTold) {
    // The rival would come two minutes after the entry, but the battle starts after one.
    BattleServer b({.waitSeconds = 60, .lengthSeconds = 600, .matchSeconds = 120});
    const Session me = b.Player();
    const auto entered = b.Battle(me, bf::kRequestQuickCreate);
    // 130 is past the start at 60 and also past the rival's 120, so a match made on elapsed time
    // alone would wrongly show state 2 here.
    b.now = kStart + 130;
    // Past its start with no opponent: still waiting, and the login still has it once.
    EXPECT_EQ(b.Login(me).battleState, 1);
    const auto told = b.Info(me);
    EXPECT_EQ(Num(told, bf::kReplyBattleState), 1);
    EXPECT_EQ(told[bf::kReplyBattleId], entered[bf::kReplyBattleId]);
    EXPECT_EQ(b.Login(me).battleID, 0) << "refunded: a restart does not refund it again";
    // The battle is gone from the login but still known by its id: 3 says it was never filled,
    // unlike the 1 for an id that never existed.
    EXPECT_EQ(Num(b.Close(me, entered[bf::kReplyBattleId]), 0), 3);
    EXPECT_EQ(Num(b.Battle(me, bf::kRequestQuickCreate), bf::kReplyStatusCode), 0);
}

TEST(BattleHandlers, ATournamentBattleTakesTheWholeNextTournament) {
    BattleServer b;
    const Session me = b.Player();
    const auto entered = b.Battle(me, bf::kRequestTournamentCreate);
    const std::int64_t length = localserver::kDefaultContestLengthSeconds;
    const std::int64_t next = localserver::LiveContestId(kStart, length) + 1;
    EXPECT_EQ(Num(entered, bf::kReplyContestId), next);
    // A tournament's id times its length, moved by the start hour in seconds, is its start time.
    EXPECT_EQ(Num(entered, bf::kReplyStartTime),
              next * length + localserver::kContestStartHour * 3600);
    EXPECT_EQ(Num(entered, bf::kReplyEndTime) - Num(entered, bf::kReplyStartTime), length);
    b.now += 20;
    // The opponent comes 20 s after the entry as in a quick battle, although the start waits for
    // the next tournament.
    EXPECT_EQ(Num(b.Info(me), bf::kReplyBattleState), 2);
    EXPECT_EQ(b.Login(me).battleJoined, 0);
}

TEST(BattleHandlers, AFriendBattleNamesItsOpponentByTheLookupsToken) {
    BattleServer b;
    const Session me = b.Player("Me");
    const Session pal = b.Player("Pal");
    // The code others look Pal up by is the second field of the nickname reply.
    const auto palCode = protocol::SplitReply(
        Post(b.server, Target(protocol::NicknameLayout()),
             SignedForm(protocol::NicknameLayout(), {pal.userId, "Pal"}, pal.key))
            .body)[1];

    struct Case {
        std::string token;
        int status;
    };
    // A refused entry leaves no battle behind, or the accepted one after this loop would get
    // status 2.
    const Case refused[] = {
        {"0000", 4},                   // no friend
        {"not-a-token", 4},            // a token this server never gave
        {b.Token(me, "FFFFFFFF"), 4},  // nobody: the lookup gave no token
    };
    for (const auto& c : refused) {
        EXPECT_EQ(Num(b.Battle(me, bf::kRequestFriendCreate, c.token), 0), c.status) << c.token;
    }

    // A rival found by code battles at once.
    const auto rivalBattle = b.Battle(me, bf::kRequestFriendCreate, b.Token(me, "REEL_RITA"));
    EXPECT_EQ(Num(rivalBattle, 0), 0);
    // The clock has not moved since the entry, so a friend battle skips the 20 s wait for a match.
    EXPECT_EQ(Num(rivalBattle, bf::kReplyBattleState), 2);
    EXPECT_EQ(rivalBattle[bf::kReplyOpponentNickname], "Reel Rita");
    EXPECT_EQ(b.Login(me).battleJoined, 2);

    // A player: both sides get the battle, each seeing the other's weight.
    const Session other = b.Player("Other");
    const std::string palToken = b.Token(other, palCode);
    // This refusal must leave Pal free, because Other's entry against Pal comes next.
    EXPECT_EQ(Num(b.Battle(pal, bf::kRequestFriendCreate, b.Token(pal, palCode)), 0), 5)
        << "nobody battles themselves";
    const auto mine = b.Battle(other, bf::kRequestFriendCreate, palToken);
    ASSERT_EQ(Num(mine, 0), 0);
    EXPECT_EQ(mine[bf::kReplyOpponentNickname], "Pal");
    // Pal entered nothing; the battle Other created shows up on Pal's side with the same start.
    const auto theirs = b.Info(pal);
    EXPECT_EQ(Num(theirs, bf::kReplyBattleState), 2);
    EXPECT_EQ(theirs[bf::kReplyOpponentNickname], "Other");
    EXPECT_EQ(theirs[bf::kReplyStartTime], mine[bf::kReplyStartTime]);
    b.now += 100;
    b.UploadBattleOunces(pal, static_cast<std::int32_t>(Num(theirs, bf::kReplyBattleId)), 40);
    EXPECT_EQ(Num(b.Info(other), bf::kReplyOpponentOunces), 40);
    // Pal is busy now: a third player cannot take them on.
    const Session third = b.Player("Third");
    // 3 means the opponent is busy, where 2 means the asker is.
    EXPECT_EQ(Num(b.Battle(third, bf::kRequestFriendCreate, b.Token(third, palCode)), 0), 3);
}

// Holding 2 orbs against a cost of 3 gives status 6. Neither refusal leaves a battle behind, since
// the free entry after them is accepted.
TEST(BattleHandlers, AnEntryThatCostsMoreOrbsThanHeldIsRefused) {
    BattleServer b;
    const Session me = b.Player();
    EXPECT_EQ(Num(b.Battle(me, bf::kRequestQuickCreate, "0000", 2, 3), 0), 6);
    EXPECT_EQ(Num(b.Battle(me, 9), 0), 7) << "an unknown request type";
    EXPECT_EQ(Num(b.Battle(me, bf::kRequestQuickCreate, "0000", 0, 0), 0), 0) << "a free entry";
    EXPECT_EQ(Num(b.Close(me, "999"), 0), 1) << "no such battle";
}

// The expected times follow one pattern: the length is the asked value kept within 30 to 86400,
// the wait is the length up to 300, and the match time is half the length, rounded down, up to 60.
// So 61 gives 61, 61 and 30, and 600 gives 600, 300 and 60.
TEST(BattleTimes, AShortBattleWaitsAsLongAsItRunsAndIsTakenUpBeforeItStarts) {
    const struct {
        std::int64_t asked;
        localserver::BattleTimes times;
    } cases[] = {
        {30, {.waitSeconds = 30, .lengthSeconds = 30, .matchSeconds = 15}},
        {61, {.waitSeconds = 61, .lengthSeconds = 61, .matchSeconds = 30}},
        {600, {.waitSeconds = 300, .lengthSeconds = 600, .matchSeconds = 60}},
        // Outside the range the command lines take: kept to its ends.
        {0, {.waitSeconds = 30, .lengthSeconds = 30, .matchSeconds = 15}},
        {-5, {.waitSeconds = 30, .lengthSeconds = 30, .matchSeconds = 15}},
        {1LL << 40, {.waitSeconds = 300, .lengthSeconds = 86400, .matchSeconds = 60}},
    };
    for (const auto& c : cases) {
        const localserver::BattleTimes t = localserver::ShortBattleTimes(c.asked);
        EXPECT_EQ(t.waitSeconds, c.times.waitSeconds) << c.asked;
        EXPECT_EQ(t.lengthSeconds, c.times.lengthSeconds) << c.asked;
        EXPECT_EQ(t.matchSeconds, c.times.matchSeconds) << c.asked;
        // Strictly less, because a battle that reaches its start without an opponent stays
        // unfilled.
        EXPECT_LT(t.matchSeconds, t.waitSeconds) << "a rival comes before the start";
    }

    // The shortest battle on a server: matched before its start, over a battle's length later.
    BattleServer b(localserver::ShortBattleTimes(localserver::kShortestBattleSeconds));
    const Session me = b.Player();
    const auto entered = b.Battle(me, bf::kRequestQuickCreate);
    ASSERT_EQ(entered.size(), 9u);
    EXPECT_EQ(Num(entered, bf::kReplyStartTime), kStart + 30);
    EXPECT_EQ(Num(entered, bf::kReplyEndTime), kStart + 60);
    b.now = kStart + 15;
    EXPECT_EQ(Num(b.Info(me), bf::kReplyBattleState), 2);
    // Exactly the end time, not a second later: the close is already accepted.
    b.now = kStart + 60;
    EXPECT_EQ(Num(b.Close(me, entered[bf::kReplyBattleId]), 0), 0);
}

}  // namespace
