/*
 * Runs the game's connection state machine from wake-up against a scripted server and checks where
 * it comes to rest. Status, login and settings are asked for in that order, and a failing step
 * keeps the later ones from being sent and ends in STATE_BAD_CONNECTION with a popup. Tests change
 * the reply texts before running the scene, then read the outcome from the manager's static
 * session and profile. Screens pushed on the button stack must be popped again, or the main
 * buttons stay off.
 */
#include <gtest/gtest.h>

#include "handshake_scene.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/upgrade_table.h"
#include "profile/video_ad_network_manager.h"

namespace {

using test_support::HandshakeScene;
using State = SessionRecord::CONNECTION_STATE;
using Status = SessionRecord::CONNECTION_STATUS;
using Error = SERVER_ERROR;

// Looks the session up at each call, so a test that builds a new scene per case does not keep a
// reference to an earlier one. It dereferences without a check, so a scene must exist first.
SessionRecord& Session() {
    return *GameManagerScript::session;
}

TEST(StartupHandshake, AbsurdNumbersFromTheServerLeaveTheShownValuesInRange) {
    HandshakeScene g;
    auto fields = test_support::LoginReplyFields();
    fields[protocol::player_login::kWelcomeTutorialShown] = "1";
    // The largest 32-bit value: adding 1 for the shown level would overflow if the login stored it
    // unbounded. The coins below take the other extreme and must come out as 0, not as a negative
    // balance.
    fields[protocol::player_login::kCurLevel] = "2147483647";
    fields[protocol::player_login::kCoins] = "-2147483648";
    fields[protocol::player_login::kExperienceThisLevel] = "-1";
    g.script.login = test_support::Joined(fields);
    g.RunUntilSettled();
    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);

    const PlayerProfile& p = *GameManagerScript::profile;
    EXPECT_EQ(p.curLevel, kHighestLevelIndex) << "the level stays within the game's levels";
    EXPECT_GT(p.curLevel + 1, 0) << "the shown level never wraps";
    EXPECT_EQ(p.GetCoins(), 0);
    EXPECT_EQ(p.experienceThisLevel, 0);
    EXPECT_FALSE(g.manager->CheckForLevelUp()) << "no level-up past the top";
}

TEST(StartupHandshake, AGoodServerOpensTheGame) {
    HandshakeScene g;
    // An empty template is enough: the landscape only has to exist under its path for one child to
    // be placed under the landscape parent.
    g.world.resources().RegisterTemplate("Landscape\\Landscape1", [](engine::SceneObject&) {});
    auto adObject = g.world.CreateObject("AdService");
    // Starts inactive so that the later check proves the handshake switched it on.
    adObject->SetActive(false);
    g.manager->videoAdNetworkManager = adObject->AddComponent<VideoAdNetworkManager>();
    g.manager->firstAdService = adObject;
    g.RunUntilSettled();

    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    EXPECT_EQ(Session().connectionStatus, Status::STATUS_CONNECTED);
    EXPECT_TRUE(Session().loggedIn);
    EXPECT_TRUE(Session().settingsReceived);
    EXPECT_TRUE(Session().backgroundSequencesStarted);
    EXPECT_EQ(Session().adsPerBlock, 4);

    PlayerProfile& p = *GameManagerScript::profile;
    EXPECT_EQ(p.userID, "u-1") << "the id the server status handed out";
    EXPECT_EQ(p.GetCoins(), 321) << "the login's copy of the player";
    EXPECT_EQ(p.loginCount, 1);
    EXPECT_EQ(p.currentLure, 0);
    // Equal to the adsPerBlock of 4 received above: the player starts with a full block.
    EXPECT_EQ(p.adsLeftInBlock, 4);
    EXPECT_EQ(g.settings.GetString(ProfileStore::KeyPrefix(ProfileSlot::kProduction) +
                                   ProfileKeyName(ProfileKey::kUserID)),
              "u-1")
        << "saved after the login";

    // The stack must be exactly 0. A missing pop would leave the main buttons off, and the buttons
    // are checked right after.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0) << "the start's screen is popped once";
    EXPECT_TRUE(g.MainButtonsInteractable());
    EXPECT_FALSE(g.manager->splashImage1);
    EXPECT_FALSE(g.manager->splashImage2);
    EXPECT_TRUE(g.manager->startupDone);
    EXPECT_TRUE(g.manager->loadingScreen->activeSelf()) << "until the first frame logged in";
    g.Frames(1);
    EXPECT_FALSE(g.manager->loadingScreen->activeSelf());
    EXPECT_TRUE(g.Object(SceneName::WaterSurface)->activeSelf());
    ASSERT_TRUE(g.manager->currentLandscape);
    EXPECT_EQ(g.manager->currentLandscapeLake, 0);
    EXPECT_EQ(g.Object(SceneName::LandscapeParent)->childCount(), 1u);
    EXPECT_TRUE(adObject->activeSelf());
    EXPECT_TRUE(g.fake.adNetwork->IsInitialised());
    EXPECT_TRUE(g.fake.adMediation->IsInitialised());
    EXPECT_TRUE(g.fake.adMediation->SoundEnabled());
    EXPECT_TRUE(g.failedPopup->values.empty());
    EXPECT_EQ(g.Posts("status"), 1);
    EXPECT_EQ(g.Posts("login"), 1);
    EXPECT_EQ(g.Posts("settings"), 1);
}

