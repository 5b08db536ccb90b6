/*
 * Pins down the rules the popup base class keeps between a popup, the game manager and the other
 * popups on screen. Opening raises the manager's open count and button stack, locks what lies
 * underneath and hides the gesture hint; PopupCleanup reverses this and hands the panel to the
 * close handler. Locking is a depth held by each popup: a push adds one, a pop takes one off, and
 * the controls work at depth 0. The last group of tests samples the scale-in frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_clip_ids.h"
#include "tests/ui/popup_world.h"

namespace {

using ui_test::PopupWorld;
using ui_test::TestPopupParts;
using ui_test::TraceLog;

// An empty handle counts as not shown, so a popup built without its own backdrop can be checked
// like one that has it.
bool Shown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

// Whether the player can use the popup's own button and icon; the decoration never takes touches.
void ExpectControls(const TestPopupParts& p, bool on, const std::string& when) {
    EXPECT_EQ(p.button->interactable(), on) << when;
    EXPECT_EQ(p.icon->raycastTarget(), on) << when;
    EXPECT_FALSE(p.decoration->raycastTarget()) << when;
}

TEST(PopupBase, OpensAndClosesWithTheManagerAndHandsItsPanelToTheCloseHandler) {
    TraceLog trace;
    PopupWorld w;
    TestPopupParts p = w.BuildTestPopup("Probe", false);
    // Stays null unless the handler runs, so the address compared below proves both that it was
    // called and which panel it was given.
    engine::Transform* closedWith = nullptr;
    w.Open(*p.popup, false, 7, [&closedWith](engine::Transform& t) { closedWith = &t; });

    EXPECT_TRUE(p.popup->isOpen);
    EXPECT_EQ(p.popup->launchRecord.param, 7);
    EXPECT_EQ(p.popup->gameManager, w.manager);
    EXPECT_EQ(w.manager->openPopupCount, 1);
    EXPECT_EQ(w.manager->GetButtonStackCount(), 1);

    p.popup->PopupCleanup();
    EXPECT_FALSE(p.popup->isOpen);
    EXPECT_FALSE(p.popup->gameObject().activeSelf());
    EXPECT_EQ(w.manager->openPopupCount, 0);
    EXPECT_EQ(w.manager->GetButtonStackCount(), 0);
    EXPECT_EQ(closedWith, &p.popup->panelImage->transform());
    EXPECT_TRUE(trace.Has("popup open=Probe"));
    EXPECT_TRUE(trace.Has("popup close=Probe"));
}

// Two popups are needed to see the harm: a second close that went through would take the open
// count to 0 and pop the button stack once more while the lower popup is still open.
TEST(PopupBase, ASecondCloseChangesNothing) {
    PopupWorld w;
    TestPopupParts under = w.BuildTestPopup("Under", false);
    TestPopupParts over = w.BuildTestPopup("Over", false);
    w.Open(*under.popup);
    w.Open(*over.popup);
    int closes = 0;
    // Put into the record after opening, which works because the close handler is looked up when
    // the popup closes.
    over.popup->launchRecord.onClose = [&closes](engine::Transform&) { ++closes; };

    over.popup->PopupCleanup();
    over.popup->PopupCleanup();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(w.manager->openPopupCount, 1);
    EXPECT_EQ(w.manager->GetButtonStackCount(), 1);
    EXPECT_EQ(under.popup->stackDepth, 0);
    ExpectControls(under, true, "the popup underneath after the double close");
}

// A popup with its own backdrop uses that and turns the shared one off; without one it uses the
// shared backdrop. The launch flag decides whether the chosen one is shown at all.
TEST(PopupBase, BackdropFollowsTheLaunchFlagAndTheSharedOneIsHiddenOnEveryClose) {
    const struct {
        bool ownBackdrop;
        bool showDimmer;
        bool ownShown;
        bool sharedShown;
    } cases[] = {
        {false, true, false, true},
        {false, false, false, false},
        {true, true, true, false},
        {true, false, false, false},
    };
    for (const auto& c : cases) {
        PopupWorld w;
        TestPopupParts p = w.BuildTestPopup("Probe", c.ownBackdrop);
        // Left on by something else: the opening popup decides.
        w.sharedBackdrop->SetActive(true);
        w.Open(*p.popup, c.showDimmer);
        const std::string what = std::string(c.ownBackdrop ? "own" : "no own") + " backdrop, " +
                                 (c.showDimmer ? "shown" : "not shown");
        EXPECT_EQ(Shown(p.backdrop), c.ownShown) << what;
        EXPECT_EQ(Shown(w.sharedBackdrop), c.sharedShown) << what;

        // Turned on again so that the close has something to hide in all four cases, even where
        // the popup never used the shared backdrop.
        w.sharedBackdrop->SetActive(true);
        p.popup->PopupCleanup();
        EXPECT_FALSE(Shown(w.sharedBackdrop)) << what;
    }
}

// The shared backdrop is a plain on or off with no count of its users, so the first close turns it
// off for everyone. A popup that must keep its dimming while others open and close over it needs a
// backdrop of its own.
TEST(PopupBase, ClosingASecondPopupHidesTheSharedBackdropTheFirstStillUses) {
    PopupWorld w;
    TestPopupParts first = w.BuildTestPopup("First", false);
    TestPopupParts second = w.BuildTestPopup("Second", false);
    w.Open(*first.popup, true);
    w.Open(*second.popup, true);
    EXPECT_TRUE(Shown(w.sharedBackdrop));

    second.popup->PopupCleanup();
    EXPECT_TRUE(first.popup->isOpen);
    EXPECT_FALSE(Shown(w.sharedBackdrop));
}

// Opening a popup pushes everything already on screen, the main button included, and closing it
// pops them again. With two popups open the main button is two deep, so it stays locked after the
// upper one closes and comes back when the lower one does.
TEST(PopupBase, ThePopupOnTopTakesTouchesAndThoseUnderneathWaitUntilItCloses) {
    PopupWorld w;
    TestPopupParts under = w.BuildTestPopup("Under", false);
    TestPopupParts over = w.BuildTestPopup("Over", false);

    ASSERT_TRUE(w.mainButton->interactable());
    w.Open(*under.popup);
    ExpectControls(under, true, "alone");
    w.Open(*over.popup);
    ExpectControls(over, true, "on top");
    ExpectControls(under, false, "underneath");
    EXPECT_EQ(w.manager->GetButtonStackCount(), 2);

    over.popup->PopupCleanup();
    ExpectControls(under, true, "on top again");
    EXPECT_EQ(w.manager->GetButtonStackCount(), 1);
    EXPECT_FALSE(w.mainButton->interactable());

    under.popup->PopupCleanup();
    EXPECT_TRUE(w.mainButton->interactable());
}

// Closing also sends out a pop, which the closing popup may hear itself. If that took its depth to
// -1, the next push would only bring it back to 0, and the reused popup would keep taking touches
// under the other one.
TEST(PopupBase, APopupReopenedAfterClosingIsLockedByTheNextPopupOverIt) {
    PopupWorld w;
    TestPopupParts reused = w.BuildTestPopup("Reused", false);
    TestPopupParts other = w.BuildTestPopup("Other", false);

    w.Open(*reused.popup);
    reused.popup->PopupCleanup();
    // Its own closing pop found nothing to take off.
    EXPECT_EQ(reused.popup->stackDepth, 0);

    w.Open(*reused.popup);
    w.Open(*other.popup);
    ExpectControls(reused, false, "under the other popup");
    other.popup->PopupCleanup();
    ExpectControls(reused, true, "after the other popup closed");
}

TEST(PopupBase, APopupClosesWithTheDepthItOpenedWith) {
    // A popup that locked itself (waiting for a reply, say) and closed while locked, whether or
    // not its object hears the broadcasts, opens unlocked the next time.
    for (const bool underTheCanvas : {true, false}) {
        PopupWorld w;
        TestPopupParts p = w.BuildTestPopup("Probe", false);
        // Without a parent the popup is out of reach of the canvas's broadcasts, so its depth must
        // be put back by its own closing and not by a pop it happens to hear.
        if (!underTheCanvas) p.popup->gameObject().SetParent(nullptr);
        const std::string where = underTheCanvas ? "under the canvas" : "outside it";
        w.Open(*p.popup);
        // Two pushes, so that a single pop on closing would not be enough: the depth would stay at
        // 1 and the popup would reopen locked.
        p.popup->PushScreenOntoStack();
        p.popup->PushScreenOntoStack();
        p.popup->PopupCleanup();
        EXPECT_EQ(p.popup->stackDepth, 0) << where;

        w.Open(*p.popup);
        ExpectControls(p, true, "reopened " + where);
    }
}

// The depth stops at 0. If the two extra pops were remembered as -2, the one push that follows
// would give -1 and leave the controls usable.
TEST(PopupBase, APopAtZeroDoesNothingAndTheNextPushLocks) {
    PopupWorld w;
    TestPopupParts p = w.BuildTestPopup("Probe", false);
    w.Open(*p.popup);
    p.popup->PopScreenOffStack();
    p.popup->PopScreenOffStack();
    EXPECT_EQ(p.popup->stackDepth, 0);
    ExpectControls(p, true, "after unmatched pops");

    p.popup->PushScreenOntoStack();
    ExpectControls(p, false, "after one push");
    p.popup->PopScreenOffStack();
    ExpectControls(p, true, "after the matching pop");
}

// The button is hidden both when the popup opens and when it locks, so a lock that reached only
// active buttons would miss it and it would appear usable.
TEST(PopupBase, LaterShownButtonsAreLockedWithTheRest) {
    PopupWorld w;
    TestPopupParts p = w.BuildTestPopup("Probe", false);
    p.button->gameObject().SetActive(false);
    w.Open(*p.popup);
    p.popup->PushScreenOntoStack();
    p.button->gameObject().SetActive(true);
    EXPECT_FALSE(p.button->interactable());
}

// Initializing without a record stands for the defaults: a parameter of -1, the dimmer on and no
// close handler. It must still register with the manager, or the cleanup would not bring the open
// count back to 0.
TEST(PopupBase, AnythingButALaunchRecordOpensAsTheDefaultRecord) {
    PopupWorld w;
    TestPopupParts p = w.BuildTestPopup("Probe", false);
    p.popup->gameObject().SetActive(true);
    p.popup->PopupInitialize();
    EXPECT_TRUE(p.popup->isOpen);
    EXPECT_EQ(p.popup->launchRecord.param, -1);
    EXPECT_TRUE(p.popup->launchRecord.showDimmer);
    EXPECT_FALSE(p.popup->launchRecord.onClose);
    EXPECT_TRUE(Shown(w.sharedBackdrop));
    p.popup->PopupCleanup();
    EXPECT_EQ(w.manager->openPopupCount, 0);
}

// The popup has to remember the hint's state from before it opened. Simply showing the hint on
// close would bring up one that had been off.
TEST(PopupBase, GestureHintIsHiddenWhileOpenAndComesBackOnlyIfItWasShowing) {
    for (const bool showing : {true, false}) {
        PopupWorld w;
        TestPopupParts p = w.BuildTestPopup("Probe", false);
        w.gestureHint->SetActive(showing);
        w.Open(*p.popup);
        EXPECT_FALSE(Shown(w.gestureHint)) << showing;
        p.popup->PopupCleanup();
        EXPECT_EQ(Shown(w.gestureHint), showing) << showing;
    }
}

// The closing popup must be finished with the shared backdrop before it runs its handler, or it
// would hide the one the next popup has just turned on. The open count of 1 is the old popup
// leaving and the new one arriving.
TEST(PopupBase, ACloseHandlerThatOpensAnotherPopupKeepsItsBackdrop) {
    PopupWorld w;
    TestPopupParts first = w.BuildTestPopup("First", false);
    TestPopupParts next = w.BuildTestPopup("Next", false);
    w.Open(*first.popup, false, -1, [&w, &next](engine::Transform&) { w.Open(*next.popup); });
    first.popup->PopupCleanup();
    EXPECT_TRUE(next.popup->isOpen);
    EXPECT_TRUE(Shown(w.sharedBackdrop));
    ExpectControls(next, true, "opened by the close handler");
    EXPECT_EQ(w.manager->openPopupCount, 1);
}

TEST(PopupBase, OpenSoundAndClickSoundGoThroughTheManager) {
    // The expected lines spell out the clip numbers, so they also pin the ids: 17 for the opening
    // sound and 20 for the click. With AUDIO_CLIP_NONE the opening must log nothing at all, not a
    // sound with an empty id.
    const struct {
        int openSound;
        std::vector<std::string> sounds;
    } cases[] = {
        {AUDIO_CLIP_NONE, {"sound clip=20"}},
        {AUDIO_CLIP_PAGE_OPEN, {"sound clip=17", "sound clip=20"}},
    };
    for (const auto& c : cases) {
        TraceLog trace;
        PopupWorld w;
        TestPopupParts p = w.BuildTestPopup("Probe", false);
        p.popup->openSound = c.openSound;
        w.Open(*p.popup);
        p.popup->PlayClickSound();
        EXPECT_EQ(trace.Of("sound"), c.sounds) << c.openSound;
    }
}

// --- The scale-in ---

struct ScaleFrame {
    float time;
    float scale;
    bool scaling;
};

// Frames from the opening until the scale-in reports done, and two more.
std::vector<ScaleFrame> RecordScaleIn(PopupWorld& w, GenericPopupScript& popup) {
    std::vector<ScaleFrame> frames;
    auto record = [&] {
        frames.push_back(
            {w.world.time().time(), popup.transform().localScale().x, popup.IsPopupScaling()});
    };
    record();
    // Samples until the popup stops scaling, but takes at least three, so an early false from the
    // flag does not end the recording. The limit of 60 frames keeps a scale-in that never finishes
    // from hanging the test.
    for (int i = 0; i < 60 && (frames.back().scaling || frames.size() < 3); ++i) {
        w.Frames(1);
        record();
    }
    w.Frames(2);
    record();
    return frames;
}

TEST(PopupBase, ScalesInToOnePointOneTimesItsScaleThenSettlesOnIt) {
    // Without a set scale the panel settles on 1.0 after a peak of 1.1. With 0.9 set, the peak is
    // 1.1 * 0.9 = 0.99, so the overshoot follows the popup's own scale and is not a fixed size.
    const struct {
        bool setScale;
        float scale;
        float design;
    } cases[] = {{false, 0.0f, 1.0f}, {true, 0.9f, 0.9f}};
    for (const auto& c : cases) {
        PopupWorld w;
        TestPopupParts p = w.BuildTestPopup("Probe", false);
        w.Open(*p.popup);
        // Called after the opening has begun its own scale-in, so the new scale has to replace the
        // one already under way.
        if (c.setScale) p.popup->ScalePopup(true, c.scale);
        const std::vector<ScaleFrame> frames = RecordScaleIn(w, *p.popup);

        float peak = 0.0f;
        for (const ScaleFrame& f : frames) peak = std::max(peak, f.scale);
        EXPECT_NEAR(peak, 1.1f * c.design, 1e-5f) << c.design;
        EXPECT_FLOAT_EQ(frames.back().scale, c.design);
        EXPECT_FLOAT_EQ(p.popup->designScale.x, c.design);

        // Scaling until the frame after the one that first set the settled scale, which is
        // reached after the peak.
        std::size_t peakAt = 0;
        while (frames[peakAt].scale < peak) ++peakAt;
        // Searched from the peak onward, because the panel can also pass through its settled scale
        // on the way up.
        std::size_t settledAt = peakAt;
        while (frames[settledAt].scale != c.design) ++settledAt;
        for (std::size_t i = 0; i <= settledAt; ++i) EXPECT_TRUE(frames[i].scaling) << i;
        // The flag drops one frame after the settled scale is set, so code waiting on
        // IsPopupScaling never sees it clear while the panel is still moving.
        EXPECT_FALSE(frames[settledAt + 1].scaling);
        EXPECT_GE(frames[settledAt + 1].time - frames[0].time, 0.15f);
    }
}

TEST(PopupBase, AStageThatIsAlreadyOverSetsItsEndScaleAndCallsBackAtOnce) {
    PopupWorld w;
    TestPopupParts p = w.BuildTestPopup("Probe", false);
    w.Open(*p.popup);
    // Stops the scale-in begun by the opening, which would otherwise write to the same panel as
    // the stage under test.
    p.popup->StopAllSequences();
    bool called = false;
    // The stage is started as if one second ago, so both lengths are already over. A length of 0
    // also shows that the elapsed share is not worked out by dividing by it.
    for (const float seconds : {0.0f, 0.5f}) {
        called = false;
        p.popup->StartSequence(
            p.popup->PopupScaleOverTime(w.world.time().time() - 1.0f, seconds, glm::vec3(0.0f),
                                        glm::vec3(2.0f), p.popup->panelImage->rectTransform(),
                                        [&called](engine::Transform&) { called = true; }));
        // No frame has run since the start, so the end scale and the callback must both come
        // before the sequence first waits.
        EXPECT_TRUE(called) << seconds;
        EXPECT_FLOAT_EQ(p.popup->transform().localScale().x, 2.0f) << seconds;
    }
}

// After two frames the panel is somewhere between its start and end scales. Closing has to put it
// on its full scale at once, since the sequence that would have done so is cut off.
TEST(PopupBase, ClosingDuringTheScaleInLeavesThePanelAtItsScale) {
    PopupWorld w;
    TestPopupParts p = w.BuildTestPopup("Probe", false);
    w.Open(*p.popup);
    w.Frames(2);
    ASSERT_TRUE(p.popup->IsPopupScaling());
    p.popup->PopupCleanup();
    EXPECT_FALSE(p.popup->IsPopupScaling());
    EXPECT_FLOAT_EQ(p.popup->transform().localScale().x, 1.0f);
}

}  // namespace
