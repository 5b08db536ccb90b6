// The local server's tournaments: settling a finished one among the bracket's players and the
// rival anglers, the prize paid once, the closer, and the lifetime totals the uploads grow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "local_server_test_support.h"
#include "localserver/contest_calendar.h"
#include "localserver/contest_prizes.h"
#include "localserver/rival_anglers.h"
#include "server/contest_results_request.h"
#include "server/player_login_fill.h"
#include "server/player_stats_request.h"
#include "server/protocol/contest_fields.h"
#include "server/protocol/player_fields.h"

namespace {

using namespace test_support;
namespace cr = protocol::contest_results;
namespace pl = protocol::player_login;

// Two minutes, so a test finishes a tournament by moving the clock a little.
constexpr std::int64_t kLength = 120;
// A clock inside tournament kContest, 30 s after it started.
constexpr std::int64_t kContest = 14166000;
// The start worked back from the id: 14166000 * 120 = 1699920000, plus the start hour in seconds.
constexpr std::int64_t kStart = kContest * kLength + localserver::kContestStartHour * 3600;

// Each test gets its own fixture, and with it an empty in-memory server and a clock set inside
// kContest. Tests move now past the end to have the tournament settled.
class ContestResultsServerTest : public ::testing::Test {
  protected:
    ContestResultsServerTest() : server(Config(":memory:")) {}

    // The path is a parameter so that the restart test can open two servers in turn on one file.
    // Every server built from this config reads the same now.
    localserver::LocalServerConfig Config(const std::string& path) {
        localserver::LocalServerConfig config;
        config.databasePath = path;
        config.contestLengthSeconds = kLength;
        config.clock = [this] { return now; };
        return config;
    }

    // With "0000" the server makes a new player; with an id it gave before, the session goes on as
    // that player.
    Session Join(localserver::LocalServer& s, const std::string& nickname,
                 const std::string& userId = "0000") {
        const Session session = OpenSession(s, userId);
        Post(s, Target(protocol::PlayerLoginLayout()),
             SignedForm(protocol::PlayerLoginLayout(), {session.userId, nickname}, session.key));
        return session;
    }
    Session Join(const std::string& nickname) { return Join(server, nickname); }

    // An upload of the day so far in `contest`, with the tournaments still to settle.
    void Fished(localserver::LocalServer& s, const Session& session, std::int64_t contest,
                std::int32_t bass, std::int32_t ounces, std::vector<std::int64_t> previous,
                std::int32_t bracket = 0) {
        StatsUploadSnapshot snapshot;
        snapshot.userID = session.userId;
        snapshot.bracketID = bracket;
        snapshot.currentContestID = contest;
        snapshot.todaysBassCount = bass;
        snapshot.todaysOunces = ounces;
        // Slots past the list keep their default, and entries past the snapshot's capacity are
        // left out.
        for (std::size_t i = 0; i < previous.size() && i < snapshot.previousContests.size(); ++i) {
            snapshot.previousContests[i] = previous[i];
        }
        const auto reply = Post(s, Target(protocol::PlayerStatsLayout()),
                                SignedForm(protocol::PlayerStatsLayout(),
                                           StatsUploadValues(snapshot, now), session.key));
        // A fatal assertion leaves this helper only, so the calling test still runs on after a
        // failed upload.
        ASSERT_EQ(reply.httpStatus, 200) << reply.body;
    }
    void Fished(const Session& session, std::int64_t contest, std::int32_t bass,
                std::int32_t ounces, std::vector<std::int64_t> previous, std::int32_t bracket = 0) {
        Fished(server, session, contest, bass, ounces, std::move(previous), bracket);
    }