TEST(StartupHandshake, EveryFailureEndsInThePopupWithItsCode) {
    // Each row breaks one step of a server that otherwise answers well. Only the settings row ends
    // logged in, because the settings are asked for after the login has been accepted.
    const struct {
        const char* what;
        void (*script)(test_support::ScriptedServer&);
        Error code;
        bool loggedIn;
    } cases[] = {
        {"status never answers", [](auto& s) { s.status.clear(); },
         Error::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE, false},
        {"server down", [](auto& s) { s.status = test_support::StatusReply("u-1", 1); },
         Error::SERVER_ERROR_GET_STATUS_SERVER_DOWN_FOR_MAINTENANCE, false},
        {"update available", [](auto& s) { s.status = test_support::StatusReply("u-1", 2); },
         Error::SERVER_ERROR_GET_STATUS_GAME_UPDATE_AVAILABLE, false},
        {"a status this game does not know",
         [](auto& s) { s.status = test_support::StatusReply("u-1", 9); },
         Error::SERVER_ERROR_GET_STATUS_UNKNOWN_ERROR, false},
        {"login fails", [](auto& s) { s.login.clear(); },
         Error::SERVER_ERROR_GET_PLAYER_INFO_FAILURE, false},
        {"banned", [](auto& s) { s.login = test_support::LoginReply(1); },
         Error::SERVER_ERROR_PLAYER_BANNED, false},
        {"settings fail", [](auto& s) { s.settings.clear(); },
         Error::SERVER_ERROR_GET_GAME_SETTINGS_FAILURE, true},
    };
    for (const auto& c : cases) {
        HandshakeScene g;
        c.script(g.script);
        // The longer limit leaves room for the rows with a cleared reply, where a request fails
        // only after a delay.
        g.RunUntilSettled(120.0);
        EXPECT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION) << c.what;
        // Comparing the whole list checks the code and also that the popup was shown just once.
        EXPECT_EQ(g.failedPopup->values, std::vector<int>{static_cast<int>(c.code)}) << c.what;
        EXPECT_EQ(Session().loggedIn, c.loggedIn) << c.what;
        // The start's screen went, the popup's own stays.
        EXPECT_EQ(g.manager->GetButtonStackCount(), 1) << c.what;
        g.failedPopup->Close();
        EXPECT_EQ(g.manager->GetButtonStackCount(), 0) << c.what;
        // Eight frames are 2 s of 0.25 s each, time enough for a state machine that retried by
        // itself to move or to open the popup again.
        g.Frames(8);
        EXPECT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION) << c.what << ": no way out by itself";
        EXPECT_EQ(g.failedPopup->values.size(), 1u) << c.what;
    }
}

TEST(StartupHandshake, ATicketTheServerDoesNotKnowIsAFailureNotAWait) {
    HandshakeScene g;
    // Overwrites the ticket of the status request made at wake-up. The handshake then polls a
    // number the server component never gave out, which must count as a failed connection, since
    // waiting on it would never end.
    Session().serverStatusTicket = 999;
    g.RunUntilSettled();
    EXPECT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION);
    EXPECT_EQ(g.failedPopup->values,
              std::vector<int>{static_cast<int>(Error::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE)});
}

