// The scripted player's errands between casts: it opens the daily gift from the store's video
// page and takes it, and it visits the settings page, flips a switch and back, reads the
// statistics tab and closes the page, leaving the switch as it found it.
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

// Time for the handful of fish after which the player looks round the pages.
constexpr double kPlaySeconds = 300.0;

// Where `line` first shows in the trace; npos when it never does.
std::size_t At(const std::string& trace, const std::string& line) {
    return trace.find(line);
}

TEST(AutoplayErrands, TakesTheDailyGiftAndVisitsTheSettingsAndStatistics) {
    TempFolder folder("autoplay-errands");
    int weatherBefore = 0;
    {
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        weatherBefore = GameManagerScript::profile->weatherOption;
        ASSERT_TRUE(host.Quit());
    }

    TraceCapture trace;
    std::int64_t nextGift = 0;
    std::int64_t serverNow = 0;
    int weatherAfter = -1;
    {
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        app::RunHeadless(host, {{}, kPlaySeconds}, nullptr, &player);
        nextGift = GameManagerScript::profile->nextGiftAvailableTic;
        serverNow = GameManagerScript::session->serverTimeNow;
        weatherAfter = GameManagerScript::profile->weatherOption;
        ASSERT_TRUE(host.Quit());
    }
    const std::string text = trace.str();

    // The gift: the store's video page, the gift page, the first daily gift's five orbs.
    const std::size_t giftOpen = At(text, "popup open=GiftPopup");
    ASSERT_NE(giftOpen, std::string::npos) << text;
    EXPECT_NE(At(text, "gift kind=2 amount=5 source=1"), std::string::npos) << text;
    EXPECT_NE(At(text, "popup close=GiftPopup"), std::string::npos) << "the gift page never closed";
    EXPECT_GT(nextGift, serverNow) << "the next daily gift is not pushed ahead";

    // The settings: opened, the switch flipped and flipped back, the statistics read, closed.
    const std::size_t open = At(text, "popup open=SettingsPopup");
    ASSERT_NE(open, std::string::npos) << text;
    const std::size_t off = At(text, "settings switch=weather value=");
    ASSERT_NE(off, std::string::npos) << text;
    const std::size_t back = text.find("settings switch=weather value=", off + 1);
    ASSERT_NE(back, std::string::npos) << "the switch was flipped only once";
    const std::size_t stats = At(text, "settings tab=stats");
    const std::size_t close = At(text, "popup close=SettingsPopup");
    ASSERT_NE(stats, std::string::npos) << text;
    ASSERT_NE(close, std::string::npos) << "the settings page never closed";
    EXPECT_LT(open, off);
    EXPECT_LT(back, stats);
    EXPECT_LT(stats, close);
    EXPECT_EQ(weatherAfter, weatherBefore) << "the switch was not left as it was";

    // Play goes on after the errands.
    EXPECT_NE(text.find("\nlanded ", std::max(close, giftOpen)), std::string::npos)
        << "no fish landed after the errands";
}

}  // namespace