    struct Answer {
        // Starts at a value that the mapping in Results does not give, so a reply that cannot be
        // read matches none of the verdicts the tests expect.
        TicketStatus verdict = TicketStatus::TICKET_STATUS_INVALID_TICKET;
        ContestResultsReply record;
    };
    // The results of `contest` as the game reads them.
    Answer Results(const Session& session, std::int64_t contest) {
        const auto reply = Post(server, Target(protocol::ContestResultsLayout()),
                                SignedForm(protocol::ContestResultsLayout(),
                                           {session.userId, std::to_string(contest)}, session.key));
        EXPECT_EQ(reply.httpStatus, 200) << reply.body;
        Answer answer;
        const auto verdict =
            FillContestResultsReply(protocol::SplitReply(reply.body), answer.record);
        EXPECT_TRUE(verdict.has_value()) << reply.body;
        if (!verdict) return answer;
        // Maps the reply to the ticket status the tests compare. Whatever is neither ready nor
        // without data counts as failed, which is also what a tournament still running gives.
        switch (*verdict) {
            case AttemptVerdict::kReady:
                answer.verdict = TicketStatus::TICKET_STATUS_READY;
                break;
            case AttemptVerdict::kNoData:
                answer.verdict = TicketStatus::TICKET_STATUS_NO_DATA;
                break;
            default:
                answer.verdict = TicketStatus::TICKET_STATUS_FAILED;
                break;
        }
        return answer;
    }
    // The form names no tournament: which ones to settle has to come from the list in the player's
    // earlier uploads.
    void Close(const Session& session) {
        const auto reply =
            Post(server, Target(protocol::ContestCloserLayout()),
                 SignedForm(protocol::ContestCloserLayout(), {session.userId}, session.key));
        EXPECT_EQ(reply.httpStatus, 200) << reply.body;
    }
    // Always sends the nickname "Ann", so use it for Ann's session only.
    PlayerDataReply Login(localserver::LocalServer& s, const Session& session) {
        const auto reply =
            Post(s, Target(protocol::PlayerLoginLayout()),
                 SignedForm(protocol::PlayerLoginLayout(), {session.userId, "Ann"}, session.key));
        PlayerDataReply record;
        EXPECT_TRUE(FillPlayerLoginReply(protocol::SplitReply(reply.body), record).has_value());
        return record;
    }

    // The rivals ahead of `ounces` at the end of the tournament, and all who landed a fish.
    struct Field {
        std::int64_t ahead = 0;
        std::int64_t entrants = 0;
    };
    // Works out the rivals' part of the standings from their own figures, to compare with what the
    // server settled. It measures at the last second of the tournament, kStart + 119.
    Field RivalsAgainst(std::int64_t ounces) {
        Field field;
        const localserver::RivalAnglers& rivals = server.Rivals();
        const std::int64_t end = kStart + kLength - 1;
        for (std::size_t i = 0; i < rivals.Count(); ++i) {
            // A rival without a fish is no entrant and cannot be ahead either.
            if (rivals.ContestFish(i, kContest, kLength, end) <= 0) continue;
            ++field.entrants;
            // Strictly more: a rival with equal weight is not counted as ahead.
            if (rivals.ContestOunces(i, kContest, kLength, end) > ounces) ++field.ahead;
        }
        return field;
    }