TEST(StartupHandshake, ServerDownNeverSendsTheLogin) {
    HandshakeScene g;
    g.script.status = test_support::StatusReply("u-1", 1);
    g.RunUntilSettled();
    EXPECT_EQ(g.Posts("login"), 0);
    // The connection status and the state are separate: the server did answer, so the status is
    // connected even though the game cannot open.
    EXPECT_EQ(Session().connectionStatus, Status::STATUS_CONNECTED);
}

TEST(StartupHandshake, ABannedPlayerTakesNothingAndTheOverlayStays) {
    HandshakeScene g;
    // The ban comes with a full player record. The 999 must not reach the profile, so the ban has
    // to be checked before any field is applied.
    g.script.login = test_support::LoginReply(1, 999);
    g.RunUntilSettled();
    ASSERT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION);
    EXPECT_EQ(GameManagerScript::profile->GetCoins(), 0);
    EXPECT_FALSE(Session().loggedIn);
    EXPECT_EQ(g.Posts("settings"), 0);
    EXPECT_TRUE(g.manager->loadingScreen->activeSelf());
    // The way out of a bad connection is the popup's own reconnect, which a later test presses.
    // This call returns false and starts nothing.
    EXPECT_FALSE(g.manager->ReconnectToServer()) << "a bad connection refuses the reconnect";
}

TEST(StartupHandshake, AShortUpReplyKeepsTheSavedUserId) {
    // The callback fills the settings store before the game wakes, so the profile that loads
    // already has this id.
    HandshakeScene g([](core_test::GameScene& scene) {
        PlayerProfile saved;
        saved.userID = "saved-id";
        ProfileStore(scene.settings).Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    });
    g.script.status = "0\t1700000000\t0";  // up, but three fields: no id, no key
    // With the login failing too, no later reply can supply an id, so the one read at the end is
    // the saved one. A login being posted at all shows that the short reply still counted as up.
    g.script.login.clear();
    g.RunUntilSettled(120.0);
    EXPECT_GE(g.Posts("login"), 1);
    EXPECT_EQ(GameManagerScript::profile->userID, "saved-id");
}

TEST(StartupHandshake, TheSplashMinimumCountsFromTheStatusRequestNotItsAnswer) {
    // The request went out at wake-up; its answer takes six frames (1.5 s) to come.
    const double requested = 0.0;
    for (const double answerSeconds : {0.0, 1.5}) {
        HandshakeScene g;
        ASSERT_DOUBLE_EQ(g.world.time().timeAsDouble(), requested);
        // The reply is ready on the first poll at the earliest. With 0.25 s frames, 1.5 s gives 1
        // + 6 = 7 polls, and 0 s gives 1.
        const int polls = 1 + static_cast<int>(answerSeconds / HandshakeScene::kFrame);
        g.http.SetResponder(
            [&g, polls](const std::string& url, const std::vector<engine::FormField>&) {
                // Keeps what follows the last slash, so the host and the rest of the address do
                // not matter.
                const std::string path = url.substr(url.rfind('/') + 1);
                if (path == "status") return engine::FakeHttpReply::Ok(g.script.status, polls);
                if (path == "login") return engine::FakeHttpReply::Ok(g.script.login);
                return engine::FakeHttpReply::Ok(g.script.settings);
            });
        g.manager->splashMinimumSeconds = 3.0f;
        double opened = -1.0;
        // Steps one frame at a time so that the opening time is known to 0.25 s. The 200 frames,
        // 50 s, only bound a game that never opens.
        for (int frame = 0; frame < 200 && opened < 0; ++frame) {
            g.Frames(1);
            if (g.StateNow() == State::STATE_CONNECTED_AND_LOGGED_IN) {
                opened = g.world.time().timeAsDouble();
            }
        }
        ASSERT_GT(opened, 0.0) << answerSeconds;
        // The comparison is strict and time moves in steps of 0.25 s, so 3.0 itself is too early
        // and 3.25 is the first frame that passes. With an immediate answer the upper bound is
        // 3.25 too, which pins the opening to that one frame.
        EXPECT_GT(opened - requested, 3.0) << answerSeconds;
        // Counted from the answer, a late one would push the opening a whole minimum on, to
        // 4.75 s or later; counted from the request, it costs only the frames the other two
        // requests take.
        const double latest = answerSeconds == 0.0 ? 3.0 + HandshakeScene::kFrame : 4.5;
        EXPECT_LE(opened - requested, latest) << answerSeconds;
    }
}

