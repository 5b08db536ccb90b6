// The scripted player in the shop against the embedded local server: a returning player with orbs
// to spend buys a gear level with touches alone, and the next login hands the level back with the
// orbs it cost taken off.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/game_manager_script.h"
#include "profile/player_profile.h"
#include "tests/app/returning_player.h"
#include "tests/app/temp_folder.h"
#include "tests/app/trace_capture.h"

namespace {

using app_test::LogIn;
using app_test::PutTutorialBehindThePlayer;
using app_test::TempFolder;
using app_test::TraceCapture;

struct Gear {
    int lure = 0;
    int attractant = 0;
    int sonar = 0;
    int currentLure = 0;
    int orbs = 0;
};

Gear GearOf(const PlayerProfile& profile) {
    return {profile.lureLevel, profile.attractantLevel, profile.sonarLevel, profile.currentLure,
            profile.GetOrbs()};
}

TEST(AutoplayShop, BuysAGearLevelWithItsOrbsAndTheNextLoginKeepsIt) {
    TempFolder folder("autoplay-shop");
    constexpr int kOrbs = 12;
    {
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        // The orbs go up to the server with the tutorial's progress.
        GameManagerScript::profile->SetOrbs(kOrbs);
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        ASSERT_TRUE(host.Quit());
    }

    TraceCapture trace;
    Gear afterRound;
    {
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        // Long enough for the visit and a cast after it, short of a level-up's orbs.
        app::RunHeadless(host, {{}, 20.0}, nullptr, &player);
        afterRound = GearOf(*GameManagerScript::profile);
        ASSERT_TRUE(host.Quit());
    }
    // The first lure is the cheapest level on the page: the player takes it and puts it on.
    const std::string text = trace.str();
    const std::string bought = "purchase item=lure currency=orbs price=";
    const std::size_t at = text.find(bought);
    ASSERT_NE(at, std::string::npos) << text;
    const int price = std::stoi(text.substr(at + bought.size()));
    EXPECT_TRUE(trace.Has("popup close=UpgradeCurrentGearPopup")) << "the purchase never settled";
    EXPECT_TRUE(trace.Has("popup close=BuyGearPopup")) << "the gear page was left open";
    EXPECT_EQ(afterRound.lure, 1);
    EXPECT_EQ(afterRound.currentLure, 1) << "the change-lure round ends on the new lure";
    EXPECT_EQ(afterRound.orbs, kOrbs - price);
    EXPECT_TRUE(trace.Has("cast target=1")) << "play did not go on after the shop";

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    const Gear atLogin = GearOf(*GameManagerScript::profile);
    EXPECT_EQ(atLogin.lure, afterRound.lure);
    EXPECT_EQ(atLogin.attractant, afterRound.attractant);
    EXPECT_EQ(atLogin.sonar, afterRound.sonar);
    EXPECT_EQ(atLogin.currentLure, afterRound.currentLure);
    EXPECT_EQ(atLogin.orbs, kOrbs - price) << "the orbs the level cost stay spent";
    host.Quit();
}

}  // namespace
