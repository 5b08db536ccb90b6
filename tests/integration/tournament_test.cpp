// Two short tournaments against the embedded local server: the scripted player fishes across
// their ends, sees each trip's summary and result, collects the prize, and what the game showed
// and kept agrees with what the server settled.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/game_manager_script.h"
#include "localserver/contest_calendar.h"
#include "localserver/local_server.h"
#include "profile/player_profile.h"
#include "tests/app/returning_player.h"
#include "tests/app/temp_folder.h"
#include "tests/app/trace_capture.h"

namespace {

using app_test::LogIn;
using app_test::PutTutorialBehindThePlayer;
using app_test::TempFolder;
using app_test::TraceCapture;

constexpr std::int64_t kLength = 120;
// Past the ends of three tournaments and the loops' waits that follow them (at most 179 s): the
// run may start late in a tournament, before the player's first catch.
constexpr double kPlaySeconds = 900.0;

struct Shown {
    std::int64_t rank;
    std::int64_t prize;
    std::string currency;
    std::int64_t tournament;
};

std::vector<Shown> ResultsShown(const std::string& trace) {
    static const std::regex line(
        R"(contest result rank=(-?\d+) prize=(\d+) currency=(\w+) tournament=(\d+))");
    std::vector<Shown> shown;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), line);
         it != std::sregex_iterator(); ++it) {
        shown.push_back(
            {std::stoll((*it)[1]), std::stoll((*it)[2]), (*it)[3], std::stoll((*it)[4])});
    }
    return shown;
}

TEST(Tournaments, TwoShortTournamentsAreSettledPaidOnceAndTheNextTripRuns) {
    TempFolder folder("tournaments");
    std::string firstUserId;
    {
        app::GameHost host({folder.path(), {}});
        host.SetLocalContestLength(kLength);
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        firstUserId = GameManagerScript::profile->userID;
        ASSERT_TRUE(host.Quit());
    }
    {
        // A seasoned angler, well into a high level, with gear and past every catch reward, so
        // that only the tournament's pages come up between the casts.
        localserver::LocalServerConfig config;
        config.databasePath = (folder.path() / "local-server.db").string();
        localserver::LocalServer server(config);
        auto row = server.Progress().LoadOrCreate(firstUserId, "");
        ASSERT_TRUE(row.has_value());
        (*row)[static_cast<std::size_t>(localserver::ProgressColumnIndex("total_bass_count"))] =
            "500";
        for (const auto& [column, value] :
             {std::pair{"catchem_rewards_level", "99"}, std::pair{"cur_level", "30"},
              std::pair{"experience_this_level", "0"}, std::pair{"lure_level", "8"},
              std::pair{"attractant_level", "4"}, std::pair{"sonar_level", "4"}}) {
            (*row)[static_cast<std::size_t>(localserver::ProgressColumnIndex(column))] = value;
        }
        ASSERT_TRUE(server.Progress().Save(firstUserId, *row));
    }

    TraceCapture trace;
    std::string userId;
    std::int64_t tripAtEnd = 0;
    std::int64_t liveAtEnd = 0;
    {
        app::GameHost host({folder.path(), {}});
        host.SetLocalContestLength(kLength);
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        const app::RunOutcome outcome =
            app::RunHeadless(host, {{}, kPlaySeconds}, nullptr, &player);
        EXPECT_EQ(outcome.end, app::RunEnd::LimitReached);
        userId = GameManagerScript::profile->userID;
        tripAtEnd = GameManagerScript::profile->currentContestID;
        liveAtEnd = GameManagerScript::liveContestID;
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has("contest live=")) << trace.str();
    EXPECT_TRUE(trace.Has("popup open=FishingTripCompletePopup")) << trace.str();
    const std::vector<Shown> shown = ResultsShown(trace.str());
    ASSERT_GE(shown.size(), 2u) << trace.str();
    EXPECT_EQ(tripAtEnd, liveAtEnd) << "the trip follows the live tournament";

    // What the server settled and kept, read from its file.
    localserver::LocalServerConfig config;
    config.databasePath = (folder.path() / "local-server.db").string();
    config.contestLengthSeconds = kLength;
    localserver::LocalServer server(config);
    ASSERT_TRUE(server.Ready()) << server.Problem();
    std::int64_t previous = 0;
    for (const Shown& s : shown) {
        EXPECT_GT(s.tournament, previous) << "each tournament is shown once, oldest first";
        previous = s.tournament;
        const auto kept = server.Results().Find(userId, s.tournament);
        ASSERT_TRUE(kept.has_value()) << s.tournament;
        EXPECT_EQ(kept->rank, s.rank);
        EXPECT_EQ(kept->prizeAmount, s.prize);
        EXPECT_EQ(s.currency, kept->prizeCurrency == 1 ? "coins" : "orbs");
        EXPECT_LT(s.tournament, liveAtEnd);
    }
    // Every shown result but perhaps the last (its upload may still have been on the way) has
    // been collected, so it is never paid again.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        EXPECT_TRUE(server.Results().Find(userId, shown[i].tournament)->collected)
            << shown[i].tournament;
    }
    // The next trip fishes in a later tournament, which the server has not settled.
    EXPECT_GT(tripAtEnd, shown.back().tournament);
    EXPECT_FALSE(server.Results().Find(userId, tripAtEnd).has_value());
    for (const Shown& s : shown) {
        EXPECT_TRUE(server.Contests().EntryOf(userId, s.tournament).has_value()) << s.tournament;
    }
}

}  // namespace
