// How many frames a headless run's limits allow.
#include "app/headless_run.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessRun, FrameLimitIsTheSmallerLimitInWholeFrames) {
    const struct {
        std::optional<std::int64_t> frames;
        std::optional<double> seconds;
        std::optional<std::int64_t> limit;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {7, std::nullopt, 7},
        {std::nullopt, 20.0, 1200},
        {std::nullopt, 1.0 / 60.0, 1},
        // A part of a frame is a whole frame; a tiny run still runs one.
        {std::nullopt, 0.025, 2},
        {std::nullopt, 1e-9, 1},
        {100, 20.0, 100},
        {5000, 20.0, 1200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::FrameLimit({c.frames, c.seconds}), c.limit)
            << c.frames.value_or(-1) << " " << c.seconds.value_or(-1.0);
    }
}

}  // namespace
