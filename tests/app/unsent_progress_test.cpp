// Progress across quits, crashes and a server that was down: whatever the player saw reaches
// the server, unless another device played on meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "app/game_host.h"
#include "localserver/local_server.h"
#include "returning_player.h"
#include "temp_folder.h"
#include "trace_capture.h"
#include "ui/popup_press_yer_luck_bonus_script.h"
#include "ui/popup_start_fish_frenzy_script.h"

namespace {

using app_test::LogIn;
using app_test::TempFolder;
using app_test::TraceCapture;

// What a catch and a level-up leave behind, in the values the server keeps.
struct Progress {
    std::int32_t coins;
    std::int32_t level;
    std::int32_t experience;
};

// `asked` false: progress that asked for no upload of its own, as a bonus round's coins before
// the round is over.
void Earn(const Progress& p, bool asked = true) {
    PlayerProfile& profile = *GameManagerScript::profile;
    profile.SetCoins(p.coins);
    profile.curLevel = p.level;
    profile.totalExperience = p.experience;
    if (asked) GameManagerScript::session->RequestStatsUpload(false, false, false, false);
}

void ExpectProgress(const Progress& p) {
    const PlayerProfile& profile = *GameManagerScript::profile;
    EXPECT_EQ(profile.GetCoins(), p.coins);
    EXPECT_EQ(profile.curLevel, p.level);
    EXPECT_EQ(profile.totalExperience, p.experience);
}

// Frames until every upload asked for has gone (bounded); false when one never did.
bool UploadsDone(app::GameHost& host) {
    const SessionRecord& session = *GameManagerScript::session;
    for (int frame = 0; frame < app_test::kFramesToLogIn && session.statsUploadPending; ++frame) {
        host.Step();
    }
    return !session.statsUploadPending && session.statsUploadResult == 1;
}

// A local server of its own on a file, so that it can go down and come back between sessions.
class ServerOnAFile {
  public:
    explicit ServerOnAFile(const std::filesystem::path& file) {
        config_.databasePath = file.string();
    }
    std::string Up() {
        server_.emplace(config_);
        const auto port = server_->Start(0);
        EXPECT_TRUE(port.has_value());
        return server_->BaseAddress();
    }
    void Down() { server_.reset(); }

