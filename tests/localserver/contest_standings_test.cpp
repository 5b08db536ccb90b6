// The local server's leaderboards: the statistics uploads enter the players' catches, and the
// top-players request answers the tournament, monthly and all-time standings from them.
#include <gtest/gtest.h>

#include "local_server_test_support.h"
#include "localserver/contest_calendar.h"
#include "server/contest_top_players_fill.h"
#include "server/player_login_fill.h"
#include "server/player_stats_request.h"
#include "server/protocol/contest_fields.h"

namespace {

using namespace test_support;
using protocol::ContestTopPlayersLayout;
using protocol::PlayerLoginLayout;
using protocol::PlayerStatsLayout;
namespace ct = protocol::contest_top;

// 2023-11-14 22:13:20 UTC: inside tournament 19675, which started that morning at 5.
constexpr std::int64_t kNow = 1700000000;
constexpr std::int64_t kLiveContest = 19675;
constexpr std::int64_t kOctoberContest = kLiveContest - 30;

class ContestStandingsTest : public ::testing::Test {
  protected:
    ContestStandingsTest() : server(Config()) {}

    static localserver::LocalServerConfig Config() {
        localserver::LocalServerConfig config;
        config.clock = [] { return kNow; };
        return config;
    }

    Session Join(const std::string& nickname) {
        const Session session = OpenSession(server, "0000");
        const auto reply =
            Post(server, Target(PlayerLoginLayout()),
                 SignedForm(PlayerLoginLayout(), {session.userId, nickname}, session.key));
        EXPECT_EQ(reply.httpStatus, 200);
        return session;
    }

    // A statistics upload of the day so far in `contest` (0: the game does not know it yet).
    void Fished(const Session& session, std::int32_t bracket, std::int64_t contest,
                std::int32_t bassCount, std::int32_t ounces) {
        StatsUploadSnapshot s;
        s.userID = session.userId;
        s.bracketID = bracket;
        s.currentContestID = contest;
        s.todaysBassCount = bassCount;
        s.todaysOunces = ounces;
        const auto reply =
            Post(server, Target(PlayerStatsLayout()),
                 SignedForm(PlayerStatsLayout(), StatsUploadValues(s, kNow), session.key));
        ASSERT_EQ(reply.httpStatus, 200);
    }

    localserver::Reply Ask(const Session& session, const std::vector<std::string>& values) {
        return Post(server, Target(ContestTopPlayersLayout()),
                    SignedForm(ContestTopPlayersLayout(), values, session.key));
    }

    // The board as the game reads it.
    ContestTopPlayersReply Board(const Session& session, std::int32_t bracket, int kind,
                                 std::int64_t contest = 0) {
        const auto reply = Ask(session, {session.userId, std::to_string(bracket),
                                         std::to_string(contest), std::to_string(kind)});
        EXPECT_EQ(reply.httpStatus, 200) << reply.body;
        ContestTopPlayersReply record;
        EXPECT_EQ(FillContestTopPlayersReply(protocol::SplitReply(reply.body), kind, record), 0);
        return record;
    }

