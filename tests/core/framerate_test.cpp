/*
 * Steps a world by chosen frame times and checks the frame rate meter. The meter adds up a rate
 * per frame, counts the window down in game time, and on closing publishes the average through a
 * static reading and starts afresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/framerate_script.h"
#include "engine/world.h"

namespace {

// The result is the mean of the per-frame rates, not frames over time. For 0.1, 0.3 and 0.5 the
// window is still open at 0.4, then closes with (10 + 3.33 + 2) / 3 = 5.11.
TEST(Framerate, WindowClosesAtTheFirstFrameWithHalfASecondGone) {
    const struct {
        std::vector<double> deltas;
        int closingFrame;  // 1-based
        float fps;
    } cases[] = {
        {{0.25, 0.25}, 2, 4.0f},
        {{0.125, 0.125, 0.125, 0.125}, 4, 8.0f},
        {{0.2, 0.2, 0.2}, 3, 5.0f},
        {{0.5}, 1, 2.0f},
        {{0.1, 0.3, 0.5}, 3, (10.0f + 10.0f / 3.0f + 2.0f) / 3.0f},
    };
    for (const auto& c : cases) {
        engine::World world;
        auto meter = world.CreateObject("Meter")->AddComponent<FramerateScript>();
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            world.Step(c.deltas[i]);
            const bool closed = static_cast<int>(i) + 1 >= c.closingFrame;
            EXPECT_EQ(meter->frameCount, closed ? 0 : static_cast<int>(i) + 1) << i;
        }
        EXPECT_NEAR(FramerateScript::GetFPS(), c.fps, 1e-3f);
        // The new window starts at full length: three frames of 0.2 overshoot by 0.1, and that
        // excess is not carried over.
        EXPECT_FLOAT_EQ(meter->timeLeft, FramerateScript::kWindowSeconds);
    }
}

TEST(Framerate, MeasuresRealFramesUnderASlowedClockAndSkipsStillFrames) {
    engine::World world;
    auto meter = world.CreateObject("Meter")->AddComponent<FramerateScript>();
    world.time().SetTimeScale(0.5f);
    // Real frames of 0.25 s are 0.125 s of game time: the window takes four of them, and the
    // meter still reads the real rate.
    for (int i = 0; i < 4; ++i) world.Step(0.25);
    EXPECT_NEAR(FramerateScript::GetFPS(), 4.0f, 1e-4f);
    EXPECT_EQ(meter->frameCount, 0);
    world.time().SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) world.Step(0.25);
    // At time scale zero frames are counted but add no rate and use up no window time, so the last
    // published reading stands.
    EXPECT_EQ(meter->frameCount, 3);
    EXPECT_FLOAT_EQ(meter->frameRateSum, 0.0f);
    EXPECT_NEAR(FramerateScript::GetFPS(), 4.0f, 1e-4f);
}

}  // namespace
