/*
 * Runs the lake-unlocked celebration twice in real frames, timing its sound and its close on the
 * world's clock and checking the music changes in the trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/popup_world.h"

namespace {

using ui_test::PopupWorld;
using ui_test::TraceLog;

TEST(LakeUnlockedExciter, PausesTheThemeCelebratesAndClosesTheFrameAfterItsAnimationEnds) {
    TraceLog trace;
    PopupWorld w;
    // Two openings: the second plays the whole celebration again.
    for (int opening = 0; opening < 2; ++opening) {
        // Clears the trace so that each opening is judged by its own lines.
        trace.Clear();
        // Puts both flags back, as the first round leaves the closed flag set.
        w.manager->lakeUnlockedPopupClosed = false;
        w.manager->pendingLakeUnlockedPopup = true;
        ASSERT_TRUE(w.manager->CheckLakeUnlockedPopup());
        ASSERT_TRUE(w.lakeUnlocked->isOpen) << opening;
        EXPECT_EQ(trace.Of("music"), std::vector<std::string>{"music play=1 track=1"}) << opening;

        const float opened = w.world.time().time();
        float fadeSoundAt = -1.0f;
        // The five-second limit turns a popup that never closes into a failed check instead of an
        // endless loop.
        while (w.lakeUnlocked->isOpen && w.world.time().time() - opened < 5.0f) {
            w.Frames(1);
            // Keeps only the first frame in which the sound appears.
            if (fadeSoundAt < 0.0f && trace.Has("sound clip=74")) {
                fadeSoundAt = w.world.time().time() - opened;
            }
        }
        const float closedAfter = w.world.time().time() - opened;
        EXPECT_NEAR(fadeSoundAt, 2.0f, 0.02f) << opening;
        // The frame after the end of its 2.5-second animation.
        EXPECT_NEAR(closedAfter, 2.5f + PopupWorld::kFrame, 0.002f) << opening;
        EXPECT_EQ(trace.Of("music"),
                  (std::vector<std::string>{"music play=1 track=1", "music play=2 track=1"}))
            << opening;
        EXPECT_TRUE(w.manager->lakeUnlockedPopupClosed) << opening;
        EXPECT_EQ(w.manager->openPopupCount, 0) << opening;
    }
}

}  // namespace
