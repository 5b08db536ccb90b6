/*
 * Runs the fixture's scene through the front end and checks what reaches the window and the world.
 * The drawing tests run frames, capture the picture to a PNG or to memory, turn world and screen
 * points into pixels with PixelOf and compare colours there. The window tests push SDL events or
 * resize the window, then run frames, because that is where the events take effect, and look at
 * sizes, frame counts and the application event log. One test hands the world to RunDesktop after
 * giving up the fixture's own window.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/desktop/run_desktop.h"
#include "tests/desktop/window_fixture.h"

namespace desktoptest {
namespace {

// A decoded picture, rows from the top and four bytes a pixel, so rgba holds width * height * 4
// bytes.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Drops alpha and does no bounds check, so the point must lie inside the picture. In a picture
    // 540 wide, {5, 5} starts at byte (5 * 540 + 5) * 4 = 10820.
    glm::ivec3 At(glm::ivec2 p) const {
        const std::size_t i = (static_cast<std::size_t>(p.y) * width + p.x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// A file that can't be opened leaves the size at 0 by 0 and the pixels empty, so a test must
// assert the size before it calls At.
Png LoadPng(const std::string& path) {
    Png png;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file stores, which is what the stride in At relies
    // on. `channels` receives the file's own count and isn't used.
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    if (data) {
        png.rgba.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 4);
        // The buffer belongs to stb, so it is freed once the pixels have been copied.
        stbi_image_free(data);
    }
    return png;
}

// The process id keeps test processes running side by side from overwriting each other's pictures.
std::string TempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            (name + "_" + std::to_string(getpid()) + ".png"))
        .string();
}

// Close to a colour within rounding and light (the scene has no light, so colours come out as set).
void ExpectColour(glm::ivec3 actual, glm::vec4 expected, const std::string& what) {
    // Scales 0..1 to 0..255 and ignores alpha. A channel of 0.9 becomes 229.5, so values from 227
    // to 232 pass.
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(actual[c], expected[c] * 255.0f, 3.0f) << what << " channel " << c;
    }
}

TEST_F(WindowTest, ScreenshotShowsTheBoxAndTheButtonAtTheWindowSize) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frontEnd->RunFrame());
    const std::string path = TempPng("scene");
    ASSERT_TRUE(frontEnd->CaptureFrameToPng(path));
    const Png png = LoadPng(path);
    // Removed before the size and colour checks, so a failure there leaves no file behind.
    std::filesystem::remove(path);

    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    EXPECT_EQ(world.screenSize(), glm::ivec2(540, 960));
    EXPECT_EQ(canvas->screenSize(), glm::vec2(540.0f, 960.0f));

    ExpectColour(png.At({5, 5}), kBackground, "corner");
    const glm::vec3 boxOnScreen = camera->WorldToScreenPoint(box->transform().position());
    ExpectColour(png.At(PixelOf(boxOnScreen)), kBoxColour, "box");
    // The button's corner, clear of its label.
    const engine::Rect buttonOnScreen = buttonRect->screenRect();
    // Screen y points up, so `min` is the lower left corner, and six pixels inwards is past the
    // edge but far from the centred text.
    ExpectColour(png.At(PixelOf(buttonOnScreen.min + glm::vec2(6.0f))), kButtonColour, "button");

    // The label is drawn: the button holds more than its own colour.
    std::set<int> shades;
    // Walks the button's middle row, which the centred text crosses.
    for (int x = static_cast<int>(buttonOnScreen.min.x); x < buttonOnScreen.max().x; ++x) {
        const glm::ivec3 c = png.At(PixelOf({static_cast<float>(x), buttonOnScreen.center().y}));
        // Packs three channels of 0 to 255 into one int without overlap, so different colours
        // can't count as the same shade.
        shades.insert(c.r * 65536 + c.g * 256 + c.b);
    }
    // A bare button would give one shade; at least three are needed to pass.
    EXPECT_GT(shades.size(), 2u);
}

TEST_F(WindowTest, FogTurnsFarWaterTowardsTheFogColour) {
    // Hidden so that the red box can't cover the water or add red to a sample.
    box->gameObject().SetActive(false);
    auto water = world.CreateObject("Water")->AddComponent<engine::Renderer>();
    water->SetShape(engine::RenderShape::Plane);
    water->material().color = {0.0f, 0.3f, 0.6f, 1.0f};
    water->transform().SetPosition({0.0f, -2.0f, 50.0f});
    water->transform().SetLocalScale({200.0f, 1.0f, 100.0f});
    engine::RenderSettings& fog = world.renderSettings();
    fog.fog = true;
    fog.fogColor = {0.9f, 0.9f, 0.9f, 1.0f};
    fog.fogStartDistance = 0.0f;
    // If the fog grows evenly with z, z = 5 gets 5/80, about 6%, and z = 75 about 94%. The water
    // has no red of its own, so its red rises from about 14 to about 215.
    fog.fogEndDistance = 80.0f;
    ASSERT_TRUE(frontEnd->RunFrame());

    const auto frame = frontEnd->CaptureFrame();
    ASSERT_TRUE(frame);
    auto pixel = [&](glm::vec3 worldPoint) {
        const glm::ivec2 p = PixelOf(camera->WorldToScreenPoint(worldPoint));
        const std::size_t i = (static_cast<std::size_t>(p.y) * frame->width + p.x) * 4;
        return glm::ivec3(frame->rgba[i], frame->rgba[i + 1], frame->rgba[i + 2]);
    };
    const glm::ivec3 nearWater = pixel({0.0f, -2.0f, 5.0f});
    const glm::ivec3 farWater = pixel({0.0f, -2.0f, 75.0f});
    EXPECT_GT(farWater.r, nearWater.r + 100) << "the far water is foggier";
    EXPECT_LT(nearWater.r, 60) << "the near water keeps its blue";
}

TEST_F(WindowTest, SpritesShowTheirColourOrTheirName) {
    box->SetShape(engine::RenderShape::Sprite);
    box->SetSprite("fx/bobber");
    // The renderer was given the name before the sprite is registered. What counts is that both
    // are in place when the frame is drawn.
    world.resources().RegisterSprite("fx/bobber",
                                     {"bobber", 8, 8, glm::vec4(0.0f, 1.0f, 1.0f, 1.0f)});
    // A canvas image whose sprite has no colour: the art is missing, its name stands in.
    auto icon = world.CreateObject("Icon", canvas->gameObject());
    auto iconRect = icon->AddComponent<engine::RectTransform>();
    iconRect->SetSizeDelta({600.0f, 300.0f});
    iconRect->SetAnchoredPosition({0.0f, 600.0f});
    world.resources().RegisterSprite("ui/lure", {"lure_spinner", 64, 64, std::nullopt});
    icon->AddComponent<engine::Image>()->SetSprite(world.resources().LoadSprite("ui/lure"));
    ASSERT_TRUE(frontEnd->RunFrame());

    const auto frame = frontEnd->CaptureFrame();
    ASSERT_TRUE(frame);
    auto pixel = [&](glm::ivec2 p) {
        const std::size_t i = (static_cast<std::size_t>(p.y) * frame->width + p.x) * 4;
        return glm::ivec3(frame->rgba[i], frame->rgba[i + 1], frame->rgba[i + 2]);
    };
    // Red material times a cyan sprite is black.
    ExpectColour(pixel(PixelOf(camera->WorldToScreenPoint(box->transform().position()))),
                 {0.0f, 0.1f, 0.1f, 1.0f}, "sprite");
    // Scans the middle row of the icon, where the name is written. The image is white, so a red
    // value under 128 is taken as part of a letter.
    const engine::Rect label = iconRect->screenRect();
    int dark = 0;
    for (int x = static_cast<int>(label.min.x); x < label.max().x; ++x) {
        if (pixel(PixelOf({static_cast<float>(x), label.center().y})).r < 128) ++dark;
    }
    EXPECT_GT(dark, 0) << "the sprite's name is written on the white image";
}

TEST_F(WindowTest, ResizedWindowResizesTheWorldTheCanvasAndTheCapture) {
    ASSERT_TRUE(frontEnd->RunFrame());
    SDL_SetWindowSize(frontEnd->window(), 600, 800);
    // The X server answers in its own time: a bounded wait, frame by frame.
    for (int i = 0; i < 200 && world.screenSize() != glm::ivec2(600, 800); ++i) {
        // The frame is what picks up the resize, so waiting without running one would never see
        // the new size. At 5 ms a round, 200 rounds allow at least a second.
        ASSERT_TRUE(frontEnd->RunFrame());
        SDL_Delay(5);
    }
    EXPECT_EQ(world.screenSize(), glm::ivec2(600, 800));
    EXPECT_EQ(canvas->screenSize(), glm::vec2(600.0f, 800.0f));
    // The captured picture has a size of its own, so it is checked apart from the world and the
    // canvas.
    const auto frame = frontEnd->CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 600);
    EXPECT_EQ(frame->height, 800);
}

TEST_F(WindowTest, MinimisedWindowPausesTheGameAndKeepsItRunning) {
    // The event is pushed by hand, since the private display runs Xvfb with no window manager to
    // minimise anything.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_TRUE(frontEnd->minimised());
    const int framesBefore = world.time().frameCount();
    ASSERT_TRUE(frontEnd->RunFrame());
    // The world still counts a frame while minimised: the game is told of the pause, but stepping
    // goes on.
    EXPECT_EQ(world.time().frameCount(), framesBefore + 1);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_FALSE(frontEnd->minimised());
    std::vector<std::string> pauses;
    // Focus changes may be logged in between, so the pause and resume entries are picked out
    // before the order is compared.
    for (const std::string& e : events->log) {
        if (e == "pause" || e == "resume") pauses.push_back(e);
    }
    EXPECT_EQ(pauses, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(WindowTest, ClosingTheWindowRunsTheQuitPathOnce) {
    ASSERT_TRUE(frontEnd->RunFrame());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // SDL also sends SDL_QUIT when its last window is closed, so both requests wait in the queue
    // for the same frame and must lead to a single quit.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frontEnd->RunFrame());
    // A further call after closing has to stay false and must not log a second quit.
    EXPECT_FALSE(frontEnd->RunFrame());
    EXPECT_TRUE(frontEnd->closed());
    EXPECT_EQ(std::count(events->log.begin(), events->log.end(), "quit"), 1);
}

TEST_F(WindowTest, GameAskingToQuitEndsTheFrames) {
    ASSERT_TRUE(frontEnd->RunFrame());
    // Here the request comes from the game rather than the window, and the next frame has to
    // report the end in the same way.
    world.RequestQuit();
    EXPECT_FALSE(frontEnd->RunFrame());
    EXPECT_EQ(std::count(events->log.begin(), events->log.end(), "quit"), 1);
}

TEST_F(WindowTest, RunDesktopRunsItsFramesAndWritesTheScreenshot) {
    frontEnd.reset();  // RunDesktop opens its own window
    desktop::DesktopOptions options;
    options.renderDriver = "software";
    options.realTimeClock = false;
    options.pace = false;
    options.frames = 4;
    options.screenshotPath = TempPng("run");
    int ticks = 0;
    // Captures `ticks` by reference, which holds because RunDesktop returns before the test ends.
    options.afterStep = [&](double) { ++ticks; };
    EXPECT_EQ(desktop::RunDesktop(world, options), 0);
    // SetUp opened a window but ran no frame, so the world's count began at 0 and these four are
    // RunDesktop's.
    EXPECT_EQ(world.time().frameCount(), 4);
    EXPECT_EQ(ticks, 4);
    const Png png = LoadPng(options.screenshotPath);
    std::filesystem::remove(options.screenshotPath);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
}

TEST_F(WindowTest, ScreenshotToAnUnwritablePathFails) {
    ASSERT_TRUE(frontEnd->RunFrame());
    EXPECT_FALSE(frontEnd->CaptureFrameToPng("/nonexistent-folder/shot.png"));
    // A failed write leaves the front end open and still the current one.
    EXPECT_EQ(desktop::CurrentFrontEnd(), frontEnd.get());
    // With the front end gone, the free function has nothing to capture and must return false.
    frontEnd.reset();
    EXPECT_FALSE(desktop::CaptureFrameToPng(TempPng("gone"))) << "no window, no picture";
}

}  // namespace
}  // namespace desktoptest
