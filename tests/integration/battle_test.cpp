// A quick battle against one of the local server's rivals, with short battle times, played by the
// scripted player across restarts: the entry is paid once and outlives a restart, the battle is
// found again from the login in the middle of it, and its result is shown and paid once, as the
// server closed it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "engine/sqlite_settings_store.h"
#include "localserver/battle_store.h"
#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "profile/player_profile.h"
#include "server/battle_record.h"
#include "tests/app/returning_player.h"
#include "tests/app/temp_folder.h"
#include "tests/app/trace_capture.h"

namespace {

using app_test::LogIn;
using app_test::PutTutorialBehindThePlayer;
using app_test::TempFolder;
using app_test::TraceCapture;

// Battles of two minutes, which start two minutes after their entry.
constexpr std::int64_t kBattleLength = 120;
// Enough for the scripted player's shopping and a battle's entry.
constexpr std::int32_t kOrbsAtStart = 40;
constexpr int kFramesPerSecond = 60;

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// Plays (with the scripted player, when given) until `done` holds or `seconds` of game time have
// passed; true when `done` came.
bool PlayUntil(app::GameHost& host, app::Autoplay* player, double seconds,
               const std::function<bool()>& done) {
    const auto frames = static_cast<std::int64_t>(seconds * kFramesPerSecond);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        if (player != nullptr) player->BeforeFrame();
        host.Step();
    }
    return done();
}

struct Result {
    std::int32_t id = 0;
    std::string outcome;
    std::int32_t ownOunces = 0;
    std::int32_t opponentOunces = 0;
    std::int32_t prize = 0;
};

std::optional<Result> ResultShown(const std::string& trace) {
    static const std::regex line(
        R"(battle result id=(\d+) outcome=(\w+) own_oz=(\d+) opponent_oz=(\d+) prize=(\d+))");
    std::smatch m;
    if (!std::regex_search(trace, m, line)) return std::nullopt;
    return Result{std::stoi(m[1]), m[2], std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
}

class QuickBattle : public ::testing::Test {
  protected:
    void SetUp() override {
        // A seasoned angler with orbs to spend, past every tutorial page and catch reward, so
        // that the battle's pages are what comes up between the casts.
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        PlayerProfile& p = *GameManagerScript::profile;
        p.curLevel = 12;
        p.totalBassCount = 500;
        p.catchemRewardsLevel = 99;
        p.SetOrbs(kOrbsAtStart);
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        userId = p.userID;
        ASSERT_TRUE(host.Quit());
    }

    // A session of the game on the same data folder, short battles on its own server.
    struct Session {
        explicit Session(const TempFolder& folder) : host({folder.path(), {}}), player(host) {
            host.SetLocalBattleLength(kBattleLength);
        }
        app::GameHost host;
        app::Autoplay player;
    };

    localserver::LocalServer ServerFile() const {
        localserver::LocalServerConfig config;
        config.databasePath = (folder.path() / "local-server.db").string();
        return localserver::LocalServer(config);
    }

    TempFolder folder{"quick-battle"};
    std::string userId;
};

TEST_F(QuickBattle, EntryPaidOnceFoundAgainAfterARestartAndTheResultPaidOnce) {
    TraceCapture trace;
    std::int32_t battleId = 0;
    std::int32_t orbsAfterEntry = 0;
    std::int32_t entryCost = 0;
    {
        // Entered, then the game quits at once: the entry must not come back with the restart.
        Session s(folder);
        ASSERT_TRUE(LogIn(s.host));
        entryCost = GameManagerScript::session->GetBattleEntryOrbs();
        ASSERT_GT(entryCost, 0);
        ASSERT_TRUE(PlayUntil(s.host, &s.player, 600.0, [&] {
            return trace.Has("battle entered") && s.host.manager()->openPopupCount == 0;
        })) << trace.str();
        EXPECT_TRUE(trace.Has("battle entered paid=" + std::to_string(entryCost))) << trace.str();
        const BattleRecord& battle = *GameManagerScript::currentBattle;
        ASSERT_NE(battle.battleState, BATTLE_STATE_NO_BATTLE);
        battleId = battle.battleID;
        orbsAfterEntry = GameManagerScript::profile->GetOrbs();
        ASSERT_TRUE(s.host.Quit());
    }
    std::int32_t ouncesBeforeRestart = 0;
    {
        Session s(folder);
        ASSERT_TRUE(LogIn(s.host));
        const BattleRecord& battle = *GameManagerScript::currentBattle;
        EXPECT_EQ(battle.battleID, battleId) << "the login finds the battle";
        EXPECT_NE(battle.battleState, BATTLE_STATE_NO_BATTLE);
        EXPECT_EQ(GameManagerScript::profile->GetOrbs(), orbsAfterEntry)
            << "the entry stays paid across the restart";
        EXPECT_EQ(GameManagerScript::profile->battleJoined, 1) << "a quick battle";
        // Fished into the running battle until a catch counts in it, then the game quits.
        ASSERT_TRUE(PlayUntil(s.host, &s.player, 600.0, [&] {
            return battle.IsRunning(GameManagerScript::session->GetClock()) &&
                   GameManagerScript::profile->battleOunces > 0 &&
                   GameManagerScript::gameState == GAME_STATE_FISHING_RUN;
        })) << trace.str();
        EXPECT_TRUE(trace.Has("popup open=BattleBeginsPopup")) << trace.str();
        ouncesBeforeRestart = GameManagerScript::profile->battleOunces;
        ASSERT_TRUE(s.host.Quit());
    }
    std::int32_t orbsAfterResult = 0;
    {
        Session s(folder);
        ASSERT_TRUE(LogIn(s.host));
        const BattleRecord& battle = *GameManagerScript::currentBattle;
        EXPECT_EQ(battle.battleID, battleId) << "the login finds the battle in its middle";
        EXPECT_EQ(battle.battleState, BATTLE_STATE_FILLED);
        EXPECT_EQ(GameManagerScript::profile->battleOunces, ouncesBeforeRestart);
        EXPECT_EQ(Count(trace.str(), "battle entered"), 1u) << "entered once";
        ASSERT_TRUE(PlayUntil(s.host, &s.player, 900.0, [&] {
            return trace.Has("battle paid=") && s.host.manager()->openPopupCount == 0;
        })) << trace.str();
        orbsAfterResult = GameManagerScript::profile->GetOrbs();
        ASSERT_TRUE(s.host.Quit());
    }
    EXPECT_TRUE(trace.Has("popup open=BattleCompletePopup")) << trace.str();
    const auto result = ResultShown(trace.str());
    ASSERT_TRUE(result) << trace.str();
    EXPECT_EQ(result->id, battleId);
    EXPECT_GE(result->ownOunces, ouncesBeforeRestart);
    const std::string outcome = result->ownOunces > result->opponentOunces   ? "won"
                                : result->ownOunces < result->opponentOunces ? "lost"
                                                                             : "tie";
    EXPECT_EQ(result->outcome, outcome);
    const std::int32_t prize = outcome == "won" ? 2 * entryCost : outcome == "tie" ? entryCost : 0;
    EXPECT_EQ(result->prize, prize);
    EXPECT_TRUE(trace.Has("battle paid=" + std::to_string(prize) +
                          " orbs=" + std::to_string(orbsAfterResult)))
        << trace.str();

    {
        // Once more, without a player: nothing is shown or paid again.
        Session s(folder);
        ASSERT_TRUE(LogIn(s.host));
        EXPECT_EQ(GameManagerScript::currentBattle->battleState, BATTLE_STATE_NO_BATTLE);
        EXPECT_EQ(GameManagerScript::profile->GetOrbs(), orbsAfterResult);
        PlayUntil(s.host, nullptr, 240.0, [] { return false; });
        EXPECT_EQ(GameManagerScript::profile->GetOrbs(), orbsAfterResult);
        ASSERT_TRUE(s.host.Quit());
    }
    EXPECT_EQ(Count(trace.str(), "popup open=BattleResultsPopup"), 1u) << trace.str();
    EXPECT_EQ(Count(trace.str(), "battle paid="), 1u);

    // The server closed the battle with the weights the game showed, and keeps the orbs paid.
    localserver::LocalServer server = ServerFile();
    ASSERT_TRUE(server.Ready()) << server.Problem();
    bool failed = false;
    const auto kept = server.Battles().Find(userId, battleId, 0, failed);
    ASSERT_TRUE(kept) << failed;
    EXPECT_TRUE(kept->closed);
    EXPECT_EQ(kept->ownOunces, result->ownOunces);
    const auto row = server.Progress().LoadOrCreate(userId, "");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[static_cast<std::size_t>(localserver::ProgressColumnIndex("orbs"))],
              std::to_string(orbsAfterResult));
}

