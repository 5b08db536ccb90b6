// A window test: its own Xvfb display, a small scene (camera, red box, canvas button, label) and a
// front end drawing it with the software renderer on fixed 60 Hz steps.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/desktop_front_end.h"
#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"
#include "tests/desktop/x_test_mouse.h"
#include "tests/desktop/xvfb_test.h"

namespace desktoptest {

// Writes down the application events the world passes on.
class AppEvents : public engine::Component {
  public:
    // Entries stay in order of arrival, so tests can check both the sequence and how often an
    // event came.
    std::vector<std::string> log;
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focus) override { log.push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
};

// Builds the world first and then opens a front end on it, anew for each test, while the X display
// underneath is shared by the suite. Tests push SDL events, run frames through frontEnd and look
// at the world, the click count or the event log.
class WindowTest : public XvfbTest {
  protected:
    static constexpr glm::vec4 kBackground{0.1f, 0.1f, 0.3f, 1.0f};
    static constexpr glm::vec4 kBoxColour{0.9f, 0.1f, 0.1f, 1.0f};
    static constexpr glm::vec4 kButtonColour{0.1f, 0.8f, 0.2f, 1.0f};

    void SetUp() override {
        XvfbTest::SetUp();
        // A skip or fatal failure in the base SetUp merely returns from that function, so it has
        // to be checked here. Without this a window would be opened with no display to hold it.
        if (Stopped()) return;
        BuildScene();
        desktop::DesktopOptions options;
        // The software driver draws without a graphics card, and with the real-time clock and
        // pacing off a test doesn't depend on the speed of the machine.
        options.renderDriver = "software";
        options.realTimeClock = false;
        options.pace = false;
        frontEnd = std::make_unique<desktop::DesktopFrontEnd>(world, options);
        ASSERT_TRUE(frontEnd->Open()) << frontEnd->error();
    }
    // Closes the window while the suite's X display is still running; the display goes later, in
    // TearDownTestSuite.
    void TearDown() override { frontEnd.reset(); }

    void BuildScene() {
        auto cameraObject = world.CreateObject("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);
        box = world.CreateObject("Box")->AddComponent<engine::Renderer>();
        box->SetShape(engine::RenderShape::Box);
        box->material().color = kBoxColour;
        box->transform().SetPosition({0.0f, 1.0f, 6.0f});

        auto canvasObject = world.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto buttonObject = world.CreateObject("Button", canvasObject);
        buttonRect = buttonObject->AddComponent<engine::RectTransform>();
        buttonRect->SetSizeDelta({400.0f, 200.0f});
        buttonRect->SetAnchoredPosition({0.0f, -600.0f});
        buttonObject->AddComponent<engine::Image>()->SetColor(kButtonColour);
        button = buttonObject->AddComponent<engine::Button>();
        // The listener captures the fixture, which also owns the world holding the button.
        button->onClick.AddListener([this] { ++clicks; });
        auto labelObject = world.CreateObject("Label", buttonObject);
        labelObject->AddComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 200.0f});
        auto label = labelObject->AddComponent<engine::Text>();
        label->SetText("Cast");
        label->SetFontSize(60);
        label->SetAlignment(engine::TextAlignment::MiddleCenter);
        // The label is as large as the button it lies on, so it is kept from being a pointer
        // target itself.
        label->SetRaycastTarget(false);
        events = world.CreateObject("App")->AddComponent<AppEvents>();
    }

    // Pushes an event at the front end's window.
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their window and position in
        // different members, so the type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(frontEnd->window());
            e.motion.x = x;
            e.motion.y = y;
            // The move is reported with the left button held, as in a drag.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(frontEnd->window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL copies the event into its queue, so the local may go out of scope. It waits there
        // until a frame reads it.
        SDL_PushEvent(&e);
    }
    void PushWindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(frontEnd->window());
        e.window.event = which;
        SDL_PushEvent(&e);
    }

    // The window pixel (rows from the top) showing a screen point of the game.
    glm::ivec2 PixelOf(glm::vec2 screen) const {
        // Reads the height at the time of the call, so the result stays right after a resize.
        return WindowPixelOf(screen, frontEnd->pixelSize().y);
    }

    // Declared ahead of frontEnd and therefore destroyed after it, as the front end works on this
    // world.
    engine::World world;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Renderer> box;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> buttonRect;
    engine::Handle<engine::Button> button;
    engine::Handle<AppEvents> events;
    int clicks = 0;
    // Null until SetUp creates it and again once a test resets it. The push helpers and PixelOf
    // need it set.
    std::unique_ptr<desktop::DesktopFrontEnd> frontEnd;
};

}  // namespace desktoptest
