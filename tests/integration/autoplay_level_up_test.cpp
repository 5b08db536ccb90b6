// The scripted player meets a level-up: it celebrates it, picks a bonus round and plays it, and
// collects the catch reward the same fish reached; the server keeps the level's orbs, the round's
// prizes and the reward for the next session.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/game_manager_script.h"
#include "fishing/experience_table.h"
#include "profile/player_profile.h"
#include "tests/app/returning_player.h"
#include "tests/app/temp_folder.h"
#include "tests/app/trace_capture.h"

namespace {

using app_test::LogIn;
using app_test::PutTutorialBehindThePlayer;
using app_test::TempFolder;
using app_test::TraceCapture;

TEST(AutoplayLevelUp, TheNextFishRaisesTheLevelAndTheRewardsComeBackAtTheNextLogin) {
    TempFolder folder("autoplay-level-up");
    {
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        // A player one fish short of level index 3 (which brings no tip page) and of the
        // trip's first catch reward.
        PlayerProfile& p = *GameManagerScript::profile;
        p.curLevel = 2;
        p.SetExperienceThisLevel(GetExperienceNeeded(host.manager()->experienceTable, 2) - 1);
        p.totalBassCount = 30;
        p.todaysBassCount = 9;
        p.catchemRewardsLevel = 0;
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        ASSERT_TRUE(host.Quit());
    }
    TraceCapture trace;
    PlayerProfile afterRound;
    {
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        app::RunHeadless(host, {{}, 240.0}, nullptr, &player);
        afterRound = *GameManagerScript::profile;
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has("popup open=LevelUpPopup")) << trace.str();
    EXPECT_TRUE(trace.Has("popup close=LevelUpPopup")) << "the level-up never closed";
    EXPECT_NE(trace.str().find("\nlevel up level=4 casts=+"), std::string::npos);
    EXPECT_TRUE(trace.Has("popup open=ChooseBonusRoundPopup"));
    EXPECT_NE(trace.str().find("\nbonus round=TYPE_BIG_SPIN coins="), std::string::npos);
    EXPECT_TRUE(trace.Has("catch reward milestone=1")) << "the catch reward was not collected";
    EXPECT_GE(afterRound.GetLevel(), 3);

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    const PlayerProfile& atLogin = *GameManagerScript::profile;
    EXPECT_EQ(atLogin.GetLevel(), afterRound.GetLevel());
    EXPECT_EQ(atLogin.GetOrbs(), afterRound.GetOrbs());
    EXPECT_EQ(atLogin.GetCoins(), afterRound.GetCoins());
    EXPECT_EQ(atLogin.catchemRewardsLevel, afterRound.catchemRewardsLevel);
    host.Quit();
}

}  // namespace