TEST_F(QuickBattle, ABattleNobodyTakesUpIsRefundedOnceWhatWasPaid) {
    {
        // The server's settings keep every rival away from quick battles.
        engine::SqliteSettingsStore settings(folder.path() / "settings.db");
        ASSERT_TRUE(settings.IsOpen());
        settings.SetInt64(localserver::kBattleMatchSetting, 30LL * 86400);
        ASSERT_TRUE(settings.Save());
        ASSERT_TRUE(settings.WaitForWrites());
    }
    TraceCapture trace;
    std::int32_t orbsAfterRefund = 0;
    std::int32_t battleId = 0;
    std::int32_t entry = 0;
    {
        Session s(folder);
        ASSERT_TRUE(LogIn(s.host));
        entry = GameManagerScript::session->GetBattleEntryOrbs();
        ASSERT_TRUE(PlayUntil(s.host, &s.player, 900.0, [&] {
            if (battleId == 0) battleId = GameManagerScript::currentBattle->battleID;
            return trace.Has("battle paid=") && s.host.manager()->openPopupCount == 0;
        })) << trace.str();
        orbsAfterRefund = GameManagerScript::profile->GetOrbs();
        ASSERT_TRUE(s.host.Quit());
    }
    EXPECT_FALSE(trace.Has("popup open=BattleBeginsPopup")) << "nobody came";
    const auto result = ResultShown(trace.str());
    ASSERT_TRUE(result) << trace.str();
    EXPECT_EQ(result->outcome, "refund");
    EXPECT_EQ(result->id, battleId);
    EXPECT_TRUE(trace.Has("battle entered paid=" + std::to_string(entry))) << trace.str();
    EXPECT_EQ(result->prize, entry) << "what was paid comes back";
    {
        // A restart neither finds the battle again nor refunds it twice.
        Session s(folder);
        ASSERT_TRUE(LogIn(s.host));
        EXPECT_EQ(GameManagerScript::currentBattle->battleState, BATTLE_STATE_NO_BATTLE);
        PlayUntil(s.host, nullptr, 240.0, [] { return false; });
        EXPECT_EQ(GameManagerScript::profile->GetOrbs(), orbsAfterRefund);
        ASSERT_TRUE(s.host.Quit());
    }
    EXPECT_EQ(Count(trace.str(), "popup open=BattleResultsPopup"), 1u) << trace.str();
    localserver::LocalServer server = ServerFile();
    bool failed = false;
    const auto kept = server.Battles().Find(userId, battleId, 0, failed);
    ASSERT_TRUE(kept) << failed;
    EXPECT_TRUE(kept->unfilled);
}

}  // namespace
