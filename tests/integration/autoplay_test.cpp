// The scripted player against the embedded local server: a returning player who has been through
// the tutorial lets --autoplay play a few simulated minutes with touches alone; a fish is landed,
// and the server keeps what it earned for the next session. A player still without a nickname
// gets one typed at the nickname entry, and the server keeps it.
#include "app/autoplay.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/game_host.h"
#include "app/headless_run.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "profile/player_profile.h"
#include "tests/app/temp_folder.h"

namespace {

using app_test::TempFolder;

// Boot, handshake and splash take a few seconds of game time; the wait gives up well past that.
constexpr int kFramesToLogIn = 60 * 30;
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

// Starts a game on `folder` and steps it until the player is logged in (bounded).
bool LogIn(app::GameHost& host) {
    std::string error;
    if (!host.Start(error)) {
        ADD_FAILURE() << error;
        return false;
    }
    for (int frame = 0; frame < kFramesToLogIn && !host.ConnectedAndLoggedIn(); ++frame) {
        host.Step();
    }
    return host.ConnectedAndLoggedIn() && GameManagerScript::profile != nullptr;
}

class TraceCapture {
  public:
    TraceCapture() { SetTraceSink(&lines_); }
    ~TraceCapture() { SetTraceSink(nullptr); }
    bool Has(const std::string& text) const { return lines_.str().find(text) != std::string::npos; }
    std::string str() const { return lines_.str(); }

  private:
    std::ostringstream lines_;
};

// One session that leaves a returning player on `folder`, the tutorial's pages behind them (the
// nickname entry too, when `nicknameChosen`); the server keeps that progress with the player's
// stats. Answers the totals the player had, or nullopt when the session failed.
std::optional<Totals> PrepareReturningPlayer(const TempFolder& folder, bool nicknameChosen) {
    app::GameHost host({folder.path(), {}});
    if (!LogIn(host)) {
        ADD_FAILURE() << "the first session never logged in";
        return std::nullopt;
    }
    PlayerProfile& profile = *GameManagerScript::profile;
    profile.welcomeTutorialShown = true;
    profile.enterNicknameShown = nicknameChosen;
    profile.talentTutorialShown = true;
    for (int step = 1; step < PlayerProfile::kTutorialStepCount; ++step) {
        MarkTutorialStepDone(profile, static_cast<FISHING_TUTORIAL_TYPE>(step));
    }
    const Totals before = TotalsOf(profile);
    SessionRecord& session = *GameManagerScript::session;
    session.RequestStatsUpload(false, false, false, false);
    for (int frame = 0; frame < kFramesToLogIn && session.statsUploadResult == 0; ++frame) {
        host.Step();
    }
    if (session.statsUploadResult != 1) {
        ADD_FAILURE() << "the stats upload never went through";
        return std::nullopt;
    }
    if (!host.Quit()) return std::nullopt;
    return before;
}

TEST(Autoplay, PlaysMinutesLandsAFishAndTheServerKeepsWhatItEarned) {
    TempFolder folder("autoplay");
    const auto prepared = PrepareReturningPlayer(folder, true);
    ASSERT_TRUE(prepared);
    const Totals before = *prepared;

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
    ASSERT_TRUE(PrepareReturningPlayer(folder, false));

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

}  // namespace
