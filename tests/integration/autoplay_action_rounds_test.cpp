// The scripted player plays the timed tap rounds offered to it with touches alone; what a round
// paid reaches the server and is there at the next login.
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

struct ActionRound {
    BonusRoundType type;
    const char* popup;
};

class AutoplayActionRound : public ::testing::TestWithParam<ActionRound> {};

TEST_P(AutoplayActionRound, TheScriptedPlayerPlaysTheRoundAndTheServerKeepsThePay) {
    const ActionRound round = GetParam();
    const std::string typeName(BonusRoundTypeName(round.type));
    TempFolder folder("autoplay-" + typeName);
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
        host.manager()->RequestBonusRound(static_cast<int>(round.type));
        app::Autoplay player(host);
        // Long enough for the half-minute round and its upload, too short for a second round.
        app::RunHeadless(host, {{}, 60.0}, nullptr, &player);
        afterRound = *GameManagerScript::profile;
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has(std::string("popup open=") + round.popup)) << trace.str();
    ASSERT_NE(trace.str().find("\nbonus round=" + typeName + " coins="), std::string::npos)
        << "the round never ended";
    EXPECT_TRUE(trace.Has(std::string("popup close=") + round.popup)) << "the player never left";
    // Every tap aims at something that pays, so the round won something.
    EXPECT_EQ(trace.str().find("\nbonus round=" + typeName + " coins=0 orbs=0"), std::string::npos);

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    EXPECT_EQ(GameManagerScript::profile->GetCoins(), afterRound.GetCoins());
    EXPECT_EQ(GameManagerScript::profile->GetOrbs(), afterRound.GetOrbs());
    host.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, AutoplayActionRound,
    ::testing::Values(ActionRound{BonusRoundType::TYPE_SWATTIN_SKEETERS, "SkeeterSwatBonusPopup"},
                      ActionRound{BonusRoundType::TYPE_BOBBIN_BOBBER, "BobbingBobberBonusPopup"}),
    [](const ::testing::TestParamInfo<ActionRound>& info) {
        return std::string(BonusRoundTypeName(info.param.type));
    });

}  // namespace
