/*
 * Checks the counter of layered screens, which decides whether the main buttons and the rod target
 * are available, together with the features that lean on it. A push locks them and the pop that
 * brings the counter back to 0 frees them. A reconnect pushes a screen of its own, and one asked
 * for under other screens waits for that last pop. Further tests cover the count of open popups,
 * the status text on the loading and splash screens, and the placing of a lake's landscape.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "tests/core/game_scene.h"

namespace {

using namespace core_test;

// Counted through: two pushes make 2, the first pop leaves 1 with the target still hidden, and the
// second reaches 0 and shows it.
TEST(ScreenStack, RodTargetComesBackOnlyWithTheLastPop) {
    OpenedGame g;
    GameManagerScript& m = *g.manager;
    ASSERT_EQ(m.GetButtonStackCount(), 0);
    EXPECT_TRUE(g.rodTarget->activeSelf());
    m.PushScreenOntoStack();
    m.PushScreenOntoStack();
    m.PopScreenOffStack();
    EXPECT_EQ(m.GetButtonStackCount(), 1);
    EXPECT_FALSE(g.rodTarget->activeSelf());
    m.PopScreenOffStack();
    EXPECT_EQ(m.GetButtonStackCount(), 0);
    EXPECT_TRUE(g.rodTarget->activeSelf());
}

TEST(ScreenStack, MainButtonsAreLockedUnderAnyScreenAndPopupButtonsAreNotTheirs) {
    OpenedGame g;
    GameManagerScript& m = *g.manager;
    // The manager's own list must hold just the main buttons; a popup button taken in by mistake
    // would be locked along with them.
    EXPECT_EQ(m.mainButtons.size(), g.mainButtons.size());
    EXPECT_TRUE(g.MainButtonsInteractable());
    m.PushScreenOntoStack();
    m.PushScreenOntoStack();
    m.PopScreenOffStack();
    // One screen is still on the stack here, so a pop that unlocked without looking at the count
    // would be caught.
    EXPECT_FALSE(g.MainButtonsInteractable());
    for (const auto& b : g.mainButtons) EXPECT_FALSE(b->interactable());
    for (const auto& b : g.popupButtons) EXPECT_TRUE(b->interactable());
    m.PopScreenOffStack();
    EXPECT_TRUE(g.MainButtonsInteractable());
    for (const auto& b : g.mainButtons) EXPECT_TRUE(b->interactable());
}

// If the counter could sink, two stray pops would leave -2 and the next push would only reach -1,
// so a lock tied to leaving 0 would not happen.
TEST(ScreenStack, AnUnmatchedPopNeitherGoesBelowZeroNorSpoilsTheNextPush) {
    OpenedGame g;
    GameManagerScript& m = *g.manager;
    m.PopScreenOffStack();
    m.PopScreenOffStack();
    EXPECT_EQ(m.GetButtonStackCount(), 0);
    EXPECT_TRUE(g.rodTarget->activeSelf());
    EXPECT_TRUE(g.MainButtonsInteractable());
    m.PushScreenOntoStack();  // must lock, as from any other 0
    EXPECT_EQ(m.GetButtonStackCount(), 1);
    EXPECT_FALSE(g.rodTarget->activeSelf());
    for (const auto& b : g.mainButtons) EXPECT_FALSE(b->interactable());
}

TEST(ScreenStack, ThePopupBasesMessagesReachTheMainScreen) {
    OpenedGame g;
    // The methods are reached by their names as text, so renaming one in the manager still
    // compiles but cuts this link.
    g.managerObject->BroadcastMessage("PushScreenOntoStack");
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1);
    EXPECT_FALSE(g.rodTarget->activeSelf());
    g.managerObject->BroadcastMessage("PopScreenOffStack");
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);
    EXPECT_TRUE(g.rodTarget->activeSelf());
}

TEST(ScreenStack, StartUpPushIsPairedWithTheSplashEnd) {
    GameScene g;
    g.Frames(1);
    // Start-up has already pushed one screen, so exactly one pop is due when the splash ends;
    // until then the main buttons stay locked.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1);
    for (const auto& b : g.mainButtons) EXPECT_FALSE(b->interactable());
    g.manager->PopScreenOffStack();  // as the handshake does when the splash ends
    for (const auto& b : g.mainButtons) EXPECT_TRUE(b->interactable());
    EXPECT_EQ(g.manager->GetButtonStackCount(), 0);
    EXPECT_TRUE(g.rodTarget->activeSelf());
}

// The state machine steps only while no popup is open. A count pushed to -1 by a stray close would
// no longer match the real number of popups, so it must stay at 0.
TEST(PopupCount, AnUnmatchedCloseDoesNotFreezeTheGame) {
    OpenedGame g;
    g.manager->PopupComplete();
    EXPECT_EQ(g.manager->openPopupCount, 0);
    g.Frames(1);
    EXPECT_EQ(g.manager->stateMachineSteps, 1u);
}

TEST(PopupCount, TraceNamesThePopupsThatOpenAndClose) {
    std::ostringstream out;
    // The sink refers to the local stream and is reset before that goes away; the inner block ends
    // the scene while tracing is still on.
    SetTraceSink(&out);
    {
        OpenedGame g;
        g.manager->pendingQuitPopup = true;
        g.Frames(1);
        g.ClosePopup(SceneName::QuitGamePopup);
    }
    SetTraceSink(nullptr);
    const std::string name = SceneObjectName(SceneName::QuitGamePopup);
    EXPECT_NE(out.str().find("popup open=" + name + "\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("popup close=" + name + "\n"), std::string::npos) << out.str();
}

TEST(Reconnect, RegainingFocusTwiceStartsOneReconnect) {
    OpenedGame g;
    g.Frames(1);  // the first connected frame frees reconnects
    ASSERT_FALSE(Session().restartPending);
    // Losing focus asks for nothing; only the return of focus does.
    g.world.SendApplicationFocus(false);
    EXPECT_FALSE(Session().reconnectRequested);
    g.world.SendApplicationFocus(true);
    // The second call finds a reconnect already requested. The stack count of 1 below proves it
    // did not push another loading screen.
    g.world.SendApplicationFocus(true);
    EXPECT_TRUE(Session().reconnectRequested);
    EXPECT_EQ(Session().connectionStatus, Status::STATUS_NOT_CONNECTED);
    EXPECT_EQ(Session().connectionState, State::STATE_NOT_CONNECTED);
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1);
    EXPECT_TRUE(g.Object(SceneName::LoadingScreen)->activeSelf());
    EXPECT_EQ(g.manager->connectStatusText, "Reconnecting...");
    EXPECT_EQ(g.Text(SceneName::LoadingScreenText), "Reconnecting...");
    // The game is held until the handshake opens it again.
    const auto steps = g.manager->stateMachineSteps;
    g.Frames(2);
    EXPECT_EQ(g.manager->stateMachineSteps, steps);
}

// The request is remembered while screens are layered: two pushes make 2, the pop to 1 changes
// nothing, and the pop to 0 starts the reconnect, which pushes its own screen and brings the count
// back to 1.
TEST(Reconnect, FocusUnderALayeredScreenReconnectsWhenTheLastScreenGoes) {
    OpenedGame g;
    g.Frames(1);
    g.manager->PushScreenOntoStack();
    g.manager->PushScreenOntoStack();
    g.world.SendApplicationFocus(true);
    EXPECT_FALSE(Session().reconnectRequested) << "nothing cuts into the page on top";
    g.manager->PopScreenOffStack();
    EXPECT_FALSE(Session().reconnectRequested);
    g.manager->PopScreenOffStack();
    EXPECT_TRUE(Session().reconnectRequested);
    EXPECT_EQ(Session().connectionState, State::STATE_NOT_CONNECTED);
    // The reconnect's own screen keeps the buttons off.
    EXPECT_EQ(g.manager->GetButtonStackCount(), 1);
    EXPECT_FALSE(g.MainButtonsInteractable());
    // Cleared once it has been acted on; otherwise the pop that ends this reconnect could start
    // another.
    EXPECT_FALSE(g.manager->reconnectPending);
}

// Each row sets one blocking condition on a game that could otherwise reconnect. A refusal must
// also leave no trace: same connection state and no screen pushed.
TEST(Reconnect, RefusedWhileOneIsUnderWayOrTheConnectionIsBad) {
    const struct {
        const char* what;
        std::function<void(SessionRecord&)> set;
    } cases[] = {
        {"bad connection",
         [](SessionRecord& s) { s.connectionState = State::STATE_BAD_CONNECTION; }},
        {"retry already out", [](SessionRecord& s) { s.restartPending = true; }},
        {"reconnect asked", [](SessionRecord& s) { s.reconnectRequested = true; }},
    };
    for (const auto& c : cases) {
        OpenedGame g;
        // Clears the restartPending left from start-up, which would refuse every row for the wrong
        // reason.
        g.Frames(1);
        c.set(Session());
        // Taken after the row's change, because the first row alters this very field.
        const State stateBefore = Session().connectionState;
        EXPECT_FALSE(g.manager->ReconnectToServer()) << c.what;
        EXPECT_EQ(Session().connectionState, stateBefore) << c.what;
        EXPECT_EQ(g.manager->GetButtonStackCount(), 0) << c.what;
    }
    // Focus while not connected asks for nothing.
    OpenedGame g;
    g.Frames(1);
    Session().connectionStatus = Status::STATUS_SERVER_CONNECT_FAILED;
    g.world.SendApplicationFocus(true);
    EXPECT_FALSE(Session().reconnectRequested);
}

// Reconnecting and showing a status both deal with the loading display, and the splash objects may
// be gone by then. The handles then test as empty, and the status must still be kept.
TEST(Reconnect, AfterTheSplashIsGoneNothingTouchesIt) {
    OpenedGame g;
    g.Frames(1);
    // The handshake destroys the splash when the game opens.
    g.world.Destroy(g.manager->splashImage1);
    g.world.Destroy(g.manager->splashImage2);
    g.world.Destroy(g.manager->splashStatusText);
    g.Frames(1);
    EXPECT_TRUE(g.manager->ReconnectToServer());
    g.manager->ShowConnectStatusText("Spawning fish..");
    g.Frames(2);
    EXPECT_FALSE(g.manager->splashImage1);
    // The handshake writes its own status every frame: back in state 0, no dots.
    EXPECT_EQ(g.manager->connectStatusText, "Spawning fish");
}

TEST(ConnectStatus, TheSplashCarriesTheStatusUntilTheSettingsArrive) {
    // The sprites are registered in the scene's set-up function so that they are there before the
    // first frame, when the splash images pick them up.
    GameScene g([](GameScene& g) {
        for (int which : {1, 2}) {
            g.world.resources().RegisterSprite(SplashSpriteName(which),
                                               {SplashSpriteName(which), 64, 64, std::nullopt});
        }
    });
    g.Frames(1);
    for (SceneName image : {SceneName::SplashImage1, SceneName::SplashImage2}) {
        EXPECT_TRUE(g.Object(image)->GetComponent<engine::Image>()->sprite());
    }
    const std::string first = g.Text(SceneName::LoadingScreenText);
    // An empty first status would make the comparisons with the splash text below pass without
    // proving anything.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(g.Text(SceneName::SplashStatusText), first);
    // From here on the two texts part: the loading screen follows the new status while the splash
    // keeps the last one it had.
    Session().settingsReceived = true;
    g.manager->ShowConnectStatusText("Spawning fish....");
    EXPECT_EQ(g.Text(SceneName::LoadingScreenText), "Spawning fish....");
    EXPECT_EQ(g.Text(SceneName::SplashStatusText), first);
}

TEST(Landscape, PlacingAgainReplacesAndABadLakePlacesTheFirst) {
    GameScene g([](GameScene& g) {
        for (int lake = 1; lake <= 10; ++lake) {
            g.world.resources().RegisterTemplate("Landscape\\Landscape" + std::to_string(lake),
                                                 [](engine::SceneObject&) {});
        }
    });
    g.Frames(1);
    auto parent = g.Object(SceneName::LandscapeParent);
    g.manager->PlaceLakeLandscape(3);
    ASSERT_TRUE(g.manager->currentLandscape);
    // Lakes count from 0 and the templates from 1, so lake 3 is Landscape4.
    EXPECT_EQ(g.manager->currentLandscape->name(), "Landscape\\Landscape4");
    g.manager->PlaceLakeLandscape(3);  // a second pass of the handshake
    // The count is taken a frame after the second placing, when the replaced landscape has to be
    // gone from the parent.
    g.Frames(1);
    EXPECT_EQ(parent->childCount(), 1u);
    g.manager->PlaceLakeLandscape(-7);
    g.Frames(1);
    ASSERT_EQ(parent->childCount(), 1u);
    // Lake -7 has no template and falls back to lake 0, which is Landscape1.
    EXPECT_EQ(parent->GetChild(0)->name(), "Landscape\\Landscape1");
}

}  // namespace
