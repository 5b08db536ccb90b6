// The scripted player in the shop against the embedded local server: a returning player buys a
// gear level with touches alone, paying with the orbs it has, with orbs traded for coins, or with
// the orbs of a video; the next login hands the level back with what it cost taken off.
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

struct Purse {
    int lure = 0;
    int attractant = 0;
    int sonar = 0;
    int currentLure = 0;
    int orbs = 0;
    int coins = 0;
};

Purse PurseOf(const PlayerProfile& profile) {
    return {profile.lureLevel,   profile.attractantLevel, profile.sonarLevel,
            profile.currentLure, profile.GetOrbs(),       profile.GetCoins()};
}

// The number after `key` in the first line that holds `line`; -1 when there is none.
int NumberIn(const std::string& text, const std::string& line, const std::string& key) {
    const std::size_t at = text.find(line);
    if (at == std::string::npos) return -1;
    const std::size_t value = text.find(key, at);
    if (value == std::string::npos) return -1;
    return std::stoi(text.substr(value + key.size()));
}

TEST(AutoplayShop, BuysAGearLevelHoweverItPaysAndTheNextLoginKeepsIt) {
    // The local server's prices: the first lure 5 orbs, 10 orbs for 200 coins below level 14
    // (offered from the fifth level), 2 orbs a video.
    const struct {
        const char* how;
        int orbs;
        int coins;
        int level;
        const char* before;  // the trace line of what paid for the lure, if anything did
    } cases[] = {
        {"with its orbs", 12, 0, 0, nullptr},
        {"with orbs traded for coins", 0, 450, 5, "purchase item=orbs currency=coins price="},
        {"with a video's orbs", 3, 0, 0, "video type=orbs rewarded=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TempFolder folder("autoplay-shop");
        {
            app::GameHost host({folder.path(), {}});
            ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
            // The purse goes up to the server with the tutorial's progress.
            PlayerProfile& profile = *GameManagerScript::profile;
            profile.SetOrbs(c.orbs);
            profile.SetCoins(c.coins);
            profile.curLevel = c.level;
            ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
            ASSERT_TRUE(host.Quit());
        }

        TraceCapture trace;
        Purse afterRound;
        {
            app::GameHost host({folder.path(), {}});
            std::string error;
            ASSERT_TRUE(host.Start(error)) << error;
            app::Autoplay player(host);
            // Long enough for the visit (a video runs five seconds) and a cast after it, short
            // of a catch's coins or a level-up's orbs.
            app::RunHeadless(host, {{}, 20.0}, nullptr, &player);
            afterRound = PurseOf(*GameManagerScript::profile);
            ASSERT_TRUE(host.Quit());
        }
        const std::string text = trace.str();
        // The first lure is the cheapest level on the page: the player takes it and puts it on.
        const std::string bought = "purchase item=lure currency=orbs";
        const int price = NumberIn(text, bought, "price=");
        ASSERT_GT(price, 0) << text;
        if (c.before) {
            const std::size_t paid = text.find(c.before);
            ASSERT_NE(paid, std::string::npos) << text;
            EXPECT_LT(paid, text.find(bought)) << "the orbs came before the lure";
        }
        EXPECT_TRUE(trace.Has("popup close=UpgradeCurrentGearPopup")) << "never settled";
        EXPECT_TRUE(trace.Has("popup close=BuyGearPopup")) << "the gear page was left open";
        EXPECT_EQ(afterRound.lure, 1);
        EXPECT_EQ(afterRound.currentLure, 1) << "the change-lure round ends on the new lure";
        EXPECT_TRUE(trace.Has("cast target=1")) << "play did not go on after the shop";

        const int traded = NumberIn(text, "purchase item=orbs currency=coins", "price=");
        const int orbsIn = c.orbs + (traded > 0 ? 10 : 0) +
                           (c.before && std::string(c.before).starts_with("video") ? 2 : 0);
        EXPECT_EQ(afterRound.orbs, orbsIn - price);
        EXPECT_EQ(afterRound.coins, c.coins - (traded > 0 ? traded : 0));

        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
        const Purse atLogin = PurseOf(*GameManagerScript::profile);
        EXPECT_EQ(atLogin.lure, afterRound.lure);
        EXPECT_EQ(atLogin.attractant, afterRound.attractant);
        EXPECT_EQ(atLogin.sonar, afterRound.sonar);
        EXPECT_EQ(atLogin.currentLure, afterRound.currentLure);
        EXPECT_EQ(atLogin.orbs, afterRound.orbs) << "what the level cost stays spent";
        EXPECT_EQ(atLogin.coins, afterRound.coins);
        host.Quit();
    }
}

}  // namespace