    // Must stay above server, whose clock reads it.
    std::int64_t now = kStart + 30;
    localserver::LocalServer server;
};

// Ann's 300 ounces and Bo's 4,000 meet in bracket 0. Cy's 9,000 in bracket 2 must stay out:
// counted in, they would push Ann down a place and make Cy the featured winner.
TEST_F(ContestResultsServerTest, AFinishedTournamentRanksThePlayerAmongTheBracketAndTheRivals) {
    const auto ann = Join("Ann");
    const auto bo = Join("Bo");
    const auto cy = Join("Cy");
    Fished(ann, kContest, 3, 300, {kContest});
    Fished(bo, kContest, 2, 4000, {kContest});
    Fished(cy, kContest, 9, 9000, {kContest}, 2);  // another bracket

    EXPECT_EQ(Results(ann, kContest).verdict, TicketStatus::TICKET_STATUS_FAILED)
        << "the tournament still runs: asked about again later, never dropped";

    // Ten seconds past the end, so the same question that failed above can now be settled.
    now = kStart + kLength + 10;
    const auto answer = Results(ann, kContest);
    ASSERT_EQ(answer.verdict, TicketStatus::TICKET_STATUS_READY);
    const Field rivals = RivalsAgainst(300);
    // One for Ann's own place, one for Bo ahead of her, then each rival above 300 ounces.
    const std::int64_t rank = 2 + rivals.ahead;  // Bo's 4,000 ounces beat every rival
    const std::int64_t entrants = 2 + rivals.entrants;
    const ContestResultsReply& r = answer.record;
    EXPECT_EQ(r.playerRank, rank);
    const localserver::Prize prize = localserver::PrizeFor(rank, entrants);
    EXPECT_EQ(r.prizeCurrency, prize.currency);
    EXPECT_EQ(r.prizeAmount, prize.amount);
    EXPECT_EQ(r.tournamentNumber, kContest);
    EXPECT_EQ(r.newBracketID, localserver::NextBracket(0, rank, entrants));
    EXPECT_EQ(r.newBracketName, localserver::BracketName(r.newBracketID));
    EXPECT_EQ(r.playerOunces, 300);
    EXPECT_EQ(r.playerFishCount, 3);
    EXPECT_EQ(r.featuredName, "Bo") << "the winner";
    EXPECT_EQ(r.featuredOunces, 4000);
    EXPECT_EQ(r.featuredFishCount, 2);

    const auto winner = Results(bo, kContest).record;
    EXPECT_EQ(winner.playerRank, 1);
    // First place takes twice the top tier's prize: in the table at the end, first of 40 gets 10
    // where fourth gets 5.
    EXPECT_EQ(winner.prizeAmount, localserver::kPrizeTiers[0].prize * 2);
    EXPECT_EQ(winner.featuredName, "Ann") << "the runner-up beside the winner";
    // The winner moves up one bracket, from 0 to 1.
    EXPECT_EQ(winner.newBracketID, 1);
}

// The server learns of the collect from the uploads: while kContest is in the list the result
// stays ready, however often it is asked for, and once an upload leaves it out the answer becomes
// no data.
TEST_F(ContestResultsServerTest, APrizeIsPaidOnceTheGameHasDroppedTheTournament) {
    const auto ann = Join("Ann");
    Fished(ann, kContest, 2, 200, {kContest});
    // 130 s after the start is 10 s into the next tournament, which is why the uploads below name
    // kContest + 1.
    now = kStart + kLength + 10;
    const auto first = Results(ann, kContest);
    ASSERT_EQ(first.verdict, TicketStatus::TICKET_STATUS_READY);
    // Asked again before the game collected it (a lost reply, a restart): the same result.
    const auto again = Results(ann, kContest);
    EXPECT_EQ(again.verdict, TicketStatus::TICKET_STATUS_READY);
    EXPECT_EQ(again.record.playerRank, first.record.playerRank);
    EXPECT_EQ(again.record.prizeAmount, first.record.prizeAmount);
    // An upload that still lists it changes nothing; the one after the collect settles it.
    Fished(ann, kContest + 1, 0, 0, {kContest});
    EXPECT_EQ(Results(ann, kContest).verdict, TicketStatus::TICKET_STATUS_READY);
    Fished(ann, kContest + 1, 0, 0, {});
    EXPECT_EQ(Results(ann, kContest).verdict, TicketStatus::TICKET_STATUS_NO_DATA);
}

TEST_F(ContestResultsServerTest, WithoutACatchThereIsNoResult) {
    const auto ann = Join("Ann");
    Fished(ann, kContest, 0, 0, {});
    now = kStart + kLength + 10;
    // Besides the finished tournament this asks for one Ann never fished in, for zero and for a
    // negative id. None may answer as failed, since that verdict means asking again later.
    for (const std::int64_t contest : {kContest, kContest - 5, std::int64_t{0}, std::int64_t{-3}}) {
        EXPECT_EQ(Results(ann, contest).verdict, TicketStatus::TICKET_STATUS_NO_DATA) << contest;
    }
}

// Closing settles a tournament without anyone asking for its results, and it fixes the asker's
// place against the weights known at that moment.
TEST_F(ContestResultsServerTest, TheCloserSettlesTheListedTournamentsForGood) {
    const auto ann = Join("Ann");
    const auto bo = Join("Bo");
    Fished(ann, kContest, 2, 900, {kContest});
    Fished(bo, kContest, 1, 100, {kContest});
    now = kStart + kLength + 10;
    Close(ann);
    EXPECT_TRUE(server.Results().Find(ann.userId, kContest).has_value());
    EXPECT_FALSE(server.Results().Find(bo.userId, kContest).has_value()) << "only the asker's";
    // A late upload for the finished tournament no longer moves the result.
    Fished(bo, kContest, 5, 9900, {kContest});
    // Bo's late 9,900 ounces would beat Ann's 900 and make her second if the standings were worked
    // out again.
    EXPECT_EQ(Results(ann, kContest).record.playerRank, 1);
}

// Uploads carry the day's totals, so the lifetime totals grow by the difference to the upload
// before. Bass: 2 + 1 + 0 + 1 + 0 = 4; ounces: 100 + 60 + 0 + 40 + 0 = 200. A fall, as on a new
// trip or a new day, takes nothing away and sets the level from which the next rise counts.
TEST_F(ContestResultsServerTest, LifetimeTotalsGrowWithEachRiseOfTheDayAndOutliveARestart) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("brindlecove-contest-test-" + std::to_string(::getpid()) + ".db");
    // The process id keeps parallel runs apart; a file left under the same name would add its old
    // totals to these.
    std::filesystem::remove(path);
    Session session;
    {
        // The block ends this server's life before the second one opens the file, as a restart
        // would.
        localserver::LocalServer first(Config(path.string()));
        session = Join(first, "Ann");
        Fished(first, session, kContest, 2, 100, {kContest});
        Fished(first, session, kContest, 3, 160, {kContest});
        Fished(first, session, kContest, 3, 160, {kContest});  // saved again: no rise
        Fished(first, session, kContest + 1, 1, 40, {kContest, kContest + 1});  // a new trip
        Fished(first, session, kContest + 1, 0, 0, {kContest, kContest + 1});   // a new day
        const PlayerDataReply login = Login(first, session);
        EXPECT_EQ(login.totalBassCount, 4);
        EXPECT_EQ(login.totalOunces, 200);
    }
    {
        localserver::LocalServer second(Config(path.string()));
        const Session again = Join(second, "Ann", session.userId);
        // The totals belong to the player, so the check below means something only if the old id
        // was taken up again.
        ASSERT_EQ(again.userId, session.userId);
        const PlayerDataReply login = Login(second, again);
        EXPECT_EQ(login.totalBassCount, 4);
        EXPECT_EQ(login.totalOunces, 200);
    }
    std::filesystem::remove(path);
}