  private:
    localserver::LocalServerConfig config_;
    std::optional<localserver::LocalServer> server_;
};

TEST(UnsentProgress, QuitRightAfterACatchALevelUpOrABonusRoundStillReachesTheServer) {
    const struct {
        const char* what;
        Progress progress;
        bool asked;
    } cases[] = {
        {"a catch", {140, 0, 60}, true},
        {"a level-up", {140, 1, 900}, true},
        {"a bonus round cut short", {190, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder("unsent-quit");
        {
            app::GameHost host({folder.path(), {}});
            ASSERT_TRUE(LogIn(host));
            Earn(c.progress, c.asked);
            EXPECT_TRUE(host.Quit()) << "at once, with the upload just asked for";
        }
        app::GameHost again({folder.path(), {}});
        ASSERT_TRUE(LogIn(again));
        ExpectProgress(c.progress);
    }
}

TEST(UnsentProgress, AServerDownAtQuitGetsTheProgressAtTheNextStart) {
    TempFolder folder("unsent-down");
    ServerOnAFile server(folder.path() / "server.db");
    const Progress earned{260, 2, 1500};
    {
        app::GameHost host({folder.path() / "device", server.Up()});
        ASSERT_TRUE(LogIn(host));
        server.Down();
        Earn(earned);
        TraceCapture atQuit;
        EXPECT_TRUE(host.Quit());
        EXPECT_TRUE(atQuit.Has("progress unsent kept level=2 coins=260 orbs=0")) << atQuit.str();
    }
    TraceCapture trace;
    {
        app::GameHost host({folder.path() / "device", server.Up()});
        ASSERT_TRUE(LogIn(host));
        ExpectProgress(earned);
        EXPECT_TRUE(trace.Has("progress unsent applied")) << trace.str();
        EXPECT_TRUE(UploadsDone(host)) << "sent at once";
        EXPECT_TRUE(host.Quit());
        EXPECT_FALSE(trace.Has("progress unsent kept")) << "nothing left unsent";
    }
    // A third start on a fresh device folder would not know the player; the same one, with
    // nothing left unsent, simply takes the server's copy.
    app::GameHost host({folder.path() / "device", server.Up()});
    ASSERT_TRUE(LogIn(host));
    ExpectProgress(earned);
}

// Opens a Press Yer Luck round and takes one prize; the round asks for its upload
// only at its end, which the quit never lets it reach. Answers the coins and orbs the player
// then holds (nullopt when the round never paid).
std::optional<std::pair<int, int>> QuitInsideABonusRoundThatPaid(app::GameHost& host) {
    using State = PopupPressYerLuckBonusScript::PressYerLuckState;
    const auto game = host.manager();
    const auto round = game->pressYerLuckBonusPopup->GetComponent<PopupPressYerLuckBonusScript>();
    game->StartPopup(game->pressYerLuckBonusPopup, false, -1);
    const auto running = [&] { return round->isOpen && round->state == State::STATE_RUNNING; };
    for (int frame = 0; frame < app_test::kFramesToLogIn && !running(); ++frame) host.Step();
    if (!running()) return std::nullopt;
    round->ButtonPressedStop();
    host.Step();
    if (round->coinsWon + round->orbsWon == 0) return std::nullopt;
    const PlayerProfile& profile = *GameManagerScript::profile;
    return std::pair(profile.GetCoins(), profile.GetOrbs());
}

TEST(UnsentProgress, ABonusRoundLeftByAQuitKeepsWhatItPaid) {
    for (const bool serverDownAtQuit : {false, true}) {
        SCOPED_TRACE(serverDownAtQuit ? "server down at quit" : "server up at quit");
        TempFolder folder("unsent-bonus");
        ServerOnAFile server(folder.path() / "server.db");
        std::optional<std::pair<int, int>> held;
        {
            app::GameHost host({folder.path() / "device", server.Up()});
            ASSERT_TRUE(LogIn(host));
            ASSERT_TRUE(app_test::PutTutorialBehindThePlayer(host));
            held = QuitInsideABonusRoundThatPaid(host);
            ASSERT_TRUE(held) << "the round never paid";
            EXPECT_FALSE(GameManagerScript::session->statsUploadPending) << "nothing asked yet";
            if (serverDownAtQuit) server.Down();
            EXPECT_TRUE(host.Quit());
        }
        app::GameHost host({folder.path() / "device", server.Up()});
        ASSERT_TRUE(LogIn(host));
        const PlayerProfile& profile = *GameManagerScript::profile;
        EXPECT_EQ(profile.GetCoins(), held->first);
        EXPECT_EQ(profile.GetOrbs(), held->second);
        if (serverDownAtQuit) {
            EXPECT_TRUE(UploadsDone(host)) << "sent at the next start";
        }
    }
}

TEST(UnsentProgress, OrbsSpentOnAFrenzyBeforeACrashAreSpentAtTheNextStart) {
    TempFolder folder("unsent-crash");
    ServerOnAFile server(folder.path() / "server.db");
    int orbsLeft = 0;
    {
        app::GameHost host({folder.path() / "device", server.Up()});
        ASSERT_TRUE(LogIn(host));
        GameManagerScript::profile->SetOrbs(40);
        GameManagerScript::session->RequestStatsUpload(false, false, false, false);
        ASSERT_TRUE(UploadsDone(host));
        const auto game = host.manager();
        game->StartPopup(game->startFishFrenzyPopup, false, -1);
        const auto frenzy = game->startFishFrenzyPopup->GetComponent<PopupStartFishFrenzyScript>();
        for (int frame = 0; frame < 60 && !frenzy->isOpen; ++frame) host.Step();
        ASSERT_TRUE(frenzy->isOpen);
        ASSERT_GT(frenzy->frenzyCost, 0);
        ASSERT_LE(frenzy->frenzyCost, 40);
        // The purchase saves the profile and asks for no upload of its own.
        frenzy->ButtonPressedUseGems();
        orbsLeft = GameManagerScript::profile->GetOrbs();
        ASSERT_EQ(orbsLeft, 40 - frenzy->frenzyCost);
        // Gone without the quit: what the save wrote is all there is.
    }
    TraceCapture trace;
    app::GameHost host({folder.path() / "device", server.Up()});
    ASSERT_TRUE(LogIn(host));
    EXPECT_EQ(GameManagerScript::profile->GetOrbs(), orbsLeft);
    EXPECT_TRUE(trace.Has("progress unsent applied")) << trace.str();
    EXPECT_TRUE(UploadsDone(host));
}

TEST(UnsentProgress, ProgressMadeElsewhereMeanwhileStandsAndTheUnsentIsDropped) {
    TempFolder folder("unsent-elsewhere");
    ServerOnAFile server(folder.path() / "server.db");
    {
        app::GameHost host({folder.path() / "phone", server.Up()});
        ASSERT_TRUE(LogIn(host));
        EXPECT_TRUE(host.Quit());
    }
    // The same player on a second device, from a copy of the first's folder.
    std::filesystem::copy(folder.path() / "phone", folder.path() / "tablet",
                          std::filesystem::copy_options::recursive);
    {
        app::GameHost phone({folder.path() / "phone", server.Up()});
        ASSERT_TRUE(LogIn(phone));
        server.Down();
        Earn({500, 3, 2500});
        EXPECT_TRUE(phone.Quit());
    }
    const Progress elsewhere{90, 4, 3200};
    {
        app::GameHost tablet({folder.path() / "tablet", server.Up()});
        ASSERT_TRUE(LogIn(tablet));
        Earn(elsewhere);
        EXPECT_TRUE(UploadsDone(tablet));
        EXPECT_TRUE(tablet.Quit());
    }
    TraceCapture trace;
    app::GameHost phone({folder.path() / "phone", server.Up()});
    ASSERT_TRUE(LogIn(phone));
    ExpectProgress(elsewhere);
    EXPECT_TRUE(trace.Has("progress unsent dropped level=3 coins=500")) << trace.str();
}

}  // namespace