TEST(StartupHandshake, AReconnectOfAnOpenGameSkipsLoginAndSettings) {
    HandshakeScene g;
    g.world.resources().RegisterTemplate("Landscape\\Landscape1", [](engine::SceneObject&) {});
    g.RunUntilSettled();
    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    // Kept to compare after the reconnect: the landscape must be the same object, not a new one in
    // its place.
    const auto landscape = g.manager->currentLandscape;

    ASSERT_TRUE(g.manager->ReconnectToServer());
    // The reconnect pushes one screen of its own, which keeps the main buttons off until the
    // handshake ends and pops it.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1);
    std::vector<State> seen;
    // Records the state after each frame, for at most 40 frames or 10 s. A state passed through
    // within one frame would not show up here, which is why the request counts are checked as
    // well.
    for (int frame = 0; frame < 40 && g.StateNow() != State::STATE_CONNECTED_AND_LOGGED_IN;
         ++frame) {
        g.Frames(1);
        seen.push_back(g.StateNow());
    }
    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    for (State s : seen) {
        EXPECT_TRUE(s == State::STATE_NOT_CONNECTED || s == State::STATE_CONNECTED_AND_LOGGED_IN)
            << static_cast<int>(s);
    }
    EXPECT_EQ(g.Posts("status"), 2);
    // Still the count from the first start: an open game keeps its login and settings, and only
    // the status is asked for again.
    EXPECT_EQ(g.Posts("login"), 1);
    EXPECT_EQ(g.Posts("settings"), 1);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);
    EXPECT_EQ(g.manager->currentLandscape, landscape);
    EXPECT_EQ(g.Object(SceneName::LandscapeParent)->childCount(), 1u);
}

TEST(StartupHandshake, TheConnectionFailedPopupsReconnectHoldsAScreenUntilItEnds) {
    HandshakeScene g;
    g.script.status.clear();
    g.RunUntilSettled(120.0);
    ASSERT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION);

    g.script.status = test_support::StatusReply("u-1");
    g.failedPopup->PressReconnect();
    g.Frames(1);
    EXPECT_EQ(g.StateNow(), State::STATE_NOT_CONNECTED);
    // The popup's screen has gone and the reconnect's has come, so the count stays 1. A moment at
    // 0 would let the player press buttons during the handshake.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1) << "the main buttons stay off while it runs";
    EXPECT_FALSE(g.MainButtonsInteractable());
    g.RunUntilSettled();
    EXPECT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);
    EXPECT_TRUE(g.MainButtonsInteractable());
}

TEST(StartupHandshake, ARunAgainAfterAFailureStartsTheLoopsOnceAndPlacesOneLandscape) {
    HandshakeScene g;
    g.world.resources().RegisterTemplate("Landscape\\Landscape1", [](engine::SceneObject&) {});
    g.script.settings.clear();
    g.RunUntilSettled(120.0);
    ASSERT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION);
    // The loops start once the settings are in, so a start that fails on the settings must leave
    // this false, or the next run would skip them.
    EXPECT_FALSE(Session().backgroundSequencesStarted);

    g.script.settings = test_support::SettingsReply();
    g.failedPopup->PressReconnect();
    g.RunUntilSettled();
    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    EXPECT_TRUE(Session().backgroundSequencesStarted);
    // The popup's reconnect drops the login, so the handshake repeats it although the first one
    // had succeeded, and the login count rises with it.
    EXPECT_EQ(g.Posts("login"), 2) << "the popup forgot the login";
    EXPECT_EQ(GameManagerScript::profile->loginCount, 2);
    EXPECT_FALSE(g.manager->splashImage1);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);

    // The game has opened; a reconnect fails, and the popup runs it all again.
    g.Frames(1);
    g.script.status.clear();
    ASSERT_TRUE(g.manager->ReconnectToServer());
    g.RunUntilSettled(120.0);
    ASSERT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1) << "only the popup's own screen";
    // A marker value: if the welcome-back check ran a second time, it would not survive.
    GameManagerScript::profile->lastGameSaved = 12345;
    // Compared as a difference, since the failed and repeated attempts above have already added to
    // the count.
    const int settingsBefore = g.Posts("settings");
    g.script.status = test_support::StatusReply("u-1");
    g.failedPopup->PressReconnect();
    g.RunUntilSettled();
    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    EXPECT_EQ(g.Posts("settings"), settingsBefore + 1);
    EXPECT_EQ(GameManagerScript::profile->lastGameSaved, 12345)
        << "the welcome-back check ran with the first settings only";
    // Still one child after three runs of the handshake: a landscape already placed is not placed
    // again.
    EXPECT_EQ(g.Object(SceneName::LandscapeParent)->childCount(), 1u);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);
    EXPECT_TRUE(g.MainButtonsInteractable());
}

