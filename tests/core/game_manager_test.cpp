/*
 * Checks what the game manager sets up as it wakes and in its scene's first frame, before the
 * handshake opens the game. Each scene takes an optional callback that changes the fake device,
 * the saved settings, the date or the world before the manager reads them. Results are then read
 * partly from the manager and partly from class-wide state, which outlives a scene and belongs to
 * the one built last. Tests of the wake look right after construction; those of the scene start
 * step a frame first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_manager_script.h"
#include "profile/profile_store.h"
#include "tests/core/game_scene.h"

namespace {

using namespace core_test;

// Captures by value, because the callback runs after this function has returned and its parameters
// are gone.
GameScene::Prepare Screen(int width, int height, float dpi) {
    return [=](GameScene& g) {
        g.fake.device->width = width;
        g.fake.device->height = height;
        g.fake.device->dpi = dpi;
    };
}

// The ratio is width over height, so an upright 1080 by 2000 gives 0.54 and does not count as
// tall, while 2000 by 1080 gives 1.85 and does; 1.78 falls short. The aim speed depends on the
// diagonal in inches instead: 540 by 960 at 160 dpi is 6.88 inches, giving 20 + 10 * 1.88 / 6 =
// 23.14.
TEST(GameManagerWake, ScreenSizeGivesAspectRatioTallScreensAndAimSpeed) {
    const struct {
        int width;
        int height;
        float dpi;
        float aspect;
        bool superHighDef;
        float aimTurnSpeed;
    } cases[] = {
        {2160, 1080, 600.0f, 2.0f, true, 20.0f},
        {2000, 1080, 600.0f, 1.85f, true, 20.0f},
        {1920, 1080, 600.0f, 1.78f, false, 20.0f},
        {1080, 2000, 600.0f, 0.54f, false, 20.0f},  // upright: width over height is what counts
        {540, 960, 160.0f, 0.5625f, false, 23.14f},  // the desktop's portrait window
        {2340, 1080, 400.0f, 2.17f, true, 22.4f},   // 6.44 inches
        {2560, 1600, 150.0f, 1.6f, false, 30.0f},
    };
    for (const auto& c : cases) {
        GameScene g(Screen(c.width, c.height, c.dpi));
        EXPECT_NEAR(g.manager->screenAspectRatio, c.aspect, 0.005f) << c.width << "x" << c.height;
        EXPECT_EQ(g.manager->IsDeviceSuperHighDef(), c.superHighDef) << c.width << "x" << c.height;
        EXPECT_NEAR(g.manager->aimTurnSpeed, c.aimTurnSpeed, 0.01f) << c.width << "x" << c.height;
    }
}

TEST(GameManagerWake, DragThresholdFollowsTheDensityAndReachesTheEventSystem) {
    const struct {
        float dpi;
        int pixels;
    } cases[] = {{160.0f, 10}, {480.0f, 30}, {100.0f, 10}};
    for (const auto& c : cases) {
        GameScene g(Screen(1920, 1080, c.dpi));
        auto events = engine::EventSystem::Current(g.world);
        ASSERT_TRUE(events);
        // The unscaled default is kept beside the value in use, so that later adjustments have a
        // fixed base.
        EXPECT_EQ(g.manager->dragThresholdDefault, 10) << c.dpi;
        EXPECT_EQ(g.manager->DragThresholdPixels(), c.pixels) << c.dpi;
        EXPECT_EQ(events->pixelDragThreshold(), c.pixels) << c.dpi;
        // A second adjustment starts again from the event system's own default.
        g.manager->AdjustDragThresholdForDpi();
        // Scaling the value already in use would turn 30 into 90 at 480 dpi.
        EXPECT_EQ(events->pixelDragThreshold(), c.pixels) << c.dpi;
    }
}

// Two starts side by side: with nothing saved, the profile is a first run and takes the newest
// marker; with a saved profile, the old 12 survives the wake, so the news since then can still be
// shown.
TEST(GameManagerWake, NewProfileHasSeenTheLatestNewsAndASavedMarkerIsKept) {
    GameScene fresh;
    EXPECT_TRUE(GameManagerScript::profile->firstRun);
    EXPECT_EQ(GameManagerScript::profile->whatsNewSeen, 69);

    GameScene returning([](GameScene& g) {
        PlayerProfile saved;
        saved.whatsNewSeen = 12;
        // Saved under the production slot's key prefix, the one the manager loads from in this
        // scene, and before it wakes.
        ProfileStore(g.settings).Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    });
    EXPECT_FALSE(GameManagerScript::profile->firstRun);
    EXPECT_EQ(GameManagerScript::profile->whatsNewSeen, 12);
}

// The two saved times differ by 10,000 seconds, so each can be traced to its own field: the last
// login becomes the last play time, and the last save becomes the base of the gift timer.
TEST(GameManagerWake, RemembersTheLoadedTimesBeforeTheRunChangesThem) {
    GameScene g([](GameScene& g) {
        PlayerProfile saved;
        saved.lastLoginTime = 1'700'000'000;
        saved.lastGameSaved = 1'699'990'000;
        ProfileStore(g.settings).Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    });
    EXPECT_EQ(g.manager->lastPlayTime, 1'700'000'000);
    EXPECT_EQ(g.manager->giftTimerBase, 1'699'990'000);
}

TEST(GameManagerWake, StartsTheSessionAndAsksForTheServerStatusOnce) {
    GameScene g;
    const SessionRecord& s = *GameManagerScript::session;
    EXPECT_EQ(s.connectionStatus, Status::STATUS_NOT_CONNECTED);
    EXPECT_EQ(s.connectionState, State::STATE_NOT_CONNECTED);
    // No reconnect may start before the first connection.
    EXPECT_TRUE(s.restartPending);
    EXPECT_EQ(g.manager->mainServer, g.server);
    EXPECT_EQ(g.server->ServerGetServerMode(), ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    // A ticket of zero is valid, so the test is for not negative; the server must also recognise
    // the ticket.
    EXPECT_GE(s.serverStatusTicket, 0);
    EXPECT_NE(g.server->GetTicketStatus(s.serverStatusTicket),
              TicketStatus::TICKET_STATUS_INVALID_TICKET);
    g.Frames(2);
    // Still a single request after two frames: the status is asked for at the wake, not again on
    // each frame.
    EXPECT_EQ(g.http.Posts().size(), 1u);
}

TEST(GameManagerWake, RequestsCarryThePlayerAndTheStore) {
    GameScene g([](GameScene& g) { g.fake.device->installerPackageName = "com.amazon.venezia"; });
    // Set after the manager woke, yet the facts below carry it: the player's id is read when a
    // request needs it, not copied at the start.
    GameManagerScript::profile->userID = "player-7";
    const ClientFacts facts = g.server->ReadClientFacts();
    EXPECT_EQ(facts.userID, "player-7");
    EXPECT_EQ(facts.platformType, MarketplaceType::MARKETPLACE_ANDROID_AMAZON);
    EXPECT_EQ(facts.advertisingType, AdvertisingIdType::ADVERTISING_ID_INVALID);
    EXPECT_EQ(facts.advertisingID, "");
}

// The installer name counts only on Android; the iOS and desktop cases carry the Google Play
// installer and ignore it. Samsung's store is recognised as an Android store but has no
// marketplace value of its own here. The zoom notice likewise stays off outside Android, even with
// magnification enabled.
TEST(GameManagerWake, PlatformDecidesTheStoreAndTheMagnificationNotice) {
    const struct {
        engine::PlatformKind kind;
        const char* installer;
        bool magnification;
        MarketplaceType marketplace;
        AndroidMarketPlace android;
        bool zoom;
    } cases[] = {
        {engine::PlatformKind::Android, "com.android.vending", false,
         MarketplaceType::MARKETPLACE_ANDROID_GOOGLE_PLAY, AndroidMarketPlace::GooglePlay, false},
        {engine::PlatformKind::Android, "com.amazon.venezia", true,
         MarketplaceType::MARKETPLACE_ANDROID_AMAZON, AndroidMarketPlace::Amazon, true},
        {engine::PlatformKind::Android, "com.sec.android.app.samsungapps", false,
         MarketplaceType::MARKETPLACE_UNKNOWN, AndroidMarketPlace::SamsungStore, false},
        {engine::PlatformKind::Android, "", false, MarketplaceType::MARKETPLACE_UNKNOWN,
         AndroidMarketPlace::Unknown, false},
        {engine::PlatformKind::Ios, "com.android.vending", true, MarketplaceType::MARKETPLACE_IOS,
         AndroidMarketPlace::Unknown, false},
        {engine::PlatformKind::Desktop, "com.android.vending", true,
         MarketplaceType::MARKETPLACE_UNKNOWN, AndroidMarketPlace::Unknown, false},
    };
    for (const auto& c : cases) {
        GameScene g([&c](GameScene& g) {
            g.fake.device->kind = c.kind;
            g.fake.device->installerPackageName = c.installer;
            g.fake.device->magnificationEnabled = c.magnification;
        });
        EXPECT_EQ(GameManagerScript::marketplace, c.marketplace) << c.installer;
        EXPECT_EQ(GameManagerScript::androidMarketPlace, c.android) << c.installer;
        EXPECT_EQ(GameManagerScript::systemZoomEnabled, c.zoom) << c.installer;
    }
}

TEST(GameManagerWake, BatterySaverChoosesTheFrameRate) {
    GameScene g;  // a new profile saves battery
    // The whole list is compared, so the wake must ask for 30 exactly once and never for another
    // rate first.
    EXPECT_EQ(g.fake.device->frameRateRequests, (std::vector<int>{30}));
    GameManagerScript::profile->batterySaverOption = 0;
    g.manager->TurnBatterySaverOnOff();
    EXPECT_EQ(g.fake.device->targetFrameRate, 60);
}

// Static members survive the manager that set them. Each new one has to put them back, or a second
// scene would begin in the middle of the first one's fight.
TEST(GameManagerWake, AFreshManagerStartsTheClassWideStateAgain) {
    {
        // The inner scope destroys this scene before the next is built, so the two managers never
        // live at once.
        GameScene first;
        GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
        GameManagerScript::liveContestID = 99;
        GameManagerScript::castDuringBattle = true;
    }
    GameScene second;
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_INIT);
    EXPECT_EQ(GameManagerScript::liveContestID, 0);
    EXPECT_FALSE(GameManagerScript::castDuringBattle);
    EXPECT_EQ(GameManagerScript::gameTitle, "Brindlecove");
    EXPECT_EQ(GameManagerScript::notificationExtraSeconds, 120);
}

TEST(GameManagerSceneStart, HoldsTheGameBehindTheSplashUntilStartUpCompletes) {
    GameScene g;
    g.Frames(1);
    // The scene start has put one entry on the button stack by now.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1);
    EXPECT_FALSE(g.rodTarget->activeSelf());
    EXPECT_FALSE(g.Object(SceneName::WaterSurface)->activeSelf());
    for (SceneName shown :
         {SceneName::SplashImage1, SceneName::SplashImage2, SceneName::LoadingScreen}) {
        EXPECT_TRUE(g.Object(shown)->activeSelf()) << SceneObjectName(shown);
    }
    EXPECT_FALSE(g.manager->connectStatusText.empty());
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_INIT);
    // Nothing of the game runs before the handshake opens it.
    g.Frames(10);
    // Ten more frames leave the step count at zero, so the state machine is not merely idling in
    // its first state: it is not run at all.
    EXPECT_EQ(g.manager->stateMachineSteps, 0u);
    EXPECT_TRUE(g.openings.empty());
}

// The spot depends on the day of the year alone. The two times lie 31,608,000 seconds apart, which
// is 365 days and 20 hours, so both the year and the hour differ while the day number stays the
// same.
TEST(GameManagerSceneStart, BoostedSpotIsTheSameForTheSameDayOfTheYear) {
    auto spotOn = [](std::int64_t unixSeconds) {
        // The date has to be set before the first frame, by whose end the spot has been chosen.
        GameScene g([unixSeconds](GameScene& g) { g.date.SetUnixSeconds(unixSeconds); });
        g.Frames(1);
        return GameManagerScript::session->boostedSpot;
    };
    constexpr std::int64_t kMarch10th2025 = 1741564800;
    constexpr std::int64_t kMarch10th2026Evening = 1773172800;  // day 69 again, at 20:00
    const int spot = spotOn(kMarch10th2025);
    EXPECT_GE(spot, 0);
    EXPECT_LE(spot, 2);
    EXPECT_EQ(spotOn(kMarch10th2026Evening), spot);
}

TEST(GameManagerSceneStart, VersionLabelCarriesTheServerKind) {
    const std::string production =
        GameManagerScript::VersionLabel(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    EXPECT_NE(production.find("0.72.0"), std::string::npos);
    EXPECT_NE(GameManagerScript::VersionLabel(ServerType::SERVER_TYPE_DEV_SERVER), production);
    EXPECT_NE(GameManagerScript::VersionLabel(ServerType::SERVER_TYPE_LOCALHOST),
              GameManagerScript::VersionLabel(ServerType::SERVER_TYPE_DEV_SERVER));
}

// Scene objects are created and found by these names, so two entries sharing one could not be told
// apart. The end marker Count is no object and gives an empty name.
TEST(SceneNames, EveryObjectHasItsOwnName) {
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(SceneName::Count); ++i) {
        const std::string name = SceneObjectName(static_cast<SceneName>(i));
        EXPECT_FALSE(name.empty()) << i;
        // The insertion reports false when an earlier entry already used the name.
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(SceneObjectName(SceneName::GameManagerObject), "GameManagerObject");
    EXPECT_EQ(SceneObjectName(SceneName::Count), "");
}

TEST(GameManagerWake, SoundEffectsOffSilencesTheAmbientSound) {
    for (int option : {0, 1}) {
        // The audio source must exist before the manager wakes, since that is when it is found and
        // its state set from the saved option.
        GameScene g([option](GameScene& g) {
            PlayerProfile saved;
            saved.soundEffectsOption = option;
            ProfileStore(g.settings).Save(saved, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
            g.world.CreateObject(SceneObjectName(SceneName::AmbientSoundObject))
                ->AddComponent<engine::AudioSource>();
        });
        ASSERT_TRUE(g.manager->ambientSound);
        // Silence here means a disabled source, not a lowered volume.
        EXPECT_EQ(g.manager->ambientSound->enabled(), option == 1);
    }
}

}  // namespace
