/*
 * Steps a small world holding one input component and checks how fingers or a mouse button turn
 * into touch phases, positions and counts per slot. The platform kind given to InputScene picks
 * the source; a test then feeds presses, moves and releases, which reach the records when Frame
 * steps the world. The number of frames between calls matters, since phases and deltas depend on
 * the frame before. The sources differ at rest and after a lift: a finger reads MOVED and then
 * stays ENDED, while the mouse settles to STILL and goes on to NONE.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/platform/fake_device_info.h"
#include "engine/world.h"
#include "fishing/input_script.h"

namespace {

using engine::PlatformKind;

class InputScene {
  public:
    // Without a kind the component is handed a null device pointer, which has to lead to the mouse
    // just as a desktop does.
    explicit InputScene(std::optional<PlatformKind> kind) {
        // Unequal sides show which one a coordinate is divided by: (100, 50) becomes (0.1, 0.1).
        world.SetScreenSize(1000, 500);
        std::shared_ptr<engine::FakeDeviceInfo> device;
        if (kind) {
            device = std::make_shared<engine::FakeDeviceInfo>();
            device->kind = *kind;
        }
        input = world.CreateObject("Input")->AddComponent<InputScript>(device);
    }

    void Frame() { world.Step(1.0 / 60.0); }
    engine::TouchFeed& feed() { return world.touchFeed(); }
    // Reads the array directly with no range check, so i must be a real slot; the component's own
    // getters also accept indices outside it.
    const TouchRecord& slot(int i) const { return input->touches[static_cast<std::size_t>(i)]; }

    engine::World world;
    engine::Handle<InputScript> input;
};

TEST(InputScriptMode, PhonesReadFingersAndEverythingElseTheMouse) {
    const struct {
        std::optional<PlatformKind> kind;
        bool device;
    } cases[] = {
        {PlatformKind::Android, true},
        {PlatformKind::Ios, true},
        {PlatformKind::Desktop, false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        InputScene s(c.kind);
        s.Frame();
        EXPECT_EQ(s.input->useDeviceTouches, c.device);
    }
}

// ---- On the phone ----

TEST(InputScriptOnDevice, ATapBeginsHoldsAsAMoveOfNothingAndEnds) {
    InputScene s(PlatformKind::Android);
    s.feed().Press(0, {100, 50});
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 1);
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_BEGAN);
    EXPECT_EQ(s.slot(0).position, glm::vec2(100, 50));
    EXPECT_EQ(s.slot(0).deltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(s.slot(0).normalizedPosition, glm::vec2(0.1f, 0.1f));

    // A finger resting on the glass is never STILL on the phone.
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_MOVED);
    // The old phase is the one from the frame before, so a begin can still be seen one frame late.
    EXPECT_EQ(s.input->oldTouchPhase(0), TOUCH_PHASE_BEGAN);
    EXPECT_EQ(s.slot(0).deltaPosition, glm::vec2(0, 0));

    s.feed().Release(0);
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_ENDED);
    EXPECT_EQ(s.input->GetTouchCount(), 1);

    // The first frame without fingers since the records were made still counts one touch; the
    // next ones count none. Every slot reads ENDED until a finger begins again.
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 1);
    EXPECT_FALSE(s.input->twoTouches);
    for (int i = 0; i < InputScript::kMaxTouchSlots; ++i) {
        EXPECT_EQ(s.input->GetTouchPhase(i), TOUCH_PHASE_ENDED) << i;
    }
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 0);
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_ENDED);

    // Clearing the phases makes the records fresh again.
    s.input->ResetAllTouchesPhases();
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 1);
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 0);
}

TEST(InputScriptOnDevice, ASlideReportsItsMovementInPixelsAndScreenFractions) {
    InputScene s(PlatformKind::Android);
    s.feed().Press(0, {100, 100});
    s.Frame();
    s.feed().Move(0, {160, 130});
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_MOVED);
    glm::vec2 v;
    s.input->GetTouchPosition(0, v);
    EXPECT_EQ(v, glm::vec2(160, 130));
    s.input->GetDeltaTouchPosition(0, v);
    EXPECT_EQ(v, glm::vec2(60, 30));
    s.input->GetTouchPositionNormalized(0, v);
    EXPECT_FLOAT_EQ(v.x, 0.16f);
    EXPECT_FLOAT_EQ(v.y, 0.26f);
    // Each axis is divided by its own screen side: 60 / 1000 and 30 / 500 both give 0.06, though
    // the pixel movement differs.
    s.input->GetDeltaTouchPositionNormalized(0, v);
    EXPECT_FLOAT_EQ(v.x, 0.06f);
    EXPECT_FLOAT_EQ(v.y, 0.06f);

    // The lift happens where the finger last was.
    s.feed().Release(0);
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_ENDED);
    EXPECT_EQ(s.slot(0).deltaPosition, glm::vec2(0, 0));
}

TEST(InputScriptOnDevice, AThirdFingerIsInvisible) {
    InputScene s(PlatformKind::Android);
    s.feed().Press(0, {10, 10});
    s.feed().Press(1, {500, 10});
    s.feed().Press(2, {900, 10});
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 2);
    EXPECT_TRUE(s.input->twoTouches);
    EXPECT_EQ(s.input->GetTouchPhase(1), TOUCH_PHASE_BEGAN);
    EXPECT_EQ(s.slot(1).position, glm::vec2(500, 10));
    EXPECT_EQ(s.input->GetTouchPhase(2), TOUCH_PHASE_NONE);

    s.feed().Release(0);
    s.feed().Release(1);
    // Two fingers lift and one remains, yet this frame still counts two; the count drops to one a
    // frame later. Reading it right after the lift would give the old number.
    s.Frame();
    // Only the third finger is left: it is the platform's first touch now, seen in slot 0.
    EXPECT_EQ(s.input->GetTouchCount(), 2);
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 1);
    EXPECT_FALSE(s.input->twoTouches);
    EXPECT_EQ(s.slot(0).position, glm::vec2(900, 10));
}

TEST(InputScriptOnDevice, ACancelledTouchKeepsItsPhase) {
    InputScene s(PlatformKind::Android);
    s.feed().Press(0, {10, 10});
    s.Frame();
    s.feed().Cancel(0);
    // A cancel does not become ENDED: the slot stays at BEGAN and is still counted, so code that
    // waits for ENDED gets none from this frame.
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_BEGAN);
    EXPECT_EQ(s.input->GetTouchCount(), 1);
}

// ---- With the mouse ----

TEST(InputScriptWithMouse, AHeldButtonBeginsThenRestsStill) {
    InputScene s(PlatformKind::Desktop);
    s.feed().Press(0, {200, 100});
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 1);
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_BEGAN);
    EXPECT_EQ(s.slot(0).normalizedPosition, glm::vec2(0.2f, 0.2f));
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_STILL);
    s.Frame();
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_STILL);
    EXPECT_EQ(s.slot(0).deltaPosition, glm::vec2(0, 0));
}

TEST(InputScriptWithMouse, ASlideMovesThenSettlesBackToStill) {
    InputScene s(PlatformKind::Desktop);
    s.feed().Press(0, {100, 100});
    s.Frame();
    s.Frame();
    // The table below only holds from a settled button, so the test stops here if the press has
    // not come to rest.
    ASSERT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_STILL);

    // The rows are consecutive frames of one slide and depend on their order. Deltas run from the
    // last known place: 150 to 170 gives 20, and after the rest 170 to 160 gives -10. An empty
    // moveTo sends nothing to the feed that frame.
    const struct {
        std::optional<glm::vec2> moveTo;
        int phase;
        glm::vec2 delta;
    } frames[] = {
        // The first move's delta reaches back to where the button was pressed.
        {glm::vec2(150, 120), TOUCH_PHASE_MOVED, {50, 20}},
        {glm::vec2(170, 120), TOUCH_PHASE_MOVED, {20, 0}},
        // One frame of rest still reads MOVED; the next settles.
        {std::nullopt, TOUCH_PHASE_MOVED, {0, 0}},
        {std::nullopt, TOUCH_PHASE_STILL, {0, 0}},
        {glm::vec2(160, 120), TOUCH_PHASE_MOVED, {-10, 0}},
    };
    int frame = 0;
    for (const auto& f : frames) {
        if (f.moveTo) s.feed().Move(0, *f.moveTo);
        s.Frame();
        EXPECT_EQ(s.input->GetTouchPhase(0), f.phase) << "frame " << frame;
        EXPECT_EQ(s.slot(0).deltaPosition, f.delta) << "frame " << frame;
        EXPECT_EQ(s.input->GetTouchCount(), 1);
        ++frame;
    }
    EXPECT_EQ(s.slot(0).position, glm::vec2(160, 120));
}

TEST(InputScriptWithMouse, AReleaseShowsOneEndedFrameThenNone) {
    const struct {
        const char* name;
        int heldFrames;
    } cases[] = {
        {"held", 3},
        // Press and release reach the game a frame apart, so even a click begins.
        {"click", 0},
    };
    for (const auto& c : cases) {
        InputScene s(PlatformKind::Desktop);
        s.feed().Press(0, {300, 200});
        for (int i = 0; i < c.heldFrames; ++i) s.Frame();
        s.feed().Release(0);
        // With no held frames, press and release are both waiting before the first step, so the
        // click needs this extra frame for its begin; the held case has already shown its own.
        if (c.heldFrames == 0) {
            s.Frame();
            EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_BEGAN) << c.name;
        }
        s.Frame();
        EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_ENDED) << c.name;
        EXPECT_EQ(s.input->GetTouchCount(), 1) << c.name;
        // Unlike on the phone, the slot goes on to NONE and the count falls to 0 right after the
        // ENDED frame, with no extra frame that still counts one.
        s.Frame();
        EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_NONE) << c.name;
        EXPECT_EQ(s.input->GetTouchCount(), 0) << c.name;
    }
}

TEST(InputScriptWithMouse, OnlyFingerZeroIsTheMouse) {
    InputScene s(PlatformKind::Desktop);
    // The feed accepts any finger number, but with the mouse as source a press of finger 1 must
    // not slip into slot 0.
    s.feed().Press(1, {300, 200});
    s.Frame();
    EXPECT_EQ(s.input->GetTouchCount(), 0);
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_NONE);
}

// ---- Reading the records ----

TEST(InputScript, SlotsOutsideTheRecordsReadAsUntouched) {
    InputScene s(PlatformKind::Android);
    s.feed().Press(0, {10, 10});
    s.Frame();
    for (int slot : {-1, InputScript::kMaxTouchSlots, 1000}) {
        EXPECT_EQ(s.input->GetTouchPhase(slot), TOUCH_PHASE_NONE) << slot;
        EXPECT_EQ(s.input->oldTouchPhase(slot), TOUCH_PHASE_NONE) << slot;
        // The getters report through the out argument, so a value no touch here could produce
        // shows that a bad slot leaves it unwritten.
        glm::vec2 out(7, 7);
        s.input->GetTouchPosition(slot, out);
        s.input->GetDeltaTouchPositionNormalized(slot, out);
        EXPECT_EQ(out, glm::vec2(7, 7)) << slot;
        // Resetting a slot that does not exist must do nothing; the check after the loop proves
        // that slot 0 kept its BEGAN.
        s.input->ResetTouchPhase(slot);
    }
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_BEGAN);
    s.input->ResetTouchPhase(0);
    EXPECT_EQ(s.input->GetTouchPhase(0), TOUCH_PHASE_NONE);
}

}  // namespace