TEST(StartupHandshake, AReconnectThatKeepsTheLoginAsksForTheSettingsAgain) {
    HandshakeScene g;
    g.script.settings.clear();
    g.RunUntilSettled(120.0);
    ASSERT_EQ(g.StateNow(), State::STATE_BAD_CONNECTION);
    ASSERT_TRUE(Session().loggedIn);
    g.failedPopup->Close();

    // Logged in, no settings: rather than rest in state 0 with nothing to wait for, the
    // handshake asks for the settings, not for a second login.
    g.script.settings = test_support::SettingsReply();
    const int settingsBefore = g.Posts("settings");
    // Sets up a reconnect by hand, because the popup's button would forget the login and
    // ReconnectToServer refuses in this state. The handshake pops a screen when it ends, so one
    // has to be pushed first to bring the count back to 0.
    g.manager->PushScreenOntoStack();
    Session().reconnectRequested = true;
    g.RunUntilSettled();
    ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
    EXPECT_EQ(g.Posts("login"), 1);
    EXPECT_EQ(g.Posts("settings"), settingsBefore + 1);
    EXPECT_TRUE(Session().backgroundSequencesStarted);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);
}

TEST(StartupHandshake, TheLoginIsBoundedByTheGameCatalogs) {
    // A saved lure of -1 means none chosen, and the login then picks the best one owned: level 3
    // gives lure 3 and the tip, while level 0 gives lure 0 with no tip. A saved 7 above level 2 is
    // lowered to 2, and a saved 1 within level 4 is kept.
    const struct {
        int lureLevel;
        int currentLure;
        int expectedLure;
        bool tip;
    } cases[] = {
        {3, -1, 3, true},
        {0, -1, 0, false},
        {2, 7, 2, false},
        {4, 1, 1, false},
    };
    for (const auto& c : cases) {
        HandshakeScene g([&c](core_test::GameScene& scene) {
            PlayerProfile saved;
            saved.currentLure = c.currentLure;
            ProfileStore(scene.settings)
                .Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
        });
        auto fields = test_support::LoginReplyFields();
        fields[protocol::player_login::kWelcomeTutorialShown] = "1";
        fields[protocol::player_login::kLureLevel] = std::to_string(c.lureLevel);
        // Two levels past the first talent's table, and casts for that height.
        fields[protocol::player_login::kTalentLevel0] = "5";
        // Level 5 is cut to the 3 rows of the table below, and the casts drop by the same two,
        // from 11 to 9. Without that step the player would keep more casts than the lowered talent
        // allows.
        fields[protocol::player_login::kCastsRemaining] = "11";
        g.script.login = test_support::Joined(fields);
        g.manager->talentTable[TALENT_TYPE_HEARTY_FISHERMAN].levels = {
            {1, 10, 1}, {2, 20, 1}, {3, 30, 1}};
        g.RunUntilSettled();
        const PlayerProfile& p = *GameManagerScript::profile;
        EXPECT_EQ(p.currentLure, c.expectedLure) << c.lureLevel << " " << c.currentLure;
        EXPECT_EQ(g.manager->changeLuresPending, c.tip) << c.lureLevel << " " << c.currentLure;
        EXPECT_EQ(p.talentLevels[TALENT_TYPE_HEARTY_FISHERMAN], 3);
        EXPECT_EQ(p.GetCastsRemaining(), 9) << "the casts follow the lowered talent";
    }
}

