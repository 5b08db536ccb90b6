// The game in a window played with the display's real pointer: a press and a sideways drag turn
// the view, and the scripted player of --autoplay, its every touch turned into pointer moves and
// clicks, plays a whole round (cast, hook set, fight, landing) with the mouse alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "engine/scene_object.h"
#include "engine/ui_rect_transform.h"
#include "tests/desktop/pointer_bridge.h"
#include "tests/desktop/windowed_game.h"

namespace desktoptest {
namespace {

// Boot, handshake, splash and the title page take a few seconds of frames; well past that.
constexpr int kFramesToTheLake = 60 * 40;
// Several attempts, each a few seconds from cast to results.
constexpr int kFramesForACatch = 60 * 300;

struct AimLine {
    float heading = 0.0f;
    float offset = 0.0f;
};

// The aim lines of a piece of trace, in order.
std::vector<AimLine> AimLines(const std::string& trace) {
    std::vector<AimLine> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        AimLine aim;
        if (std::sscanf(line.c_str(), "aim heading=%f offset=%f", &aim.heading, &aim.offset) == 2) {
            lines.push_back(aim);
        }
    }
    return lines;
}

class MousePlayTest : public WindowedGameTest {
  protected:
    void SetUp() override {
        WindowedGameTest::SetUp();
        if (Stopped()) return;
        player = std::make_unique<app::Autoplay>(*host);
        bridge = std::make_unique<PointerBridge>(host->world().touchFeed(), mouse, *frontEnd);
    }

    // One frame of the scripted player, through the pointer.
    void Play() {
        player->BeforeFrame();
        bridge->Forward();
    }

    bool AtTheLake() {
        const bool there = RunUntil(
            [this] {
                return trace.Has("popup close=TitlePagePopup") &&
                       GameManagerScript::gameState == GAME_STATE_FISHING_RUN;
            },
            kFramesToTheLake, [this] { Play(); });
        bridge->Lift();
        return there && Frame();
    }

    // Presses at `from` (a fraction of the screen), drags `frames` frames by `step` pixels a
    // frame and lets go.
    void Drag(glm::vec2 from, float step, int frames) {
        glm::vec2 at = from * glm::vec2(frontEnd->pixelSize());
        mouse.MoveTo(frontEnd->window(), PixelOf(at));
        mouse.Press();
        ASSERT_TRUE(Frame());
        for (int i = 0; i < frames; ++i) {
            at.x += step;
            mouse.MoveTo(frontEnd->window(), PixelOf(at));
            ASSERT_TRUE(Frame());
        }
        mouse.Release();
        ASSERT_TRUE(Frame());
    }

    float CameraYaw() const { return host->manager()->mainCamera->transform().eulerAngles().y; }

    std::unique_ptr<app::Autoplay> player;
    std::unique_ptr<PointerBridge> bridge;
};

TEST_F(MousePlayTest, APressAndSidewaysDragTurnsTheView) {
    ASSERT_TRUE(AtTheLake()) << trace.str();
    ASSERT_TRUE(host->manager()->mainCamera);
    const std::size_t start = trace.str().size();
    const float before = host->manager()->aimYawOffset;

    // From the left of the aiming area to the right: the view turns right.
    Drag({0.4f, 0.3f}, 15.0f, 8);
    std::vector<AimLine> aims = AimLines(trace.str().substr(start));
    ASSERT_EQ(aims.size(), 1u) << "one line for one slide:\n" << trace.str().substr(start);
    EXPECT_GT(aims[0].offset, before + 5.0f);
    EXPECT_NEAR(aims[0].heading, CameraYaw(), 0.05f);

    // And back to the left.
    Drag({0.95f, 0.3f}, -15.0f, 8);
    aims = AimLines(trace.str().substr(start));
    ASSERT_EQ(aims.size(), 2u) << trace.str().substr(start);
    EXPECT_LT(aims[1].offset, aims[0].offset - 5.0f);
    EXPECT_NEAR(aims[1].heading, CameraYaw(), 0.05f);
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_RUN)
        << "a sideways drag never casts";
}