    localserver::LocalServer server;
};

TEST_F(ContestStandingsTest, TheTournamentRanksTheBracketHeaviestFirst) {
    const auto ann = Join("Ann");
    const auto bo = Join("Bo");
    const auto cy = Join("Cy");
    const auto dee = Join("");
    Fished(ann, 1, 0, 2, 300);
    Fished(bo, 1, kLiveContest, 3, 500);
    Fished(cy, 2, 0, 4, 900);   // another bracket
    Fished(dee, 1, 0, 1, 200);  // no nickname yet
    Fished(ann, 1, 0, 3, 420);  // the latest upload of the day stands

    const auto r = Board(ann, 1, ct::kTournament);
    EXPECT_EQ(r.tournamentNumber, kLiveContest);
    EXPECT_EQ(r.entrantCount, 3);
    EXPECT_EQ(r.rowCount, 3);
    EXPECT_EQ(r.playerRank, 2);
    ASSERT_EQ(r.tournamentRows.size(), 3u);
    EXPECT_EQ(r.tournamentRows[0].name, "Bo");
    EXPECT_EQ(r.tournamentRows[0].ounces, 500);
    EXPECT_EQ(r.tournamentRows[1].name, "Ann");
    EXPECT_EQ(r.tournamentRows[1].ounces, 420);
    EXPECT_EQ(r.tournamentRows[2].name, "Angler");
    EXPECT_EQ(r.tier1Currency, 0);
    EXPECT_EQ(r.tier1Percent, 10);
    EXPECT_EQ(r.tier3Percent, 100);

    // Asked for by its id, the tournament is the same one.
    EXPECT_EQ(Board(cy, 2, ct::kTournament, kLiveContest).playerRank, 1);
}

TEST_F(ContestStandingsTest, AnAnglerWhoLandedNothingIsNotAnEntrant) {
    const auto ann = Join("Ann");
    Fished(ann, 1, 0, 0, 0);
    const auto r = Board(ann, 1, ct::kTournament);
    EXPECT_EQ(r.entrantCount, 0);
    EXPECT_EQ(r.playerRank, -1);
    EXPECT_TRUE(r.tournamentRows.empty());
}

TEST_F(ContestStandingsTest, TheMonthAndAllTimeSumEveryTournamentOverEveryBracket) {
    const auto ann = Join("Ann");
    const auto bo = Join("Bo");
    Fished(ann, 1, kOctoberContest, 5, 1000);
    Fished(ann, 1, kLiveContest - 1, 2, 150);
    Fished(ann, 1, kLiveContest, 2, 100);
    Fished(bo, 3, kLiveContest, 4, 400);

    const auto monthly = Board(ann, 1, ct::kMonthly);
    EXPECT_EQ(monthly.monthlyRowCount, 2);
    EXPECT_EQ(monthly.monthlyRank, 2);
    EXPECT_EQ(monthly.monthlyOunces, 250);
    ASSERT_EQ(monthly.monthlyRows.size(), 2u);
    EXPECT_EQ(monthly.monthlyRows[0].name, "Bo");
    EXPECT_EQ(monthly.monthlyRows[0].ounces, 400);
    EXPECT_EQ(monthly.monthlyFeaturedName, "Ann") << "last month's leader";
    EXPECT_EQ(monthly.monthlyFeaturedOunces, 1000);
    EXPECT_EQ(monthly.entrantCount, 1) << "the tournament part comes too";

    const auto allTime = Board(bo, 3, ct::kAllTime);
    EXPECT_EQ(allTime.allTimeRowCount, 2);
    EXPECT_EQ(allTime.allTimeRank, 2);
    ASSERT_EQ(allTime.allTimeRows.size(), 2u);
    EXPECT_EQ(allTime.allTimeRows[0].name, "Ann");
    EXPECT_EQ(allTime.allTimeRows[0].ounces, 1250);
}

TEST_F(ContestStandingsTest, ABadRequestIsRefused) {
    const auto ann = Join("Ann");
    const struct {
        const char* what;
        std::vector<std::string> values;
    } cases[] = {
        {"a board that is not one", {ann.userId, "1", "0", "3"}},
        {"a board that is not a number", {ann.userId, "1", "0", "monthly"}},
        {"a contest that is not a number", {ann.userId, "1", "1e5", "0"}},
        {"a bracket that is not a number", {ann.userId, "one", "0", "0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ask(ann, c.values).httpStatus, localserver::kRefusedMalformed) << c.what;
    }
    auto forged = SignedForm(ContestTopPlayersLayout(), {ann.userId, "1", "0", "0"}, ann.key);
    forged[protocol::BuildFormFieldNames()[protocol::field::kLeaderboardType]] = "2";
    EXPECT_EQ(Post(server, Target(ContestTopPlayersLayout()), forged).httpStatus,
              localserver::kRefusedSignature);
}

TEST(ContestCalendar, TournamentsAndTheirMonths) {
    EXPECT_EQ(localserver::LiveContestId(kNow, 86400), kLiveContest);
    EXPECT_EQ(localserver::LiveContestId(kNow, 0), 0);
    EXPECT_EQ(localserver::ContestMonth(kLiveContest, 86400), 202311);
    EXPECT_EQ(localserver::ContestMonth(kOctoberContest, 86400), 202310);
    EXPECT_EQ(localserver::PreviousMonth(202401), 202312);
    EXPECT_EQ(localserver::PreviousMonth(202311), 202310);
    // Ids no calendar places: nothing is entered under them.
    EXPECT_FALSE(localserver::ContestMonth(0, 86400).has_value());
    EXPECT_FALSE(localserver::ContestMonth(-5, 86400).has_value());
    EXPECT_FALSE(localserver::ContestMonth(std::int64_t{1} << 62, 86400).has_value());
}

}  // namespace
