// The whole game in a window on a private display, for a returning player past the tutorial (or a
// new one): the front end steps the world on fixed 60 Hz frames, waiting for the local server's
// replies, and the display's real pointer, moved by XTest, is the mouse.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/desktop/desktop_front_end.h"
#include "app/game_host.h"
#include "engine/input.h"
#include "tests/app/returning_player.h"
#include "tests/app/temp_folder.h"
#include "tests/app/trace_capture.h"
#include "tests/desktop/x_test_mouse.h"
#include "tests/desktop/xvfb_test.h"

namespace desktoptest {

class WindowedGameTest : public XvfbTest {
  protected:
    void SetUp() override {
        XvfbTest::SetUp();
        if (Stopped()) return;
        if (StartsAsReturningPlayer()) {
            app::GameHost first({folder_.path(), {}});
            ASSERT_TRUE(app_test::LogIn(first)) << "the first session never logged in";
            ASSERT_TRUE(app_test::PutTutorialBehindThePlayer(first)) << "no stats upload";
            ASSERT_TRUE(first.Quit());
        }
        host = std::make_unique<app::GameHost>(app::GameHostConfig{folder_.path(), {}});
        std::string error;
        ASSERT_TRUE(host->Start(error)) << error;
        // The window's mouse has a feed of its own, which the world reads; the world's own feed
        // is left to a scripted player's touches, which reach the game only through the pointer.
        host->world().SetTouchSource(&windowFeed_);
        desktop::DesktopOptions options;
        options.renderDriver = "software";
        options.realTimeClock = false;
        options.pace = false;
        options.platform = host->platform();
        options.touchFeed = &windowFeed_;
        options.afterStep = [this](double deltaSeconds) {
            host->platform()->platform.Tick(deltaSeconds);
            host->WaitForPostsInFlight();
        };
        frontEnd = std::make_unique<desktop::DesktopFrontEnd>(host->world(), options);
        ASSERT_TRUE(frontEnd->Open()) << frontEnd->error();
        ASSERT_TRUE(mouse.Open(&error)) << error;
    }

    // A returning player starts on the lake; a new player (a fixture that answers false) on the
    // title page of a first session, with every tutorial page ahead.
    virtual bool StartsAsReturningPlayer() const { return true; }

    void TearDown() override {
        frontEnd.reset();
        if (host) host->Quit();
        host.reset();
    }

    // One frame, reading every mouse event sent before it.
    bool Frame() {
        if (!mouse.Deliver()) {
            ADD_FAILURE() << "the X server's mouse events never reached the window";
            return false;
        }
        return frontEnd->RunFrame();
    }

    // Frames until `done` holds, at most `limit` of them; `before` runs ahead of each frame.
    bool RunUntil(const std::function<bool()>& done, int limit,
                  const std::function<void()>& before = {}) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            if (before) before();
            if (!Frame()) return false;
        }
        return done();
    }

    glm::ivec2 PixelOf(glm::vec2 screen) const {
        return WindowPixelOf(screen, frontEnd->pixelSize().y);
    }

  private:
    app_test::TempFolder folder_{"window-mouse"};
    engine::TouchFeed windowFeed_;

  protected:
    app_test::TraceCapture trace;
    XTestMouse mouse;
    std::unique_ptr<app::GameHost> host;
    std::unique_ptr<desktop::DesktopFrontEnd> frontEnd;
};

}  // namespace desktoptest
