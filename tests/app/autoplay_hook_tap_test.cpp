// When the scripted player taps the hook-set meter: the bar is run frame by frame as the meter
// runs it, and the game's own judge scores the tap the player chose.
#include <gtest/gtest.h>

#include <optional>

#include "app/autoplay.h"
#include "fishing/hook_set_meter.h"

namespace {

constexpr float kPerfectHalfWidth = 3.0f;

// The first bar position the player taps at, stepping from `start` by `step` a frame (down in
// the second stage) until the bar leaves 0..320.
std::optional<float> TapPosition(const HookZone& zone, bool secondStage, float start, float step) {
    for (float bar = start; bar > 0.0f && bar < 320.0f; bar += secondStage ? -step : step) {
        if (app::HookSetTapNow(bar, zone, secondStage)) return bar;
    }
    return std::nullopt;
}

TEST(AutoplayHookTap, TapsAtThePerfectMarkWhenTheBarCanStopThereAndInTheZoneOtherwise) {
    struct Case {
        const char* what;
        HookZone zone;
        bool secondStage;
        float start;
        float step;
        HookTap expected;
    };
    const Case cases[] = {
        {"first stage, slow bar", {200.0f, 260.0f, 230.0f}, false, 1.0f, 2.0f, HookTap::Perfect},
        {"second stage, slow bar", {40.0f, 90.0f, 60.0f}, true, 300.0f, 2.0f, HookTap::Perfect},
        {"mark at the zone's edge: its middle",
         {200.0f, 260.0f, 260.0f},
         false,
         1.0f,
         2.0f,
         HookTap::Hit},
        {"fast bar jumps the mark, still inside",
         {200.0f, 260.0f, 205.0f},
         false,
         1.0f,
         14.0f,
         HookTap::Hit},
        {"second stage, fast bar", {40.0f, 90.0f, 85.0f}, true, 300.0f, 13.0f, HookTap::Hit},
    };
    for (const Case& c : cases) {
        const std::optional<float> bar = TapPosition(c.zone, c.secondStage, c.start, c.step);
        ASSERT_TRUE(bar) << c.what << ": never tapped";
        EXPECT_EQ(JudgeHookTap(*bar, c.zone, kPerfectHalfWidth, true), c.expected)
            << c.what << ": tapped at " << *bar;
    }
}

TEST(AutoplayHookTap, NeverTapsOutsideTheZoneNorOnItsEdges) {
    const HookZone zone{200.0f, 260.0f, 230.0f};
    for (const float bar : {0.0f, 199.0f, 200.0f, 260.0f, 261.0f, 320.0f}) {
        EXPECT_FALSE(app::HookSetTapNow(bar, zone, false)) << bar;
        EXPECT_FALSE(app::HookSetTapNow(bar, zone, true)) << bar;
    }
    // A bar that skips the whole zone in one frame is let run out rather than tapped wrongly.
    EXPECT_FALSE(TapPosition(zone, false, 150.0f, 120.0f));
}

}  // namespace
