/*
 * Tests how touch events fed between frames become the touches of one frame. Events go into a
 * TouchFeed, and each read by an Input takes one frame out of it, so phases and deltas depend on
 * how often the feed is read. The last test runs the same path through World, with a hook that
 * looks at the input during each step.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

using engine::Input;
using engine::InputFrame;
using engine::Touch;
using engine::TouchFeed;
using engine::TouchPhase;

// Each call uses up one frame of the feed. The Input is new each time, so whatever carries over
// between frames lives in the feed.
Input Read(TouchFeed& feed) {
    Input input;
    input.ReadFrom(feed);
    return input;
}

TEST(TouchFeed, FingerPhasesAndDeltasOverFrames) {
    TouchFeed feed;
    feed.Press(0, {100, 200});
    Input f1 = Read(feed);
    ASSERT_EQ(f1.touchCount(), 1);
    EXPECT_EQ(f1.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(f1.GetTouch(0).position, glm::vec2(100, 200));
    EXPECT_EQ(f1.GetTouch(0).deltaPosition, glm::vec2(0, 0));

    EXPECT_EQ(Read(feed).GetTouch(0).phase, TouchPhase::Stationary);

    feed.Move(0, {110, 200});
    feed.Move(0, {130, 190});  // moves within one frame merge
    Touch moved = Read(feed).GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, glm::vec2(130, 190));
    // Measured from the last frame's position and not from the last event: (130, 190) minus (100,
    // 200) is (30, -10).
    EXPECT_EQ(moved.deltaPosition, glm::vec2(30, -10));

    feed.Release(0);
    Touch ended = Read(feed).GetTouch(0);
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_EQ(ended.position, glm::vec2(130, 190));
    // An ended touch is reported for one frame and is then gone.
    EXPECT_EQ(Read(feed).touchCount(), 0);
    EXPECT_TRUE(feed.idle());
}

TEST(TouchFeed, ATapFedInOneGoSpansTwoFrames) {
    TouchFeed feed;
    feed.Press(0, {5, 5});
    feed.Release(0);
    EXPECT_EQ(Read(feed).GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Read(feed).GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Read(feed).touchCount(), 0);
}

TEST(TouchFeed, SeveralFingersAndCancel) {
    TouchFeed feed;
    feed.Press(0, {1, 1});
    feed.Press(3, {9, 9});
    Read(feed);
    feed.Cancel(3);
    feed.Move(7, {0, 0});  // a finger that is not down says nothing
    Input in = Read(feed);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    // The index is the place in the list and not the finger id: finger 3 is found at index 1.
    EXPECT_EQ(in.GetTouch(1).fingerId, 3);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Canceled);
}

TEST(Input, KeepsFiveTouchesAndBoundsItsIndex) {
    TouchFeed feed;
    InputFrame crowded;
    for (int i = 0; i < 7; ++i) crowded.touches.push_back({i, {0, 0}, {0, 0}, TouchPhase::Began});
    feed.QueueFrame(crowded);
    Input in = Read(feed);
    EXPECT_EQ(in.touchCount(), 5);
    // With five touches kept, 5 is the first index out of range. Such an index gives a cancelled
    // touch with finger id -1.
    for (int bad : {-1, 5, 1000}) {
        EXPECT_EQ(in.GetTouch(bad).fingerId, -1);
        EXPECT_EQ(in.GetTouch(bad).phase, TouchPhase::Canceled);
    }
}

TEST(Input, WorldReadsOnceAFrameAndBackLastsOneFrame) {
    engine::World world;
    int touchesSeen = -1;
    bool backSeen = false;
    // The hook copies the values during the step, which shows what game code sees right after
    // input is read.
    world.AddFrameHook(engine::FramePoint::AfterInput, [&] {
        touchesSeen = world.input().touchCount();
        backSeen = world.input().backButtonPressed();
    });
    world.touchFeed().Press(0, {1, 1});
    world.touchFeed().PressBack();
    world.Step(0.1);
    EXPECT_EQ(touchesSeen, 1);
    EXPECT_TRUE(backSeen);
    world.Step(0.1);
    EXPECT_FALSE(backSeen);

    TouchFeed other;
    // Finger 0 was not released in the world's own feed, so a count of 0 shows that the world now
    // reads the other one.
    world.SetTouchSource(&other);
    world.Step(0.1);
    EXPECT_EQ(touchesSeen, 0);
}

}  // namespace