// Places pay by their share of the field, so the same rank can be worth different prizes. Currency
// 0 is orbs and 1 is coins.
TEST(ContestPrizes, PlacesPayByTierAndMoveBetweenBrackets) {
    struct Case {
        std::int64_t rank;
        std::int64_t entrants;
        int currency;
        std::int64_t amount;
        std::int64_t bracketFrom1;
    };
    // Each pair of neighbours marks an edge for 40 entrants: fourth still gets orbs and moves up,
    // fifth gets 500 coins and stays; twelfth gets 500, thirteenth 100. Place 31 drops a bracket,
    // yet last of 3 keeps its own. Ranks 0 and 41 lie outside the field, so they pay nothing and
    // move nobody.
    const Case cases[] = {
        {1, 1, 0, 10, 2},    {1, 40, 0, 10, 2},   {4, 40, 0, 5, 2},    {5, 40, 1, 500, 1},
        {12, 40, 1, 500, 1}, {13, 40, 1, 100, 1}, {31, 40, 1, 100, 0}, {3, 3, 1, 100, 1},
        {0, 40, 0, 0, 1},    {41, 40, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const localserver::Prize prize = localserver::PrizeFor(c.rank, c.entrants);
        EXPECT_EQ(prize.currency, c.currency) << c.rank << " of " << c.entrants;
        EXPECT_EQ(prize.amount, c.amount) << c.rank << " of " << c.entrants;
        EXPECT_EQ(localserver::NextBracket(1, c.rank, c.entrants), c.bracketFrom1)
            << c.rank << " of " << c.entrants;
    }
    // The ends hold: a winner in the top bracket stays there, and the last of 10 in bracket 0 does
    // not fall below it.
    EXPECT_EQ(localserver::NextBracket(localserver::kBracketCount - 1, 1, 10),
              localserver::kBracketCount - 1);
    EXPECT_EQ(localserver::NextBracket(0, 10, 10), 0);
    // An id past the last bracket gets the last bracket's name.
    EXPECT_EQ(localserver::BracketName(99),
              localserver::BracketName(localserver::kBracketCount - 1));
}

}  // namespace
