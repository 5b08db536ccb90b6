// The scripted player against the embedded local server: a returning player who has been through
// the tutorial lets --autoplay play a few simulated minutes with touches alone; a fish is landed,
// and the server keeps what it earned for the next session. A player still without a nickname
// gets one typed at the nickname entry, and the server keeps it. A brand-new player goes through
// the tutorial's lessons and pages, buys its first gear, and keeps landing fish after them.
#include "app/autoplay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// Long enough for several attempts, each a few seconds from cast to results.
constexpr double kPlaySeconds = 240.0;

struct Totals {
    int coins = 0;
    int level = 0;
    int experience = 0;

    // Experience counts within a level, so a level gained is more even with less of it.
    bool GainedOver(const Totals& before) const {
        return std::pair(level, experience) > std::pair(before.level, before.experience);
    }
};

Totals TotalsOf(const PlayerProfile& profile) {
    return {profile.GetCoins(), profile.curLevel, profile.GetExperienceThisLevel()};
}

TEST(Autoplay, PlaysMinutesLandsAFishAndTheServerKeepsWhatItEarned) {
    TempFolder folder("autoplay");
    Totals before;
    {
        // A returning player: the tutorial's pages are behind them.
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        // The server keeps the tutorial's progress: it goes up with the player's stats.
        ASSERT_TRUE(PutTutorialBehindThePlayer(host)) << "the stats upload never went through";
        before = TotalsOf(*GameManagerScript::profile);
        ASSERT_TRUE(host.Quit());
    }

    TraceCapture trace;
    {
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        const app::RunOutcome outcome =
            app::RunHeadless(host, {{}, kPlaySeconds}, nullptr, &player);
        EXPECT_EQ(outcome.end, app::RunEnd::LimitReached);
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has("popup close=TitlePagePopup")) << "PLAY was never tapped";
    EXPECT_TRUE(trace.Has("cast target=1")) << "no cast at a fish:\n" << trace.str();
    EXPECT_TRUE(trace.Has("hookset result=hooked")) << "no fish hooked";
    EXPECT_TRUE(trace.Has("fight result=won")) << "no fight won";
    ASSERT_TRUE(trace.Has("landed species=")) << "no fish landed";

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    const Totals after = TotalsOf(*GameManagerScript::profile);
    EXPECT_GT(after.coins, before.coins);
    EXPECT_TRUE(after.GainedOver(before))
        << "level " << after.level << " experience " << after.experience << " after level "
        << before.level << " experience " << before.experience;
    host.Quit();
}

TEST(Autoplay, TypesANameAtTheNicknameEntryAndTheServerKeepsIt) {
    TempFolder folder("autoplay-nickname");
    {
        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host)) << "the first session never logged in";
        ASSERT_TRUE(PutTutorialBehindThePlayer(host, false))
            << "the stats upload never went through";
        ASSERT_TRUE(host.Quit());
    }

    TraceCapture trace;
    {
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        app::RunHeadless(host, {{}, 60.0}, nullptr, &player);
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has("popup open=EnterNicknamePopup")) << trace.str();
    EXPECT_TRUE(trace.Has("popup close=EnterNicknamePopup")) << "the entry never closed";
    EXPECT_TRUE(trace.Has("cast target=1")) << "play did not go on after the entry";

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    const PlayerProfile& profile = *GameManagerScript::profile;
    EXPECT_EQ(profile.nickname, "Autoplay Angler");
    EXPECT_FALSE(profile.friendCode.empty()) << "the server's unique id comes back at login";
    EXPECT_TRUE(profile.enterNicknameShown);
    host.Quit();
}

TEST(Autoplay, ANewPlayerGoesThroughTheTutorialAndTheServerKeepsTheRound) {
    TempFolder folder("autoplay-new-player");
    TraceCapture trace;
    Totals afterRound;
    {
        app::GameHost host({folder.path(), {}});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        app::Autoplay player(host);
        // Time for the lessons, the nickname, the talent lesson and fish after them.
        app::RunHeadless(host, {{}, 300.0}, nullptr, &player);
        afterRound = TotalsOf(*GameManagerScript::profile);
        ASSERT_TRUE(host.Quit());
    }
    EXPECT_TRUE(trace.Has("popup open=TutorialPopup")) << "no lesson shown";
    EXPECT_TRUE(trace.Has("popup close=EnterNicknamePopup")) << "the nickname entry never closed";
    EXPECT_TRUE(trace.Has("popup close=TalentUpgradesPopup")) << "the talent lesson never ended";
    // The level-up's gear lesson waits for the gear button; the orbs of the first levels pay
    // for the first lure.
    EXPECT_TRUE(trace.Has("popup close=BuyGearPopup")) << "the gear lesson never ended";
    EXPECT_TRUE(trace.Has("purchase item=lure currency=orbs")) << "no gear bought";
    // The first fish comes in the lessons; more come once they are over.
    const std::string text = trace.str();
    std::size_t landed = 0;
    for (std::size_t at = text.find("\nlanded "); at != std::string::npos;
         at = text.find("\nlanded ", at + 1)) {
        ++landed;
    }
    EXPECT_GE(landed, 3u) << text;

    // What the round earned is what the server hands back at the next login.
    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host)) << "the later session never logged in";
    const Totals atLogin = TotalsOf(*GameManagerScript::profile);
    EXPECT_EQ(atLogin.coins, afterRound.coins);
    EXPECT_EQ(atLogin.level, afterRound.level);
    EXPECT_EQ(atLogin.experience, afterRound.experience);
    host.Quit();
}

}  // namespace