TEST_F(MousePlayTest, AClickOnTheRodButtonStepsTheRodPower) {
    ASSERT_TRUE(AtTheLake()) << trace.str();
    const auto& rodButton = host->manager()->rodButton;
    ASSERT_TRUE(rodButton && rodButton->activeInHierarchy()) << "a returning player has it";
    const auto rect = rodButton->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rect);
    const int before = host->manager()->rodPowerIndex;
    mouse.MoveTo(frontEnd->window(), PixelOf(rect->screenRect().center()));
    mouse.Press();
    mouse.Release();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Frame());
    EXPECT_NE(host->manager()->rodPowerIndex, before);
    EXPECT_TRUE(trace.Has("rod_power index=")) << trace.str();
}

TEST_F(MousePlayTest, TheScriptedPlayerLandsAFishWithTheMouseAlone) {
    ASSERT_TRUE(RunUntil([this] { return trace.Has("landed species="); }, kFramesForACatch,
                         [this] { Play(); }))
        << trace.str();
    EXPECT_TRUE(trace.Has("popup close=TitlePagePopup"));
    EXPECT_TRUE(trace.Has("cast target=1"));
    EXPECT_TRUE(trace.Has("hookset result=hooked"));
    EXPECT_TRUE(trace.Has("fight result=won"));
    // The results page's OK, clicked, brings the lake back for the next cast.
    EXPECT_TRUE(RunUntil(
        [this] {
            return trace.Has("popup close=HookSetResultsPopup") &&
                   GameManagerScript::gameState == GAME_STATE_FISHING_RUN;
        },
        kFramesToTheLake, [this] { Play(); }))
        << trace.str();
}

// A new player: the title page and the welcome page, then the water under the pointer.
class NewPlayerMouseTest : public MousePlayTest {
  protected:
    bool StartsAsReturningPlayer() const override { return false; }

    // A slide as a hand makes it: `length` pixels across the middle of the water, centred on the
    // screen, about 15 pixels a frame with a little wobble up and down.
    void Slide(float length) {
        const glm::vec2 screen(frontEnd->pixelSize());
        const int frames = std::max(2, static_cast<int>(std::fabs(length) / 15.0f));
        glm::vec2 at(screen.x * 0.5f - length * 0.5f, screen.y * 0.4f);
        mouse.MoveTo(frontEnd->window(), PixelOf(at));
        mouse.Press();
        ASSERT_TRUE(Frame());
        for (int i = 1; i <= frames; ++i) {
            const float wobble = (i % 3 == 0 ? 2.0f : 0.0f) - (i % 4 == 0 ? 1.0f : 0.0f);
            at.x = screen.x * 0.5f - length * 0.5f + length * static_cast<float>(i) / frames;
            at.y = screen.y * 0.4f + wobble;
            mouse.MoveTo(frontEnd->window(), PixelOf(at));
            ASSERT_TRUE(Frame());
        }
        mouse.Release();
        ASSERT_TRUE(Frame());
    }
};

TEST_F(NewPlayerMouseTest, EverySlideOnTheWaterTurnsTheViewAndTheFirstFishIsLanded) {
    ASSERT_TRUE(AtTheLake()) << trace.str();
    ASSERT_FALSE(trace.Has("aim heading=")) << "nobody aimed yet";
    // Short and long slides, right and left: each one turns the view its way. The long ones
    // start near the left edge of the water or end there.
    for (const float length : {100.0f, -100.0f, 200.0f, -200.0f, 300.0f, -300.0f}) {
        const std::size_t start = trace.str().size();
        const float before = host->manager()->aimYawOffset;
        Slide(length);
        if (HasFatalFailure()) return;
        const std::vector<AimLine> aims = AimLines(trace.str().substr(start));
        ASSERT_EQ(aims.size(), 1u) << "a slide of " << length << " px:\n"
                                   << trace.str().substr(start);
        EXPECT_GT((aims[0].offset - before) * length, 0.0f)
            << "a slide of " << length << " px turned from " << before << " to " << aims[0].offset;
        EXPECT_NEAR(aims[0].heading, CameraYaw(), 0.05f);
        EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_RUN) << "a slide never casts";
    }
    // The rest of the first minutes: the tutorial's pages, the rod button, the first cast, the
    // hook set and the fight, each a press or a slide of the pointer.
    ASSERT_TRUE(RunUntil([this] { return trace.Has("landed species="); }, kFramesForACatch,
                         [this] { Play(); }))
        << trace.str();
    EXPECT_TRUE(trace.Has("popup open=TutorialPopup"));
    EXPECT_TRUE(trace.Has("fight result=won"));
}

}  // namespace
}  // namespace desktoptest
