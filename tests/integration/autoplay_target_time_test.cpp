// The scripted player plays a Target Time round offered to it with touches alone; the server
// keeps what the round paid for the next session.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/bonus_round_type.h"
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

TEST(AutoplayTargetTime, TheScriptedPlayerShootsTheTargetsAndTheServerKeepsThePay) {
    TempFolder folder("autoplay-target-time");
    {
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        ASSERT_TRUE(host.Quit());
    }
    TraceCapture trace;
    PlayerProfile afterRound;
    {
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the second session never logged in";
        host.manager()->RequestBonusRound(static_cast<int>(BonusRoundType::TYPE_TARGET_TIME));
        app::Autoplay player(host);
        // Long enough for the round and its upload, too short for a level-up's round after it.
        app::RunHeadless(host, {{}, 75.0}, nullptr, &player);
        afterRound = *GameManagerScript::profile;
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has("popup open=TargetTimeBonusPopup")) << trace.str();
    const std::size_t line = trace.str().find("\nbonus round=TYPE_TARGET_TIME coins=");
    ASSERT_NE(line, std::string::npos) << "the round never ended";
    EXPECT_TRUE(trace.Has("popup close=TargetTimeBonusPopup")) << "the player never left";
    // Only paying faces are shot, so the round won something.
    EXPECT_EQ(trace.str().find("\nbonus round=TYPE_TARGET_TIME coins=0 orbs=0"), std::string::npos);

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    EXPECT_EQ(GameManagerScript::profile->GetCoins(), afterRound.GetCoins());
    EXPECT_EQ(GameManagerScript::profile->GetOrbs(), afterRound.GetOrbs());
    host.Quit();
}

}  // namespace
