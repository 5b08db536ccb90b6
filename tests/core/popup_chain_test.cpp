/*
 * Checks the chain of popup requests that the manager works through, at most one popup a frame. A
 * table holds one entry per link, with a function that raises its condition and the popup and
 * value it must open; three tests run over the whole table, alone, during a fight and all at once.
 * Other tests cover the limits of single links, and the last one calls StartPopup directly.
 * Conditions are spread over manager, profile, session and a static zoom flag, so a scene must
 * exist before any of them is raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "tests/core/game_scene.h"

namespace {

using namespace core_test;

// Follows the static pointer anew on each call. The functions stored in Links() outlive every
// scene, so they must not hold on to one scene's profile.
PlayerProfile& Profile() {
    return *GameManagerScript::profile;
}

// One request of the chain and its expected result. Several links share a popup, for instance the
// two that open ExciterPopup with 0 and 1, so only popup and param together identify a link.
struct Link {
    const char* what;
    // Must set up everything its own link needs and nothing that triggers another, or the tests
    // that expect exactly one opening fail.
    std::function<void(GameManagerScript&)> raise;
    SceneName popup;
    int param;
    bool onlyWhileFishing;  // idle at the lake
};

// The order of the entries is itself an expectation: OnePopupAFrameInChainOrder compares the
// openings with it. A new link has to be inserted at its place in the chain, not appended.
const std::vector<Link>& Links() {
    static const std::vector<Link> links = {
        {"welcome-back gift", [](GameManagerScript& m) { m.pendingOpenGiftPopup = true; },
         SceneName::GiftPopup, 2, false},
        {"what's new", [](GameManagerScript&) { Profile().whatsNewSeen = 12; },
         SceneName::TutorialPopup, TUTORIAL_TYPE_SHOW_WHATS_NEW, false},
        {"server message",
         [](GameManagerScript&) { GameManagerScript::session->serverMessageText = "Hello"; },
         SceneName::ServerMessagePopup, -1, false},
        {"magnification", [](GameManagerScript&) { GameManagerScript::systemZoomEnabled = true; },
         SceneName::TutorialPopup, TUTORIAL_TYPE_SYSTEM_ZOOM_ENABLED, false},
        {"start-up lakes",
         [](GameManagerScript&) {
             // Level 4 gets the offer while level 3 does not, as the start-up lakes test below
             // shows. The lake index 3 comes back as the popup's value.
             Profile().curLevel = 4;
             Profile().currentLake = 3;
         },
         SceneName::LakesPopup, 3, true},
        {"long absence",
         [](GameManagerScript& m) {
             Profile().totalBassCount = 1;
             // Twenty days, or 1,728,000 seconds, before the login time. Counting back from the
             // session's time keeps the case independent of the real date.
             m.lastPlayTime = GameManagerScript::session->loginServerTime - 20 * 86400;
         },
         SceneName::TutorialPopup, TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY, true},
        {"level-up", [](GameManagerScript& m) { m.levelUpPending = 1; }, SceneName::LevelUpPopup,
         -1, true},
        {"on fire", [](GameManagerScript& m) { m.pendingOnFirePopup = true; },
         SceneName::ExciterPopup, 0, true},
        {"fish frenzy", [](GameManagerScript& m) { m.pendingFrenzyPopup = true; },
         SceneName::ExciterPopup, 1, true},
        {"first fish today", [](GameManagerScript& m) { m.pendingFirstFishTodayPopup = true; },
         SceneName::FirstFishTodayPopup, 0, true},
        {"lake unlocked", [](GameManagerScript& m) { m.pendingLakeUnlockedPopup = true; },
         SceneName::LakeUnlockedPopup, -1, false},
        {"tutorial reminder", [](GameManagerScript& m) { m.lakesButtonPending = true; },
         SceneName::TutorialPopup, TUTORIAL_TYPE_PRESS_LAKES_BUTTON, true},
        {"hearts refilled", [](GameManagerScript& m) { m.pendingHeartsRefilledPopup = true; },
         SceneName::HeartsReplenishedPopup, 0, false},
        {"pro tip",
         [](GameManagerScript& m) {
             // The flag asks for the tip and the type says which one; the type is what reaches the
             // popup as its value.
             m.proTipPending = true;
             m.pendingProTipType = TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID;
         },
         SceneName::TutorialPopup, TUTORIAL_TYPE_PRO_TIP_YOUR_UNIQUE_ID, true},
        {"quit", [](GameManagerScript& m) { m.pendingQuitPopup = true; }, SceneName::QuitGamePopup,
         0, false},
    };
    return links;
}

TEST(PopupChain, EachLinkOpensItsPopupWithItsValueAndNoDimmer) {
    for (const Link& link : Links()) {
        // A fresh scene for each link, so that a popup or a used-up request from one cannot affect
        // the next.
        OpenedGame g;
        link.raise(*g.manager);
        g.Frames(1);
        ASSERT_EQ(g.openings.size(), 1u) << link.what;
        EXPECT_EQ(g.openings[0].popup, SceneObjectName(link.popup)) << link.what;
        EXPECT_EQ(g.openings[0].param, link.param) << link.what;
        EXPECT_FALSE(g.openings[0].showDimmer) << link.what;
        // Asked once, shown once.
        g.ClosePopup(link.popup);
        g.Frames(2);
        EXPECT_EQ(g.openings.size(), 1u) << link.what;
    }
}

TEST(PopupChain, LinksForTheIdlePlayerWaitWhileAFishIsOn) {
    for (const Link& link : Links()) {
        if (!link.onlyWhileFishing) continue;
        OpenedGame g;
        // Set before the request is raised, so no idle frame can slip in and open the popup early.
        GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
        link.raise(*g.manager);
        g.Frames(2);
        EXPECT_TRUE(g.openings.empty()) << link.what;
        // Nothing is raised again here: the request made during the fight must still be standing
        // when the player is idle.
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        g.Frames(1);
        ASSERT_EQ(g.openings.size(), 1u) << link.what;
        EXPECT_EQ(g.openings[0].popup, SceneObjectName(link.popup)) << link.what;
    }
}

TEST(PopupChain, OnePopupAFrameInChainOrder) {
    OpenedGame g;
    // Raised from last to first, so openings in chain order cannot simply mirror the order of the
    // requests.
    for (auto it = Links().rbegin(); it != Links().rend(); ++it) it->raise(*g.manager);
    std::vector<std::string> opened;
    // One frame for each link and two spare ones, which leave room for a frame without an opening
    // and would also expose a surplus popup.
    for (std::size_t i = 0; i < Links().size() + 2; ++i) {
        const std::size_t before = g.openings.size();
        g.Frames(1);
        ASSERT_LE(g.openings.size(), before + 1);
        if (g.openings.size() == before) continue;
        opened.push_back(g.openings.back().popup + "/" + std::to_string(g.openings.back().param));
        // Closes the popup that the table expects at this position, so the next link can open. If
        // the order were wrong, the comparison at the end would show it.
        g.ClosePopup(Links()[opened.size() - 1].popup);
    }
    std::vector<std::string> expected;
    for (const Link& link : Links()) {
        expected.push_back(SceneObjectName(link.popup) + "/" + std::to_string(link.param));
    }
    EXPECT_EQ(opened, expected);
}

TEST(PopupChain, MagnificationNoticeIsReportedOnce) {
    OpenedGame g;
    GameManagerScript::systemZoomEnabled = true;
    g.Frames(1);
    g.ClosePopup(SceneName::TutorialPopup);
    // The zoom flag is still true during these frames, so a report tied to the flag alone would be
    // sent again.
    g.Frames(2);
    ASSERT_EQ(g.fake.analytics->events.size(), 1u);
    const auto& event = g.fake.analytics->events[0];
    EXPECT_EQ(event.name, "ANDROID_Magnification");
    ASSERT_EQ(event.params.size(), 1u);
    EXPECT_EQ(event.params[0].key, "enabled");
    EXPECT_EQ(event.params[0].value, engine::AnalyticsValue(std::int64_t{1}));
}

// Markers from 0 to 68 open the page and move to 69. A marker already at 69, beyond it at 70 or
// below zero at -3 opens nothing and is left as it was.
TEST(PopupChain, WhatsNewMarkerOnlyFromZeroToTheLatestOpensThePage) {
    const struct {
        int marker;
        bool opens;
        int after;
    } cases[] = {{0, true, 69}, {68, true, 69}, {69, false, 69}, {70, false, 70}, {-3, false, -3}};
    for (const auto& c : cases) {
        OpenedGame g;
        Profile().whatsNewSeen = c.marker;
        g.Frames(1);
        EXPECT_EQ(!g.openings.empty(), c.opens) << c.marker;
        EXPECT_EQ(Profile().whatsNewSeen, c.after) << c.marker;
    }
}

// Either condition can block the message: settings not yet received, or a text that is empty or a
// single space.
TEST(PopupChain, ServerMessageNeedsTheSettingsAndAText) {
    const struct {
        bool settings;
        const char* text;
        bool opens;
    } cases[] = {
        {true, "Hello", true}, {false, "Hello", false}, {true, " ", false}, {true, "", false}};
    for (const auto& c : cases) {
        OpenedGame g;
        GameManagerScript::session->settingsReceived = c.settings;
        GameManagerScript::session->serverMessageText = c.text;
        g.Frames(1);
        EXPECT_EQ(!g.openings.empty(), c.opens) << '"' << c.text << '"';
    }
}

TEST(PopupChain, StartUpLakesOfferIsMadeOnceAndNamesABoundedLake) {
    {
        OpenedGame g;
        Profile().curLevel = 6;
        Profile().currentLake = 42;  // a bad saved value
        g.Frames(1);
        ASSERT_EQ(g.openings.size(), 1u);
        // Lake 42 is out of range and falls back to 0, whereas the valid lake 3 in the table above
        // is passed on unchanged.
        EXPECT_EQ(g.openings[0].param, 0);
        EXPECT_TRUE(g.manager->lakesOpenedAtStartup);
    }
    {
        OpenedGame g;
        Profile().curLevel = 3;
        // This frame uses up the start-up check although level 3 is too low for the offer, which
        // is why level 4 comes too late below.
        g.Frames(1);
        Profile().curLevel = 4;  // reaching the level later does not bring the offer back
        g.Frames(2);
        EXPECT_TRUE(g.openings.empty());
        EXPECT_FALSE(g.manager->startupLakesCheck);
        EXPECT_FALSE(g.manager->lakesOpenedAtStartup);
    }
}

TEST(PopupChain, LevelUpRaisesTheLevelAsItOpens) {
    OpenedGame g;
    g.manager->startupLakesCheck = false;  // a level this high would get the lakes offer first
    Profile().curLevel = 7;
    // Set by hand, so no experience is involved. The frame that opens the popup must both raise 7
    // to 8 and use up the request, or the level would rise again later.
    g.manager->levelUpPending = 1;
    g.Frames(1);
    EXPECT_EQ(Profile().curLevel, 8);
    EXPECT_EQ(g.manager->levelUpPending, 0);
}

TEST(PopupChain, LakeUnlockedCloseIsReported) {
    OpenedGame g;
    g.manager->pendingLakeUnlockedPopup = true;
    g.Frames(1);
    EXPECT_FALSE(g.manager->lakeUnlockedPopupClosed);
    g.ClosePopup(SceneName::LakeUnlockedPopup);
    // No frame runs after the close, so the flag has to be set by the close callback itself.
    EXPECT_TRUE(g.manager->lakeUnlockedPopupClosed);
}

TEST(StartPopup, LaunchesAClosedPopupWithItsRecordAndDropsARepeat) {
    OpenedGame g;
    auto popup = g.Popup(SceneName::SettingsPopup);
    ASSERT_FALSE(popup);  // not part of the test scene: a missing popup is ignored
    // Must do nothing with the empty handle. The single opening counted further down would be two
    // if this call had left a record.
    g.manager->StartPopup(popup, true, 5);

    auto gift = g.Popup(SceneName::GiftPopup);
    int closes = 0;
    engine::Transform* closedWith = nullptr;
    g.manager->StartPopup(gift, true, 7, [&](engine::Transform& t) {
        ++closes;
        closedWith = &t;
    });
    EXPECT_TRUE(gift->activeSelf());
    EXPECT_EQ(g.manager->openPopupCount, 1);
    // The popup is still open, so this call is dropped whole: the record keeps 7 and the dimmer,
    // and the open count stays at 1 and returns to 0 after one close.
    g.manager->StartPopup(gift, false, 8);
    ASSERT_EQ(g.openings.size(), 1u);
    EXPECT_EQ(g.openings[0].param, 7);
    EXPECT_TRUE(g.openings[0].showDimmer);

    g.ClosePopup(SceneName::GiftPopup);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(closedWith, &gift->transform());
    EXPECT_EQ(g.manager->openPopupCount, 0);
}

}  // namespace
