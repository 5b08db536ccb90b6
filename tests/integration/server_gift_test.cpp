// A gift the server holds for a player, played through the whole game against the local server:
// the next login opens the gift page, OK pays what it shows once, the server books it as taken,
// and the login after that neither offers it again nor loses what it paid.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "localserver/local_server.h"
#include "profile/player_profile.h"
#include "server/server_script.h"
#include "tests/app/returning_player.h"
#include "tests/app/temp_folder.h"
#include "tests/app/trace_capture.h"

namespace {

using app_test::LogIn;
using app_test::PutTutorialBehindThePlayer;
using app_test::TempFolder;
using app_test::TraceCapture;

constexpr int kGiftCoins = 777;
// The title page, the gift page and its booking take a few seconds of game time.
constexpr int kFramesForTheGift = 60 * 60;

// Plays with the scripted player's touches until `done` holds (bounded).
template <typename Done>
bool PlayUntil(app::GameHost& host, app::Autoplay& player, Done done) {
    for (int frame = 0; frame < kFramesForTheGift && !done(); ++frame) {
        player.BeforeFrame();
        host.Step();
    }
    return done();
}

TEST(ServerGift, IsOfferedAtTheNextLoginPaidOnceAndNeverOfferedAgain) {
    TempFolder folder("server-gift");
    localserver::LocalServerConfig config;
    config.databasePath = (folder.path() / "server.db").string();
    localserver::LocalServer server(config);
    ASSERT_TRUE(server.Start(0)) << server.Problem();
    const app::GameHostConfig game{folder.path(), server.BaseAddress()};

    std::string userId;
    int coinsBefore = 0;
    {
        app::GameHost host(game);
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        userId = GameManagerScript::profile->userID;
        coinsBefore = GameManagerScript::profile->GetCoins();
        ASSERT_TRUE(host.Quit());
    }
    ASSERT_FALSE(userId.empty());
    ASSERT_TRUE(server.Gifts().Hold({userId, 0, kGiftCoins, "Tight lines!\\nFrom the lake"}));

    {
        TraceCapture trace;
        app::GameHost host(game);
        ASSERT_TRUE(LogIn(host)) << "the gift session never logged in";
        app::Autoplay player(host);
        ASSERT_TRUE(PlayUntil(host, player, [&] { return trace.Has("popup close=GiftPopup"); }))
            << trace.str();
        EXPECT_TRUE(trace.Has("gift kind=0 amount=777 source=0")) << trace.str();
        // Nothing else paid in between: the title page and the gift page come first.
        EXPECT_EQ(GameManagerScript::profile->GetCoins(), coinsBefore + kGiftCoins);
        EXPECT_EQ(host.manager()->mainServer->messagePlayerData.giftAmount, 0);
        EXPECT_FALSE(server.Gifts().Waiting(userId)) << "the server still holds the gift";
        ASSERT_TRUE(host.Quit());
    }

    TraceCapture trace;
    app::GameHost host(game);
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    EXPECT_EQ(host.manager()->mainServer->messagePlayerData.giftAmount, 0);
    EXPECT_GE(GameManagerScript::profile->GetCoins(), coinsBefore + kGiftCoins)
        << "the server lost what the gift paid";
    const int coinsAtLogin = GameManagerScript::profile->GetCoins();
    // Past the title page and a gift check or two: the server's gift is not paid twice.
    app::Autoplay player(host);
    PlayUntil(host, player, [] { return false; });
    EXPECT_TRUE(trace.Has("popup close=TitlePagePopup")) << trace.str();
    EXPECT_FALSE(trace.Has("source=0")) << trace.str();
    EXPECT_GE(GameManagerScript::profile->GetCoins(), coinsAtLogin);
    host.Quit();
}

}  // namespace
