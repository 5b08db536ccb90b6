/*
 * Feeds mouse, key and window events to the desktop front end and checks what the game gets from
 * them. Events are queued first; RunFrame then turns them into touches of finger zero, one phase a
 * frame, which the tests read back from world.input(). Window rows count down from the top and
 * touch rows count up from the bottom, so each expected row is flipped. With an alert or ad
 * showing, the overlay takes the press and the game sees no touch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/desktop/mouse_mapping.h"
#include "app/desktop/platform_overlays.h"
#include "engine/platform/desktop_platform.h"
#include "tests/desktop/window_fixture.h"

namespace desktoptest {
namespace {

using engine::TouchPhase;

TEST(MouseMapping, FlipsRowsAndScalesToPixels) {
    struct Case {
        glm::vec2 mouse;
        glm::ivec2 window;
        glm::ivec2 pixels;
        glm::vec2 expected;
    };
    // Results are pixel centres, and scaling comes before the half pixel is added. On the doubled
    // display column 100 gives 100 * 2 + 0.5 = 200.5, and row 200 gives 1920 - 200 * 2 - 0.5 =
    // 1519.5. Outside the window, -20 is held at column 0 and 5000 at the last row, 959, which
    // flips to 0.5.
    const Case cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0.5f, 959.5f}},           // top left
        {{539, 959}, {540, 960}, {540, 960}, {539.5f, 0.5f}},       // bottom right
        {{100, 200}, {540, 960}, {1080, 1920}, {200.5f, 1519.5f}},  // a doubled display
        {{-20, 5000}, {540, 960}, {540, 960}, {0.5f, 0.5f}},        // outside: kept on screen
        {{10, 10}, {0, 0}, {0, 0}, {0.5f, 0.5f}},                   // a window of no size
    };
    // Exact comparison works here because a float holds these halves without rounding.
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::WindowToScreenPoint(c.mouse, c.window, c.pixels), c.expected)
            << c.mouse.x << "," << c.mouse.y;
    }
}

TEST_F(WindowTest, MousePressDragAndReleaseReachTheGameAsFingerZero) {
    struct Step {
        Uint32 type;  // 0: no event this frame
        glm::ivec2 mouse;
        TouchPhase phase;
        glm::vec2 position;
        glm::vec2 delta;
    };
    // Row 200 flips to 960 - 200 - 0.5 = 759.5 and row 260 to 699.5, so moving 60 rows down the
    // window is a delta of -60.
    const Step steps[] = {
        {SDL_MOUSEBUTTONDOWN, {100, 200}, TouchPhase::Began, {100.5f, 759.5f}, {0, 0}},
        {SDL_MOUSEMOTION, {150, 260}, TouchPhase::Moved, {150.5f, 699.5f}, {50, -60}},
        {0, {}, TouchPhase::Stationary, {150.5f, 699.5f}, {0, 0}},
        {SDL_MOUSEBUTTONUP, {150, 260}, TouchPhase::Ended, {150.5f, 699.5f}, {0, 0}},
    };
    for (const Step& s : steps) {
        // The third step pushes nothing: a finger held still must stay down as Stationary, not
        // vanish.
        if (s.type != 0) PushMouse(s.type, s.mouse.x, s.mouse.y);
        ASSERT_TRUE(frontEnd->RunFrame());
        ASSERT_EQ(world.input().touchCount(), 1);
        const engine::Touch t = world.input().GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.position, s.position);
        EXPECT_EQ(t.deltaPosition, s.delta);
    }
    // The Ended touch lasts one frame and is gone in the next.
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(WindowTest, MotionWithoutAPressIsNoTouchAndOtherButtonsAreIgnored) {
    PushMouse(SDL_MOUSEMOTION, 50, 50);
    // PushMouse takes no button, so the right-button press is filled in by hand.
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    right.button.x = 60;
    right.button.y = 60;
    SDL_PushEvent(&right);
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(WindowTest, ClickOnTheCanvasButtonClicksIt) {
    ASSERT_TRUE(frontEnd->RunFrame());
    const glm::ivec2 at = PixelOf(buttonRect->screenRect().center());
    PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    ASSERT_TRUE(frontEnd->RunFrame());
    PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, AClickWithinOneFrameStillReachesTheGameAsATap) {
    ASSERT_TRUE(frontEnd->RunFrame());
    const glm::ivec2 at = PixelOf(buttonRect->screenRect().center());
    PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    // Both events are waiting when the frame runs. If they were merged, the game would miss the
    // tap, so the release has to wait a frame.
    PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
    ASSERT_TRUE(frontEnd->RunFrame());
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Began);
    // Nothing new was pushed: this Ended comes from the release held over from the frame before.
    ASSERT_TRUE(frontEnd->RunFrame());
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);

    // A flick inside one frame: the press, where it went and the release, one frame each.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 800);
    PushMouse(SDL_MOUSEMOTION, 100, 700);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 700);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    // Row 800 flips to 960 - 800 - 0.5 = 159.5 and row 700 to 259.5; the release stays where the
    // motion left the finger.
    const float rows[] = {159.5f, 259.5f, 259.5f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frontEnd->RunFrame());
        ASSERT_EQ(world.input().touchCount(), 1) << i;
        EXPECT_EQ(world.input().GetTouch(0).phase, phases[i]) << i;
        EXPECT_EQ(world.input().GetTouch(0).position.y, rows[i]) << i;
    }
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_EQ(world.input().touchCount(), 0);
}

// The display's real pointer: a quick click, even the one that gives the window the focus (on a
// phone every touch counts), is a tap on the button.
TEST_F(WindowTest, AQuickClickOfTheDisplaysPointerIsATapEvenWhenItBringsTheFocus) {
    XTestMouse mouse;
    std::string why;
    ASSERT_TRUE(mouse.Open(&why)) << why;
    ASSERT_TRUE(frontEnd->RunFrame());
    for (const bool refocus : {false, true}) {
        // Clicks add up over both rounds, so each round is measured from its own start.
        const int before = clicks;
        mouse.MoveTo(frontEnd->window(), PixelOf(buttonRect->screenRect().center()));
        if (refocus) mouse.RefocusWindow(frontEnd->window());
        mouse.Press();
        mouse.Release();
        ASSERT_TRUE(mouse.Deliver()) << "refocus " << refocus;
        const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended};
        for (const TouchPhase phase : phases) {
            ASSERT_TRUE(frontEnd->RunFrame());
            ASSERT_EQ(world.input().touchCount(), 1) << "refocus " << refocus;
            EXPECT_EQ(world.input().GetTouch(0).phase, phase) << "refocus " << refocus;
        }
        EXPECT_EQ(clicks, before + 1) << "refocus " << refocus;
        ASSERT_TRUE(frontEnd->RunFrame());
        // Moved off the button so that the next round's move is a move.
        mouse.MoveTo(frontEnd->window(), {5, 5});
        ASSERT_TRUE(mouse.Deliver());
        ASSERT_TRUE(frontEnd->RunFrame());
    }
}

TEST_F(WindowTest, LosingTheFocusOrMinimisingLetsGoOfTheFingerWithoutAClick) {
    // Each round leaves the button pressed when the window goes away, so the front end itself has
    // to end the touch.
    for (const Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        ASSERT_TRUE(frontEnd->RunFrame());
        const glm::ivec2 at = PixelOf(buttonRect->screenRect().center());
        PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
        ASSERT_TRUE(frontEnd->RunFrame());
        PushWindowEvent(away);
        ASSERT_TRUE(frontEnd->RunFrame());
        ASSERT_EQ(world.input().touchCount(), 1) << int{away};
        // Canceled rather than Ended is what keeps a lost press from counting as a click on the
        // button under it.
        EXPECT_EQ(world.input().GetTouch(0).phase, TouchPhase::Canceled) << int{away};
        ASSERT_TRUE(frontEnd->RunFrame());
        EXPECT_EQ(world.input().touchCount(), 0) << "the finger stays up";
        // The release went elsewhere; one that still comes here belongs to no press.
        PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        ASSERT_TRUE(frontEnd->RunFrame());
        EXPECT_EQ(world.input().touchCount(), 0);
        EXPECT_EQ(clicks, 0) << int{away};
    }
}

TEST_F(WindowTest, EscapeIsTheBackButtonAndTypedKeysReachTheGame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // SDL_PushEvent copies the event into the queue, so the same variable can be changed and
    // pushed again.
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Bass", sizeof text.text.text);
    SDL_PushEvent(&text);
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_TRUE(world.input().backButtonPressed());
    // The backspace arrives as a \b character ahead of the text, in the order pushed, while Escape
    // adds no character.
    EXPECT_EQ(world.input().typedText(), "\bBass");
    ASSERT_TRUE(frontEnd->RunFrame());
    // The back button counts as pressed for one frame only.
    EXPECT_FALSE(world.input().backButtonPressed());
}

// The platform's alert and ad countdown sit over the game and take the mouse.
class PlatformOverlayTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns only from that call, so it has
        // to be asked about here.
        if (Stopped()) return;
        // The fixture's front end goes first; the one opened below runs the same world, but with a
        // platform.
        frontEnd.reset();
        platform = std::make_unique<engine::DesktopPlatform>(
            engine::MakeDesktopPlatform(std::filesystem::temp_directory_path().string()));
        desktop::DesktopOptions options;
        options.renderDriver = "software";
        options.realTimeClock = false;
        options.pace = false;
        options.platform = platform.get();
        frontEnd = std::make_unique<desktop::DesktopFrontEnd>(world, options);
        ASSERT_TRUE(frontEnd->Open()) << frontEnd->error();
    }
    void TearDown() override {
        // The front end was given a bare pointer to the platform, so it must go before the
        // platform does.
        frontEnd.reset();
        platform.reset();
    }
    std::unique_ptr<engine::DesktopPlatform> platform;
};

TEST_F(PlatformOverlayTest, AlertButtonsAnswerTheAlertAndTheGameSeesNoTouch) {
    // No button has index -1, so an answer that never came cannot pass for one.
    int answer = -1;
    ASSERT_TRUE(platform->alert->Show({"Rate us", "Enjoying the lake?", {"Yes", "Later", "No"}},
                                      [&](int button) { answer = button; }));
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_EQ(platform->device->ScreenWidth(), 540);
    EXPECT_EQ(platform->device->ScreenHeight(), 960);

    // Find the third button by asking where each row of the window lands.
    const engine::ThreeButtonAlert& alert = *platform->alert->Current();
    glm::ivec2 no(-1);
    // Walks down the middle column, x = 270, and stops at the first row that belongs to button 2,
    // the third counted from zero. Rows here run from the top as the mouse's do, so nothing is
    // flipped; y + 2 puts the click just inside the edge. If no row matches, no.y stays -1 and the
    // check below fails.
    for (int y = 0; y < 960 && no.y < 0; ++y) {
        if (desktop::AlertButtonAt(alert, {540, 960}, {270.0f, y + 0.5f}) == 2) no = {270, y + 2};
    }
    ASSERT_GE(no.y, 0);
    PushMouse(SDL_MOUSEBUTTONDOWN, no.x, no.y);
    ASSERT_TRUE(frontEnd->RunFrame());
    // The press alone answers and closes the alert, before any release.
    EXPECT_EQ(answer, 2);
    EXPECT_FALSE(platform->alert->IsOpen());
    EXPECT_EQ(world.input().touchCount(), 0);
    PushMouse(SDL_MOUSEBUTTONUP, no.x, no.y);
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_EQ(world.input().touchCount(), 0) << "the release belongs to the alert's press";
}

// Pacing is off in this fixture, so the rate the front end reports is checked, not the time frames
// take.
TEST_F(PlatformOverlayTest, FramesArePacedToTheDevicesTargetRate) {
    EXPECT_EQ(frontEnd->targetFrameRate(), 60);
    platform->device->SetTargetFrameRate(30);  // the battery saver
    EXPECT_EQ(frontEnd->targetFrameRate(), 30);
}

TEST_F(PlatformOverlayTest, SkipButtonEndsTheAdCountdown) {
    std::optional<engine::AdResult> result;
    // The same `this` is passed to Start, Advance and Abandon.
    ASSERT_TRUE(
        platform->adOverlay->Start(this, "casts", true, [&](engine::AdResult r) { result = r; }));
    ASSERT_TRUE(frontEnd->RunFrame());
    ASSERT_TRUE(platform->adOverlay->Current());
    const SDL_FRect skip = desktop::AdSkipButton({540, 960});
    PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(skip.x + skip.w / 2),
              static_cast<int>(skip.y + skip.h / 2));
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_FALSE(platform->adOverlay->Current());
    EXPECT_EQ(world.input().touchCount(), 0);
    // Advancing by zero seconds means the result cannot come from the countdown running out.
    platform->adOverlay->Advance(this, 0.0);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, engine::AdResult::Skipped);
    platform->adOverlay->Abandon(this);
}

}  // namespace
}  // namespace desktoptest