TEST(StartupHandshake, EachGearLevelFromTheLoginStaysWithinItsKindsLevels) {
    // Tables shorter than the game's own, so that the login's bound is the table's and not the
    // profile's: 3 lures, 2 attractants, 4 sonars.
    const std::int32_t counts[] = {3, 2, 4};
    const struct {
        const char* sent;
        std::int32_t lure;
        std::int32_t attractant;
        std::int32_t sonar;
    } cases[] = {
        {"0", 0, 0, 0},
        {"2", 2, 2, 2},
        {"3", 3, 2, 3},
        {"9", 3, 2, 4},
        {"-4", 0, 0, 0},
        {"2147483647", 3, 2, 4},
    };
    for (const auto& c : cases) {
        HandshakeScene g;
        // The manager builds its table as it starts; the login comes frames later.
        g.Frames(1);
        // The kind indexes counts directly, so the numbers there must stand in the order of the
        // upgrade types.
        for (int kind = LURE; kind < MAX_NUM_UPGRADE_TYPES; ++kind) {
            UpgradeDefinition& table = g.manager->upgradeTable[static_cast<std::size_t>(kind)];
            const auto count = static_cast<std::size_t>(counts[kind]);
            // The level count and the three lists describe the same rows and must shrink together,
            // or an index allowed by the count could run past a list.
            table.levelCount = counts[kind];
            table.prices.resize(count);
            table.names.resize(count);
            table.descriptions.resize(count);
        }
        auto fields = test_support::LoginReplyFields();
        fields[protocol::player_login::kWelcomeTutorialShown] = "1";
        // The same text goes to the three kinds, so a difference in the results comes from the
        // tables alone. For "3" the lure and the sonar keep 3, while the attractant is cut to its
        // 2 levels.
        fields[protocol::player_login::kLureLevel] = c.sent;
        fields[protocol::player_login::kAttractantLevel] = c.sent;
        fields[protocol::player_login::kSonarLevel] = c.sent;
        g.script.login = test_support::Joined(fields);
        g.RunUntilSettled();
        const PlayerProfile& p = *GameManagerScript::profile;
        EXPECT_EQ(p.lureLevel, c.lure) << c.sent;
        EXPECT_EQ(p.attractantLevel, c.attractant) << c.sent;
        EXPECT_EQ(p.sonarLevel, c.sonar) << c.sent;
        EXPECT_LE(p.currentLure, p.lureLevel) << c.sent;
        // A kind bought to the top has nothing left to sell and shows its last entry.
        for (int kind = LURE; kind < MAX_NUM_UPGRADE_TYPES; ++kind) {
            const UpgradeDefinition& table = g.manager->upgradeTable[static_cast<std::size_t>(kind)];
            const std::int32_t level = GearLevel(p, kind);
            // A level may equal the count, which means bought to the top. With 3 lures, level 2
            // still has a price and level 3 has none.
            EXPECT_EQ(NextGearPrice(g.manager->upgradeTable, p, kind).has_value(),
                      level < table.levelCount)
                << c.sent << " kind " << kind;
            // Entries run from 0 to the count minus 1, so a top level of 3 cannot be used as an
            // index as it stands and must show entry 2 at the highest.
            EXPECT_LT(ShownGearEntry(table, level), table.levelCount) << c.sent;
        }
    }
}

}  // namespace

namespace {

// The id is bounded before the value, because the row it selects sets the target. An id of -3
// becomes 0 and its progress of 4 is measured against row 0. An id past the end is kept, not
// lowered, so that finished achievements are not offered again, and its progress becomes 0.
TEST(StartupHandshake, TheServersAchievementProgressIsBoundedByItsRow) {
    const struct {
        const char* id;
        const char* value;
        int expectedId;
        int expectedValue;
    } cases[] = {
        {"2", "3", 2, 3},       // 5 bass: 3 caught
        {"2", "-12", 2, 0},     // no negative progress
        {"2", "900", 2, 5},     // never past the target
        {"-3", "4", 0, 4},      // the table starts at 0
        {"400", "17", 400, 0},  // every achievement taken
    };
    for (const auto& c : cases) {
        HandshakeScene g;
        auto fields = test_support::LoginReplyFields();
        fields[protocol::player_login::kAchievementId] = c.id;
        fields[protocol::player_login::kAchievementValue] = c.value;
        g.script.login = test_support::Joined(fields);
        g.RunUntilSettled();
        const PlayerProfile& p = *GameManagerScript::profile;
        EXPECT_EQ(p.achievementID, c.expectedId) << c.id << "/" << c.value;
        EXPECT_EQ(p.achievementValue, c.expectedValue) << c.id << "/" << c.value;
    }
}

}  // namespace
