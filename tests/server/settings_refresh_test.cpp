// The game settings are asked for again every refresh period, never during a fight, and a good
// answer retunes the running game.
#include <gtest/gtest.h>

#include "handshake_scene.h"
#include "server/protocol/reply_layouts.h"

namespace {

using test_support::HandshakeScene;
namespace gs = protocol::game_settings;

std::string SettingsWithCastRefill(int seconds) {
    auto fields = protocol::SplitReply(test_support::SettingsReply());
    fields[gs::kCastRefillSeconds] = std::to_string(seconds);
    return test_support::Joined(fields);
}

TEST(SettingsRefresh, TheSettingsAreAskedForAgainAndAppliedEachPeriod) {
    HandshakeScene g;
    g.manager->settingsRefreshPeriodSeconds = 10.0f;
    g.script.settings = SettingsWithCastRefill(300);
    g.RunUntilSettled();
    ASSERT_EQ(g.Posts("settings"), 1);
    // Hold the state machine where it is: the refresh goes by the state alone.
    g.manager->openPopupCount = 1;

    g.script.settings = SettingsWithCastRefill(120);
    g.Frames(42);  // 10.5 s
    EXPECT_EQ(g.Posts("settings"), 2);
    EXPECT_EQ(GameManagerScript::session->GetCastRefillSeconds(), 120);
    EXPECT_FALSE(g.manager->gameSettingsRefreshPending);

    // A refresh that fails changes nothing, and the next period asks again.
    g.script.settings.clear();
    g.Frames(40);  // 10 s
    EXPECT_TRUE(g.manager->gameSettingsRefreshPending) << "out, in its retry delay";
    g.Frames(24);  // the failed attempt's wait
    EXPECT_EQ(g.Posts("settings"), 3);
    EXPECT_EQ(GameManagerScript::session->GetCastRefillSeconds(), 120);
    EXPECT_FALSE(g.manager->gameSettingsRefreshPending);
}

TEST(SettingsRefresh, NothingIsAskedForWhileAFishIsOnTheLine) {
    HandshakeScene g;
    g.manager->settingsRefreshPeriodSeconds = 10.0f;
    g.RunUntilSettled();
    ASSERT_EQ(g.Posts("settings"), 1);
    g.manager->openPopupCount = 1;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    g.Frames(120);  // 30 s
    EXPECT_EQ(g.Posts("settings"), 1);
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    g.Frames(22);  // 5.5 s
    EXPECT_EQ(g.Posts("settings"), 2);
}

}  // namespace
