/*
 * Drives the UI through simulated touches and checks layout, hit-testing, event dispatch, the
 * controls and listener lists. Most tests build a scene with a canvas and an event system, place
 * elements by offsets from their parent's centre, feed a touch to the world and step it so that
 * the event system turns the touch into a press, drag or click. Layout tests read the resulting
 * rectangles directly and need no touches. Listeners write to logs or vectors owned by the test,
 * and the order of those entries is part of what is checked. Two derived scenes add a slider or a
 * text field with its listeners attached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_event.h"
#include "engine/ui_event_system.h"
#include "engine/ui_image.h"
#include "engine/ui_pointer_down_handler.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_slider.h"
#include "engine/ui_text.h"
#include "engine/ui_text_input.h"
#include "engine/world.h"
#include "tests/engine/probe.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::Handle;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::World;
using enginetest::Log;

constexpr double kStep = 1.0 / 60.0;

// Many tests loop over a table of cases, so the label is what tells which case failed.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A rectangle is its lower-left corner plus its size, both in screen pixels.
void ExpectRect(const Rect& actual, glm::vec2 min, glm::vec2 size, const std::string& what) {
    ExpectNear(actual.min, min, what + " min");
    ExpectNear(actual.size, size, what + " size");
}

// A canvas at its reference resolution (one canvas unit per pixel, origin at the lower left) and
// an event system; elements are placed by their centre's offset from their parent's centre.
struct Scene {
    // The world is declared first because the initialisers below use it in turn. Members are
    // destroyed in reverse order, so the handles also go before the world they point into.
    World world;
    Handle<SceneObject> canvasObject = world.CreateObject("Canvas");
    Handle<Canvas> canvas = canvasObject->AddComponent<Canvas>();
    Handle<EventSystem> events = world.CreateObject("EventSystem")->AddComponent<EventSystem>();

    // Without a parent the element goes directly under the canvas. The image is what a touch can
    // hit; pass false for an element that carries another graphic or none. Elements created later
    // are later siblings and so drawn on top.
    Handle<SceneObject> Element(const std::string& name, glm::vec2 offset, glm::vec2 size,
                                SceneObject* parent = nullptr, bool withImage = true) {
        Handle<SceneObject> o = world.CreateObject(name, parent ? parent : canvasObject.get());
        Handle<RectTransform> rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(offset);
        if (withImage) o->AddComponent<Image>();
        return o;
    }
    // A button that adds its name to `clicks` when clicked.
    Handle<Button> MakeButton(const std::string& name, glm::vec2 offset, glm::vec2 size,
                              Log* clicks, SceneObject* parent = nullptr) {
        Handle<Button> b = Element(name, offset, size, parent)->AddComponent<Button>();
        // The name is copied into the listener but the log is held by pointer, so the log has to
        // live as long as the button can be clicked.
        b->onClick.AddListener([clicks, name] { clicks->push_back(name); });
        return b;
    }

    // Screen point of an offset from the canvas centre.
    glm::vec2 At(glm::vec2 offset) const { return canvas->screenSize() * 0.5f + offset; }
    // Each of these helpers queues one touch change and runs one frame, so the event system has
    // dealt with it by the time the call returns.
    void Press(glm::vec2 offset, int finger = 0) {
        world.touchFeed().Press(finger, At(offset));
        world.Step(kStep);
    }
    void Move(glm::vec2 offset, int finger = 0) {
        world.touchFeed().Move(finger, At(offset));
        world.Step(kStep);
    }
    // No position is given: the finger lifts wherever it was last pressed or moved to.
    void Release(int finger = 0) {
        world.touchFeed().Release(finger);
        world.Step(kStep);
    }
    // The press and the release fall in two separate frames.
    void Tap(glm::vec2 offset) {
        Press(offset);
        Release();
    }
};

// --- Rectangles and the canvas ---

TEST(RectTransform, ScreenRectFollowsAnchorsPivotAndTheCanvasScale) {
    struct Case {
        const char* what;
        glm::vec2 screen;
        // 0 scales the canvas by the screen's width against the reference and 1 by its height;
        // values between mix the two.
        float match;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float scale;
        glm::vec2 min, size;  // expected, screen pixels
    };
    // The reference is 1080 x 1920. In the corner case the scale is 540 / 1080 = 0.5, so the pivot
    // sits 10 px in from the corner at (530, 950), and a 100 x 50 px rectangle hanging from its
    // top-right pivot starts at (430, 900). Halfway matching on a square screen takes the square
    // root of 1 * 0.5625, which is 0.75.
    const Case cases[] = {
        {"centred, unscaled",
         {1080, 1920},
         0,
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         1.0f,
         {440, 910},
         {200, 100}},
        {"top-right corner at half size",
         {540, 960},
         0,
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -20},
         {200, 100},
         0.5f,
         {430, 900},
         {100, 50}},
        {"stretched along the bottom with margins",
         {540, 960},
         0,
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 30},
         {-40, 120},
         0.5f,
         {10, 15},
         {520, 60}},
        {"square screen matched on height",
         {1080, 1080},
         1,
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         0.5625f,
         {0, 0},
         {56.25f, 56.25f}},
        {"square screen halfway (geometric mean)",
         {1080, 1080},
         0.5f,
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 10},
         {100, 100},
         0.75f,
         {7.5f, 7.5f},
         {75, 75}},
        {"square screen matched on width keeps the width",
         {1080, 1080},
         0,
         {.5f, 1},
         {.5f, 1},
         {.5f, 1},
         {0, 0},
         {1080, 100},
         1.0f,
         {0, 980},
         {1080, 100}},
    };
    for (const Case& c : cases) {
        Scene s;
        s.canvas->SetScreenSize(c.screen);
        s.canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(s.canvas->scaleFactor(), c.scale, 1e-5f) << c.what;
        // The element starts with no size and no offset; everything that makes up its rectangle
        // then comes from the case.
        Handle<RectTransform> rt = s.Element("E", {0, 0}, {0, 0})->GetComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rt->screenRect(), c.min, c.size, c.what);
        // The centre must hit and a point one pixel outside the lower-left corner must miss, which
        // ties the hit test to the same rectangle.
        EXPECT_TRUE(rt->ContainsScreenPoint(c.min + c.size * 0.5f)) << c.what;
        EXPECT_FALSE(rt->ContainsScreenPoint(c.min - glm::vec2(1.0f))) << c.what;
    }
}

TEST(RectTransform, ChildrenKeepTheirAnchoredPlaceWhenTheScreenOrAParentChanges) {
    Scene s;
    // A header bar across the top, with a badge pinned to the bar's right end.
    Handle<RectTransform> bar = s.Element("Bar", {0, 0}, {0, 0})->GetComponent<RectTransform>();
    // The anchors span the parent's full width along its top edge, so a size delta of 0 in x means
    // exactly as wide as the canvas.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 200});
    bar->SetAnchoredPosition({0, 0});
    Handle<RectTransform> badge =
        s.Element("Badge", {0, 0}, {50, 50}, &bar->gameObject())->GetComponent<RectTransform>();
    badge->SetAnchors({1, 0.5f}, {1, 0.5f});
    badge->SetAnchoredPosition({-40, 0});
    // The badge's centre is 40 left of the bar's right end and 100 below the top. Half its size,
    // 25, is added to both, hence 65 and 125.
    ExpectRect(badge->screenRect(), {1080 - 65, 1920 - 125}, {50, 50}, "before");

    s.canvas->SetScreenSize({720, 1600});  // narrower: scale 2/3, canvas 1080 x 2400 units
    EXPECT_NEAR(badge->anchoredPosition().x, -40.0f, 1e-3f);
    // The offsets in canvas units are unchanged, so each distance from the top-right corner is
    // just multiplied by the new scale of 2/3.
    ExpectRect(badge->screenRect(), {720 - 65 * 2 / 3.0f, 1600 - 125 * 2 / 3.0f},
               {50 * 2 / 3.0f, 50 * 2 / 3.0f}, "after the screen changed");

    bar->SetSizeDelta({-200, 200});  // the bar shrinks by 100 at each end; the badge goes along
    ExpectNear(badge->anchoredPosition(), {-40, 0}, "anchored position kept");
    // In canvas units the bar's end is now 100 in from the screen edge, and the badge's right side
    // is 40 - 25 = 15 further in.
    EXPECT_NEAR(badge->screenRect().max().x, 720 - (100 + 15) * 2 / 3.0f, 1e-3f);
}

TEST(RectTransform, AnchoredPositionAndTheTransformDescribeOnePlace) {
    Scene s;
    Handle<SceneObject> panel = s.Element("Panel", {100, 50}, {400, 300});
    Handle<RectTransform> rt =
        s.Element("Item", {0, 0}, {40, 40}, panel.get())->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});  // lower-left corner of the panel
    rt->SetAnchoredPosition({20, 30});
    // The panel's pivot is its centre, so its lower-left corner is at (-200, -150) locally.
    ExpectNear(glm::vec2(rt->transform().localPosition()), {-180, -120}, "local position");

    // At scale 1 world positions are screen pixels: the screen centre (540, 960) plus the panel's
    // offset.
    rt->transform().SetPosition({540 + 100, 960 + 50, 0});  // moved onto the panel's centre
    // Moving the transform must show in the anchored position. From the lower-left corner of a 400
    // x 300 panel its centre is (200, 150) away.
    ExpectNear(rt->anchoredPosition(), {200, 150}, "seen from the anchor");

    rt->SetPivot({0, 0});  // the pivot moves, the anchored position stays: the rect shifts
    ExpectNear(rt->anchoredPosition(), {200, 150}, "after the pivot change");
    // The pivot point stays at (640, 1010), and as it is now the item's own lower-left corner, the
    // rectangle starts there.
    ExpectRect(rt->screenRect(), {640, 1010}, {40, 40}, "rect after the pivot change");

    rt->SetAnchors({0, 0}, {1, 1});  // stretched over the panel: the size adds the panel's
    // With stretched anchors the size is the panel's plus the size delta: 400 + 40 by 300 + 40.
    EXPECT_EQ(rt->size(), glm::vec2(440, 340));
    rt->SetSize({100, 60});
    // Setting a size works back to the delta against the panel: 100 - 400 and 60 - 300.
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(-300, -240));
}

TEST(RectTransform, HitTestFollowsRotationAndScaleAndIgnoresAFlatZScale) {
    Scene s;
    Handle<RectTransform> rt = s.Element("E", {0, 0}, {200, 20})->GetComponent<RectTransform>();
    rt->transform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    // Turned by 90 degrees the element reaches 100 px up but only 10 px sideways, so the same
    // distance of 90 hits on one axis and misses on the other.
    EXPECT_TRUE(rt->ContainsScreenPoint(s.At({0, 90})));
    EXPECT_FALSE(rt->ContainsScreenPoint(s.At({90, 0})));

    rt->transform().SetLocalEulerAngles({0, 0, 0});
    // A z scale of 0 leaves the full 3D matrix without an inverse, yet the element is still
    // visible, so the hit test has to manage with x and y alone. Doubled in x, it reaches 200 px
    // to each side.
    rt->transform().SetLocalScale({2, 1, 0});  // the scale effects write a z of 0
    EXPECT_TRUE(rt->ContainsScreenPoint(s.At({190, 0})));
    EXPECT_FALSE(rt->ContainsScreenPoint(s.At({210, 0})));

    rt->transform().SetLocalScale({0, 0, 0});  // a popup about to scale in covers nothing
    // With x and y flat as well, no local point can be found, which shows as an empty result and
    // not as a division by zero.
    EXPECT_FALSE(rt->ScreenToLocal(s.At({0, 0})).has_value());
    EXPECT_FALSE(rt->ContainsScreenPoint(s.At({0, 0})));
}

TEST(Canvas, IgnoresSizesThatAreNotPositiveAndFinite) {
    Scene s;
    // A valid size other than the default goes in first, so a value that was wrongly replaced or
    // reset would be noticed.
    s.canvas->SetScreenSize({720, 1280});
    // One bad component is enough to reject the pair, even though the height is a valid 100.
    for (glm::vec2 bad :
         {glm::vec2(0, 100), glm::vec2(-5, 100), glm::vec2(NAN, 100), glm::vec2(INFINITY, 100)}) {
        s.canvas->SetScreenSize(bad);
        s.canvas->SetReferenceResolution(bad);
    }
    s.canvas->SetMatchWidthOrHeight(NAN);
    EXPECT_EQ(s.canvas->screenSize(), glm::vec2(720, 1280));
    EXPECT_EQ(s.canvas->referenceResolution(), Canvas::kDefaultReferenceResolution);
    // NaN left the match at its default of following the width, so the scale is still 720 / 1080.
    EXPECT_NEAR(s.canvas->scaleFactor(), 720.0f / 1080.0f, 1e-6f);
    s.canvas->SetMatchWidthOrHeight(7.0f);
    // Unlike NaN, a finite value out of range is accepted and clamped to the nearer end.
    EXPECT_EQ(s.canvas->matchWidthOrHeight(), 1.0f);
}

// --- Draw order and hit-testing ---

TEST(Raycast, DrawOrderIsCanvasSortOrderThenHierarchyOrder) {
    Scene s;
    Handle<SceneObject> a = s.Element("A", {0, 0}, {10, 10});
    s.Element("A1", {0, 0}, {10, 10}, a.get());
    s.Element("B", {0, 0}, {10, 10});
    Handle<SceneObject> overlay = s.world.CreateObject("Overlay");
    Handle<Canvas> top = overlay->AddComponent<Canvas>();
    // The overlay is created later, but its sort order is what puts it last here: 5 against the
    // first canvas's 1.
    top->SetSortOrder(5);
    s.Element("O", {0, 0}, {10, 10}, overlay.get());
    s.canvas->SetSortOrder(1);
    Handle<SceneObject> hidden = s.Element("Hidden", {0, 0}, {10, 10});
    // An inactive object and a disabled image are both left out of the walk, so neither name may
    // appear in the lists below.
    hidden->SetActive(false);
    Handle<SceneObject> off = s.Element("Off", {0, 0}, {10, 10});
    off->GetComponent<Image>()->SetEnabled(false);

    Log order;
    engine::ForEachGraphicInDrawOrder(
        s.world, [&](engine::Graphic& g, const auto&) { order.push_back(g.name()); });
    // Within a canvas a parent comes before its children and those before the parent's next
    // sibling, so A1 stands between A and B.
    EXPECT_EQ(order, (Log{"A", "A1", "B", "O"}));

    // Changing the sort order moves the canvas as a whole; the order inside it stays.
    s.canvas->SetSortOrder(9);
    order.clear();
    engine::ForEachGraphicInDrawOrder(
        s.world, [&](engine::Graphic& g, const auto&) { order.push_back(g.name()); });
    EXPECT_EQ(order, (Log{"O", "A", "A1", "B"}));
}

// Two buttons on the same spot; "Top" is the later sibling, so it is drawn over "Bottom". Each
// case changes the scene and names the buttons a tap there clicks.
struct BlockingCase {
    const char* what;
    // Runs on a finished scene and can be applied before the first touch or between two touches;
    // both ways are tested.
    std::function<void(Scene&, Handle<Button> top, Handle<Button> bottom)> setup;
    // The names expected from one tap. An empty log means that something took the touch without
    // clicking, or that nothing was there to hit.
    Log clicks;
};

// Builds a new list on each call, shared by the test that changes the scene before a touch and the
// one that changes it after one.
std::vector<BlockingCase> BlockingCases() {
    return {
        {"the later sibling is on top", [](Scene&, Handle<Button>, Handle<Button>) {}, {"Top"}},
        {"a non-interactable button on top blocks",
         [](Scene&, Handle<Button> top, Handle<Button>) { top->SetInteractable(false); },
         {}},
        {"a disabled button component still has its image there, which blocks",
         [](Scene&, Handle<Button> top, Handle<Button>) { top->SetEnabled(false); },
         {}},
        {"an inactive button on top does not block",
         [](Scene&, Handle<Button> top, Handle<Button>) { top->gameObject().SetActive(false); },
         {"Bottom"}},
        {"an image that is not a raycast target lets the touch through",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             // The image is still drawn but no longer counts for touches, so the search goes on to
             // the button below.
             top->GetComponent<Image>()->SetRaycastTarget(false);
         },
         {"Bottom"}},
        {"a disabled image lets the touch through",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             top->GetComponent<Image>()->SetEnabled(false);
         },
         {"Bottom"}},
        {"a transparent image still blocks",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             // Alpha changes only how the image looks. Invisible elements keep taking touches,
             // which makes transparent touch areas possible.
             top->GetComponent<Image>()->SetAlpha(0.0f);
         },
         {"Top"}},
        {"a group that does not block lets the touch through",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             // The group sits on the button's own object and covers that object's image too, not
             // just the children.
             top->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"Bottom"}},
        {"a group that is not interactable blocks without a click",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             // Compare the case above: here the image is still hit and stops the touch, and only
             // the click is refused, so the button below gets nothing either.
             top->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         {}},
        {"moved to the front of its siblings, the bottom one is on top",
         [](Scene&, Handle<Button>, Handle<Button> bottom) {
             bottom->gameObject().SetAsLastSibling();
         },
         {"Bottom"}},
        {"a canvas of higher sort order is on top of an earlier one",
         [](Scene& s, Handle<Button>, Handle<Button> bottom) {
             // The new canvas outranks the first by sort order. Reparenting keeps the world pose,
             // so the button stays under the tap.
             Handle<SceneObject> popups = s.world.CreateObject("Popups");
             popups->AddComponent<Canvas>()->SetSortOrder(1);
             bottom->gameObject().SetParent(popups);
         },
         {"Bottom"}},
        {"a disabled canvas takes nothing",
         [](Scene& s, Handle<Button>, Handle<Button>) { s.canvas->SetEnabled(false); },
         {}},
        {"moved away, the top one leaves the spot to the bottom one",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             // The button is 100 high, so a move of 400 takes it well clear of the tapped point.
             top->GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
         },
         {"Bottom"}},
        {"a blocker added on top takes the touch",
         [](Scene& s, Handle<Button>, Handle<Button>) {
             // The blocker has an image but no button. As the newest sibling it is on top, and the
             // touch ends there without a click.
             s.Element("Blocker", {0, 0}, {500, 500});
         },
         {}},
        {"a destroyed button leaves the spot to the one below",
         [](Scene& s, Handle<Button> top, Handle<Button>) {
             s.world.Destroy(top->gameObject());
             // One frame runs between the destruction and the tap.
             s.world.Step(kStep);
         },
         {"Bottom"}},
        {"a group that stops blocking goes back to blocking",
         [](Scene&, Handle<Button> top, Handle<Button>) {
             // Turning blocking off and on again must leave no trace in what the hit test
             // remembers.
             Handle<CanvasGroup> group = top->gameObject().AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             group->SetBlocksRaycasts(true);
         },
         {"Top"}},
    };
}

// The scene of the blocking cases: "Bottom", then "Top" overlapping it, clicks into `clicks`.
struct TwoButtons {
    // The bottom button is created first, which makes the other its later sibling and so the one
    // on top.
    explicit TwoButtons(Log* clicks)
        : bottom(s.MakeButton("Bottom", {0, 0}, {300, 100}, clicks)),
          top(s.MakeButton("Top", {50, 0}, {300, 100}, clicks)) {}
    // Has to stay the first member: the two buttons are made through it while the constructor's
    // initialisers run.
    Scene s;
    Handle<Button> bottom;
    Handle<Button> top;
};

TEST(Raycast, TheTopmostBlockingElementTakesTheClick) {
    for (const BlockingCase& c : BlockingCases()) {
        Log clicks;
        // The log is declared before the scene and so outlives the buttons that hold a pointer to
        // it. Each case gets a new scene, so no change carries over.
        TwoButtons buttons(&clicks);
        Scene& s = buttons.s;
        c.setup(s, buttons.top, buttons.bottom);
        // The bottom button spans x from -150 to 150 and the top one from -100 to 200, so both
        // cover this point.
        s.Tap({60, 10});
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

// The hit test keeps its list of targets between touches: every change to the scene made after
// a touch is seen by the next one.
TEST(Raycast, AChangeAfterATouchIsSeenByTheNextTouch) {
    for (const BlockingCase& c : BlockingCases()) {
        Log clicks;
        TwoButtons buttons(&clicks);
        Scene& s = buttons.s;
        // This first tap makes the hit test build its list, which the change below then has to
        // bring up to date.
        s.Tap({60, 10});
        EXPECT_EQ(clicks, Log{"Top"}) << c.what;
        clicks.clear();
        c.setup(s, buttons.top, buttons.bottom);
        s.Tap({60, 10});
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // What the kept list says is what a walk of the scene says.
        Handle<engine::Graphic> walked;
        // Walks the graphics from back to front and lets each match replace the one before, so the
        // last one kept is the topmost. It shares no stored list with the hit test it is compared
        // with.
        engine::ForEachGraphicInDrawOrder(s.world, [&](engine::Graphic& g, const auto& groups) {
            if (g.raycastTarget() && groups.blocksRaycasts &&
                g.rectTransform()->ContainsScreenPoint(s.At({60, 10}))) {
                walked = Handle<engine::Graphic>(&g);
            }
        });
        EXPECT_EQ(engine::RaycastUI(s.world, s.At({60, 10})), walked) << c.what;
    }
}

TEST(Raycast, TouchesOnAChildReachTheButtonAboveIt) {
    Log clicks;
    Scene s;
    Handle<Button> b = s.MakeButton("Cast", {0, 0}, {300, 100}, &clicks);
    Handle<SceneObject> label = s.Element("Label", {0, 0}, {200, 60}, &b->gameObject(), false);
    // The label has no image, so the text itself is the graphic that the first tap hits.
    label->AddComponent<engine::Text>()->SetText("CAST");
    // A child that pokes out of the button still counts as the button.
    s.Element("Icon", {170, 0}, {60, 60}, &b->gameObject());
    s.Tap({0, 0});
    // The button ends at x = 150 and the icon spans 140 to 200, so this point is on the icon only.
    // The click still goes up to the button among the icon's parents.
    s.Tap({190, 0});
    EXPECT_EQ(clicks, (Log{"Cast", "Cast"}));
}

// --- Presses and clicks ---

TEST(EventSystem, ClickNeedsPressAndReleaseOnTheSameButton) {
    Log clicks;
    Scene s;
    s.MakeButton("A", {-200, 0}, {150, 100}, &clicks);
    s.MakeButton("B", {200, 0}, {150, 100}, &clicks);

    // A spans x from -275 to -125 and B from 125 to 275, which leaves the canvas centre between
    // them empty.
    s.Press({-200, 0});
    s.Move({200, 0});
    s.Release();
    EXPECT_TRUE(clicks.empty()) << "pressed on A, released on B";

    s.Press({-200, 0});
    s.Move({0, 0});
    s.Release();
    EXPECT_TRUE(clicks.empty()) << "released over nothing";

    s.Press({-200, 0});
    // Leaving the button does not end the press; what counts is where the finger is when it lifts.
    s.Move({0, 400});
    s.Move({-210, 10});
    s.Release();
    EXPECT_EQ(clicks, (Log{"A"})) << "wandered off and came back";

    clicks.clear();
    // Ending on B is not enough, because B never received the press.
    s.Press({0, 0});
    s.Move({200, 0});
    s.Release();
    EXPECT_TRUE(clicks.empty()) << "pressed on nothing, released on B";

    s.Press({200, 0});
    // A cancel ends the touch while it is still over the button it pressed, so only the way it
    // ended rules out the click.
    s.world.touchFeed().Cancel(0);
    s.world.Step(kStep);
    EXPECT_TRUE(clicks.empty()) << "a cancelled touch does not click";
}

TEST(EventSystem, PointerDownAtPressClickAtReleaseInThePointerEventsStep) {
    Log log;  // outlives the world, which reports to it while tearing down
    Scene s;
    Handle<Button> b = s.MakeButton("Rod", {0, 0}, {200, 200}, &log);
    b->gameObject().AddComponent<engine::PointerDownHandler>()->onPointerDown.AddListener(
        [&log](const engine::PointerEventData&) { log.push_back("down"); });
    // The probe logs its own frame callbacks, giving fixed points to place the pointer events
    // between.
    auto probe = s.world.CreateObject("Game")->AddComponent<enginetest::Probe>(&log, "game");
    // One frame runs before the log is cleared, so entries from the probe's start-up do not mix
    // with the frames under test.
    s.world.Step(kStep);
    log.clear();

    s.Press({0, 0});
    EXPECT_EQ(enginetest::Only(log, "game:Update").size(), 1u);
    // Pointer events are sent after Update and before LateUpdate, so an Update sees the effects of
    // a press one frame later, while LateUpdate sees them at once.
    EXPECT_EQ(log, (Log{"game:Update", "down", "game:LateUpdate"}));
    log.clear();
    s.Release();
    EXPECT_EQ(log, (Log{"game:Update", "Rod", "game:LateUpdate"}));
}

TEST(EventSystem, PointerDownHandlerAddedAtRunTimeHearsThePressWithItsData) {
    Log clicks;
    Scene s;
    Handle<Button> mosquito = s.MakeButton("Mosquito", {100, 100}, {80, 80}, &clicks);
    std::vector<engine::PointerEventData> heard;
    s.world.Step(kStep);  // the handler arrives after the scene is running
    auto handler = mosquito->gameObject().AddComponent<engine::PointerDownHandler>();
    handler->onPointerDown.AddListener(
        [&heard](const engine::PointerEventData& d) { heard.push_back(d); });

    // Finger 3 is used because an id of 0 could also come from a field that was never filled in.
    s.world.touchFeed().Press(3, s.At({110, 90}));
    s.world.Step(kStep);
    // ASSERT ends the test here if nothing was heard; the lines below would otherwise read past
    // the end of an empty vector.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].fingerId, 3);
    ExpectNear(heard[0].position, s.At({110, 90}), "position");
    EXPECT_EQ(heard[0].pressObject, mosquito->gameObject().handle());
    // The object that takes the press and the one under the finger are reported separately; here
    // the handler sits on the graphic itself, so they are the same.
    EXPECT_EQ(heard[0].hitObject, mosquito->gameObject().handle());
    EXPECT_EQ(heard[0].selectedObject, mosquito->gameObject().handle())
        << "the button on the pressed object is selected before the handlers hear the press";

    // Pressing where no control is selects nothing.
    s.world.touchFeed().Release(3);
    s.world.Step(kStep);
    auto area = s.Element("Area", {-300, -300}, {100, 100});
    area->AddComponent<engine::PointerDownHandler>()->onPointerDown.AddListener(
        [&heard](const engine::PointerEventData& d) { heard.push_back(d); });
    s.Tap({-300, -300});
    ASSERT_EQ(heard.size(), 2u);
    // The area hears presses but has no control on it, so the earlier selection is cleared and not
    // carried over.
    EXPECT_FALSE(heard[1].selectedObject);
    // The one click comes from the release of finger 3 above: a press handler and a button on the
    // same object both get their events.
    EXPECT_EQ(clicks, Log{"Mosquito"}) << "the handler beside the button takes nothing from it";
}

TEST(EventSystem, ButtonsWiredByNameCallTheHandlerOnTheReceiver) {
    struct Receiver : engine::Component {
        explicit Receiver(Log* log) {
            // This handler takes no argument; the one below receives the event data that comes
            // with the message.
            RegisterMessage("ButtonPressedCast", [log] { log->push_back("cast"); });
            RegisterMessage("TouchedMosquito", [log](const engine::MessageArg& arg) {
                // The cast yields null when the argument is of another type, and the log would
                // then show 'touched ?' instead of the finger's number.
                const auto* d = engine::MessageArgAs<engine::PointerEventData>(arg);
                log->push_back(d ? "touched " + std::to_string(d->fingerId) : "touched ?");
            });
        }
    };
    Log log;
    Scene s;
    Handle<SceneObject> manager = s.world.CreateObject("GameManagerObject");
    manager->AddComponent<Receiver>(&log);
    Handle<SceneObject> button = s.Element("Cast", {0, 0}, {100, 100});
    // Both listeners are stored as a receiver and a name, so they are looked up on the receiver
    // and not bound to a function here.
    button->AddComponent<Button>()->onClick.AddMessageListener(manager, "ButtonPressedCast");
    button->AddComponent<engine::PointerDownHandler>()->onPointerDown.AddMessageListener(
        manager, "TouchedMosquito");
    s.Tap({0, 0});
    // The press is reported in the tap's first frame and the click in its second, which fixes this
    // order.
    EXPECT_EQ(log, (Log{"touched 0", "cast"}));

    s.world.Destroy(manager);
    s.world.Step(kStep);
    s.Tap({0, 0});  // the receiver is gone: nothing happens, nothing breaks
    EXPECT_EQ(log.size(), 2u);
}

TEST(EventSystem, AButtonThatGoesAwayOrTurnsOffBeforeTheReleaseDoesNotClick) {
    struct Case {
        const char* what;
        std::function<void(Scene&, Handle<Button>)> betweenPressAndRelease;
    };
    // The last case is the subtle one: the button is on again before another frame runs, yet being
    // deactivated has already made it forget the press.
    const Case cases[] = {
        {"made non-interactable", [](Scene&, Handle<Button> b) { b->SetInteractable(false); }},
        {"deactivated", [](Scene&, Handle<Button> b) { b->gameObject().SetActive(false); }},
        {"destroyed", [](Scene& s, Handle<Button> b) { s.world.Destroy(&b->gameObject()); }},
        {"its group switched off",
         [](Scene& s, Handle<Button>) {
             // The group is put on the canvas, above the button, so the button has to look at its
             // parents and not only at its own flag.
             s.canvasObject->AddComponent<CanvasGroup>()->SetInteractable(false);
         }},
        {"deactivated and shown again",
         [](Scene&, Handle<Button> b) {
             b->gameObject().SetActive(false);
             b->gameObject().SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        Log clicks;
        Scene s;
        Handle<Button> b = s.MakeButton("OK", {0, 0}, {200, 100}, &clicks);
        s.Press({0, 0});
        c.betweenPressAndRelease(s, b);
        // One frame runs with the change in place while the finger is still down; the release
        // follows in the next.
        s.world.Step(kStep);
        s.Release();
        EXPECT_TRUE(clicks.empty()) << c.what;
    }

    // Pressed while it was off, released once it is on again: no click either.
    Log clicks;
    Scene s;
    Handle<Button> b = s.MakeButton("OK", {0, 0}, {200, 100}, &clicks);
    // The button ignores the press while it is off and does not remember it, so turning it on in
    // mid-touch cannot complete a click.
    b->SetInteractable(false);
    s.Press({0, 0});
    b->SetInteractable(true);
    s.Release();
    EXPECT_TRUE(clicks.empty());
}

TEST(EventSystem, AClickHandlerMayDestroyOrHideItsOwnButton) {
    Log clicks;
    Scene s;
    Handle<Button> close = s.MakeButton("Close", {0, 0}, {200, 100}, &clicks);
    Handle<Button> hide = s.MakeButton("Hide", {0, 300}, {200, 100}, &clicks);
    // This listener runs after the one that logs the name, inside the click itself, so the
    // dispatch must cope with its button vanishing. The handle is captured by value and stays
    // usable as an empty one.
    close->onClick.AddListener([&s, close] { s.world.Destroy(&close->gameObject()); });
    hide->onClick.AddListener([hide] { hide->gameObject().SetActive(false); });
    s.Tap({0, 0});
    s.Tap({0, 300});
    EXPECT_FALSE(close);
    EXPECT_FALSE(hide->gameObject().activeSelf());
    EXPECT_EQ(clicks, (Log{"Close", "Hide"}));
    // Tapping the same spots again shows that neither the destroyed button nor the hidden one
    // still takes touches.
    s.Tap({0, 0});
    s.Tap({0, 300});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(EventSystem, EachFingerClicksWhatItPressed) {
    Log clicks;
    Scene s;
    s.MakeButton("Left", {-300, 0}, {200, 200}, &clicks);
    s.MakeButton("Right", {300, 0}, {200, 200}, &clicks);
    // Both fingers go down in the same frame, so the presses must be kept per finger. The second
    // to press is the first to lift, and the clicks follow the releases.
    s.world.touchFeed().Press(0, s.At({-300, 0}));
    s.world.touchFeed().Press(1, s.At({300, 0}));
    s.world.Step(kStep);
    s.world.touchFeed().Release(1);
    s.world.Step(kStep);
    s.world.touchFeed().Release(0);
    s.world.Step(kStep);
    EXPECT_EQ(clicks, (Log{"Right", "Left"}));
}

TEST(EventSystem, AFingerThatVanishesFromTheInputIsCancelled) {
    Log clicks;
    Scene s;
    Handle<Button> b = s.MakeButton("OK", {0, 0}, {200, 100}, &clicks);
    engine::InputFrame down;
    // The touch frames are built by hand here, to leave out the ending that the Press and Release
    // helpers would supply.
    down.touches.push_back({0, s.At({0, 0}), {0, 0}, engine::TouchPhase::Began});
    s.world.touchFeed().QueueFrame(down);
    s.world.Step(kStep);
    EXPECT_TRUE(b->isPressed());
    // An empty frame lists no touches at all, neither ended nor cancelled. The event system has to
    // notice that finger 0 is missing and drop its press.
    s.world.touchFeed().QueueFrame({});  // the finger is simply gone
    s.world.Step(kStep);
    EXPECT_FALSE(b->isPressed());
    engine::InputFrame up;
    // The finger comes back only to end, over the same button. Had the old press been kept, this
    // would count as a click.
    up.touches.push_back({0, s.At({0, 0}), {0, 0}, engine::TouchPhase::Ended});
    s.world.touchFeed().QueueFrame(up);
    s.world.Step(kStep);
    EXPECT_TRUE(clicks.empty()) << "an end without its press is not a click";
}

TEST(EventSystem, AnswersWhetherAFingerIsOverTheUiDuringUpdate) {
    Log clicks;
    Scene s;
    s.MakeButton("Cast", {0, -800}, {300, 150}, &clicks);
    Handle<SceneObject> label = s.Element("Label", {0, 600}, {400, 100});
    label->GetComponent<Image>()->SetRaycastTarget(false);
    struct TouchHandler : engine::Component {
        std::vector<bool> overUi;
        // Update runs before the frame's pointer events are sent, so the answer for a touch that
        // has just begun cannot wait for that dispatch.
        void Update() override {
            for (const engine::Touch& t : world().input().touches()) {
                if (t.phase == engine::TouchPhase::Began) {
                    overUi.push_back(EventSystem::IsPointerOverUI(world(), t.fingerId));
                }
            }
        }
    };
    auto game = s.world.CreateObject("Input")->AddComponent<TouchHandler>();
    s.Tap({0, -800});  // on the button
    s.Tap({0, 0});     // on the water
    s.Tap({0, 600});   // on a label that does not take touches
    EXPECT_EQ(game->overUi, (std::vector<bool>{true, false, false}));

    s.world.touchFeed().Press(2, s.At({10, -790}));
    s.world.Step(kStep);
    // Without a finger id the question is not tied to finger 0: here it is finger 2 that is down.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(s.world));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(s.world, 2));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(s.world, 0)) << "finger 0 is not down";
}

TEST(EventSystem, TellsAControlFromAPictureUnderAPoint) {
    Log clicks;
    Scene s;
    Handle<Button> cast = s.MakeButton("Cast", {0, -800}, {300, 150}, &clicks);
    // A label on the button's face: a press there is still the button's.
    s.Element("Face", {0, 0}, {100, 50}, &cast->gameObject());
    s.Element("Picture", {0, 600}, {400, 100});
    Handle<SceneObject> holder = s.Element("Holder", {0, 300}, {400, 100});
    // The holder has an image to be hit and a handler that hears the press, which together make it
    // a control without a button.
    holder->AddComponent<engine::PointerDownHandler>();
    Handle<SceneObject> hidden = s.Element("Untouchable", {300, 0}, {100, 100});
    // The handler alone is not enough: with its graphic closed to touches, this object can never
    // be reached.
    hidden->GetComponent<Image>()->SetRaycastTarget(false);
    hidden->AddComponent<engine::PointerDownHandler>();
    struct Case {
        const char* what;
        glm::vec2 at;
        bool control;
    };
    // The face is 100 wide in the middle of the button, so x = 120 is on the button beside it and
    // x = 0 is on the face itself.
    const Case cases[] = {
        {"a button", {120, -800}, true},
        {"a label on a button", {0, -800}, true},
        {"a picture that takes touches but answers none", {0, 600}, false},
        {"something that hears presses", {0, 300}, true},
        {"a receiver whose graphic takes no touches", {300, 0}, false},
        {"nothing at all", {-300, 0}, false},
    };
    s.world.Step(kStep);
    for (const Case& c : cases) {
        EXPECT_EQ(EventSystem::IsScreenPointOverControl(s.world, s.At(c.at)), c.control) << c.what;
    }
    cast->gameObject().SetActive(false);
    EXPECT_FALSE(EventSystem::IsScreenPointOverControl(s.world, s.At({0, -800})))
        << "a hidden button is not there";
}

TEST(EventSystem, OnlyOneEventSystemDispatches) {
    Log clicks;
    Scene s;
    // If both systems dispatched, the single tap would log 'OK' twice.
    s.world.CreateObject("Second")->AddComponent<EventSystem>();
    s.MakeButton("OK", {0, 0}, {200, 100}, &clicks);
    s.Tap({0, 0});
    EXPECT_EQ(clicks, (Log{"OK"}));

    // Turning the active system off is how a game can block all UI input, so the idle one must not
    // step in.
    s.events->SetEnabled(false);
    s.Tap({0, 0});
    EXPECT_EQ(clicks.size(), 1u) << "the first one is off; the second stays idle";
}

// --- Controls ---

TEST(Button, TintsItsTargetGraphicWithoutTouchingItsColour) {
    Log clicks;
    Scene s;
    Handle<Button> b = s.MakeButton("OK", {0, 0}, {200, 100}, &clicks);
    Handle<Image> image = b->GetComponent<Image>();
    image->SetColor({1, 0.5f, 0, 1});
    b->SetTargetGraphic(image);
    const engine::ColorBlock colors = b->colors();
    // The normal tint is there as soon as the graphic is assigned, without a frame in between.
    EXPECT_EQ(image->tint(), colors.normal);
    s.Press({0, 0});
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(image->tint(), colors.pressed);
    s.Release();
    EXPECT_EQ(image->tint(), colors.normal);
    b->SetInteractable(false);
    // The button's own switch changes the tint at once.
    EXPECT_EQ(image->tint(), colors.disabled);
    EXPECT_EQ(image->color(), glm::vec4(1, 0.5f, 0, 1));
    // The drawn colour is colour times tint, component by component. The stored colour stays as
    // the game set it, so no tint can wear it away.
    EXPECT_EQ(image->drawnColor(), glm::vec4(1, 0.5f, 0, 1) * colors.disabled);

    b->SetInteractable(true);
    auto group = s.canvasObject->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // The button is not told directly about a change in a group above it, so the test gives it one
    // frame to catch up.
    s.world.Step(kStep);  // a group above is noticed within the frame
    EXPECT_EQ(image->tint(), colors.disabled);
}

TEST(CanvasGroup, AlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    Scene s;
    Handle<SceneObject> popup = s.Element("Popup", {0, 0}, {500, 500});
    Handle<SceneObject> inner = s.Element("Inner", {0, 0}, {100, 100}, popup.get());
    popup->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    inner->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    // The image's own 0.8 times 0.5 from each of the two groups.
    EXPECT_FLOAT_EQ(inner->GetComponent<Image>()->drawnColor().a, 0.2f);
    innerGroup->SetIgnoreParentGroups(true);
    // The inner group now shuts out the popup's, which leaves 0.8 * 0.5.
    EXPECT_FLOAT_EQ(inner->GetComponent<Image>()->drawnColor().a, 0.4f);
    innerGroup->SetEnabled(false);
    // The same number for another reason: a disabled group loses both its alpha and its power to
    // shut out its parents, so the popup's 0.5 applies instead.
    EXPECT_FLOAT_EQ(inner->GetComponent<Image>()->drawnColor().a, 0.4f);
    innerGroup->SetAlpha(3.0f);
    // Alpha is clamped to 1 when it is set, even while the group is disabled.
    EXPECT_EQ(innerGroup->alpha(), 1.0f);
}

struct SliderScene : Scene {
    Handle<engine::Slider> slider;
    std::vector<float> heard;
    SliderScene() {
        Handle<SceneObject> o = Element("Sensitivity", {0, 0}, {400, 40});
        slider = o->AddComponent<engine::Slider>();
        slider->SetMinValue(0.5f);
        slider->SetMaxValue(1.5f);
        // Attached after the bounds are set, so a change of value that the bounds cause is not
        // recorded. The listener holds a pointer to the scene, which therefore must not be copied
        // or moved.
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
};

TEST(Slider, FollowsTheFingerAlongItsRectangle) {
    SliderScene s;
    // The slider spans x from -200 to 200, so -100 is a quarter of the way, and 0.5 + 0.25 * 1
    // gives 0.75. A press alone sets the value, with no drag needed.
    s.Press({-100, 0});  // a quarter of the way along
    EXPECT_FLOAT_EQ(s.slider->value(), 0.75f);
    // The finger is far above the slider by now, but the slider it pressed keeps following it: 300
    // / 400 gives 1.25.
    s.Move({100, 300});  // only the position along the slider counts
    EXPECT_FLOAT_EQ(s.slider->value(), 1.25f);
    s.Move({900, 0});  // beyond the end
    EXPECT_FLOAT_EQ(s.slider->value(), 1.5f);
    s.Release();
    s.Move({-200, 0});  // no finger down on it any more
    // Three changes and no more: neither the release nor the move after it adds one.
    EXPECT_EQ(s.heard, (std::vector<float>{0.75f, 1.25f, 1.5f}));

    s.slider->SetDirection(engine::SliderDirection::RightToLeft);
    // Read from the right, the same point is three quarters of the way along.
    s.Press({-100, 0});
    EXPECT_FLOAT_EQ(s.slider->value(), 1.25f);
    s.Release();

    s.slider->SetInteractable(false);
    s.Press({200, 0});
    s.Move({-200, 0});
    EXPECT_FLOAT_EQ(s.slider->value(), 1.25f) << "a non-interactable slider stays put";
}

TEST(EventSystem, APressDragsOnlyOnceItLeavesTheDragThreshold) {
    SliderScene s;
    auto events = engine::EventSystem::Current(s.world);
    ASSERT_TRUE(events);
    events->SetPixelDragThreshold(30);
    s.Press({-100, 0});
    s.Move({-80, 10});  // 22 px from the press: still a press
    // The value is the one set by the press; a move within the threshold does not reach the
    // slider.
    EXPECT_FLOAT_EQ(s.slider->value(), 0.75f);
    s.Move({-60, 0});  // 40 px: a drag, and every move after it drags too
    // The slider jumps to where the finger is, without taking off the threshold: 140 / 400 = 0.35,
    // so 0.85.
    EXPECT_FLOAT_EQ(s.slider->value(), 0.85f);
    // Only 5 px from the press again, yet it still drags: once passed, the threshold is not
    // checked again for this touch. 105 / 400 gives 0.7625.
    s.Move({-95, 0});
    EXPECT_FLOAT_EQ(s.slider->value(), 0.7625f);
    s.Release();

    events->SetPixelDragThreshold(-5);
    EXPECT_EQ(events->pixelDragThreshold(), 0) << "a negative threshold counts as none";
}

TEST(Slider, KeepsItsValueInBoundsAndWholeWhenAsked) {
    struct Case {
        const char* what;
        float min, max;
        bool whole;
        float set, expected;
    };
    // Between 0.5 and 0.7 rounding 0.6 would give 1, which is outside, so the value is kept as it
    // is. Between 0.5 and 2.5 the whole numbers allowed are 1 and 2.
    const Case cases[] = {
        {"inside", 0.5f, 1.5f, false, 1.2f, 1.2f},
        {"below", 0.5f, 1.5f, false, -4.0f, 0.5f},
        {"above", 0.5f, 1.5f, false, 9.0f, 1.5f},
        {"NaN keeps the old value", 0.5f, 1.5f, false, NAN, 0.5f},
        {"bounds given the wrong way round", 10.0f, 0.0f, false, 12.0f, 10.0f},
        {"whole numbers round", 0.0f, 10.0f, true, 3.6f, 4.0f},
        {"whole numbers stay inside bounds that are not whole", 0.5f, 2.5f, true, 2.49f, 2.0f},
        {"a range without a whole number keeps the value", 0.5f, 0.7f, true, 0.6f, 0.6f},
    };
    for (const Case& c : cases) {
        SliderScene s;
        s.slider->SetMinValue(c.min);
        s.slider->SetMaxValue(c.max);
        // Starting from the minimum gives the NaN case a known old value to keep.
        s.slider->SetValueWithoutNotify(c.min);
        s.slider->SetWholeNumbers(c.whole);
        s.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(s.slider->value(), c.expected) << c.what;
    }

    SliderScene s;
    s.heard.clear();
    s.slider->SetValue(1.0f);
    // Setting the value it already has is no change, so this second call must stay silent.
    s.slider->SetValue(1.0f);
    s.slider->SetValueWithoutNotify(1.4f);
    EXPECT_EQ(s.heard, (std::vector<float>{1.0f})) << "listeners hear changes only";
    // (1.4 - 0.5) / (1.5 - 0.5) is 0.9; the silent set still changed the value.
    EXPECT_NEAR(s.slider->normalizedValue(), 0.9f, 1e-6f);
    s.slider->SetMaxValue(1.2f);
    EXPECT_FLOAT_EQ(s.slider->value(), 1.2f) << "a lower maximum pulls the value in";
    s.slider->SetMinValue(1.2f);
    // With both bounds at 1.2 the range is zero, and the share along it is defined as 0 so that
    // nothing is divided by zero.
    EXPECT_EQ(s.slider->normalizedValue(), 0.0f);
}

TEST(Slider, StretchesItsFillToTheValue) {
    SliderScene s;
    Handle<RectTransform> fill =
        s.Element("Fill", {0, 0}, {0, 0}, &s.slider->gameObject())->GetComponent<RectTransform>();
    // The slider shows its value by moving the fill's anchors, so the fill must be its child for
    // the shares to refer to the slider's rectangle.
    s.slider->SetFillRect(fill);
    s.slider->SetValue(1.0f);
    // 1.0 is the middle of 0.5 to 1.5, so the fill's right anchor sits at half the width and its
    // top one at full height.
    EXPECT_EQ(fill->anchorMax(), glm::vec2(0.5f, 1.0f));
    // The fill has no size of its own, so its rectangle is exactly the anchored area: the left 200
    // of 400 px.
    ExpectRect(fill->screenRect(), s.At({-200, -20}), {200, 40}, "half full");
}

struct InputScene : Scene {
    Handle<engine::TextInput> field;
    Handle<engine::Text> shown;
    Log log;
    InputScene() {
        Handle<SceneObject> o = Element("Nickname", {0, 0}, {500, 80});
        field = o->AddComponent<engine::TextInput>();
        // The text is a child without an image, so the field's own image is there as the touch
        // area around it.
        shown = Element("Text", {0, 0}, {480, 60}, o.get(), false)->AddComponent<engine::Text>();
        field->SetTextComponent(shown);
        // The two listeners share one log with different prefixes, so it shows how changes and the
        // end of editing follow each other.
        field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("~" + t); });
        field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end " + t); });
    }
    // The whole string arrives in a single frame, as when several keys are struck between two
    // frames.
    void Type(std::string_view text) {
        world.touchFeed().Type(text);
        world.Step(kStep);
    }
};

TEST(TextInput, TakesTypedKeysOnceClickedAndEndsOnReturn) {
    InputScene s;
    // Keys typed with no field focused are dropped, not saved up for the next one to be clicked.
    s.Type("ignored");
    EXPECT_EQ(s.field->text(), "");
    s.Tap({0, 0});
    EXPECT_TRUE(s.field->isFocused());
    EXPECT_EQ(s.events->selectedObject(), s.field->gameObject().handle());
    s.Type("Bass");
    // The backspace takes the 'y' away again within the same frame. The log gets one entry for the
    // frame's result, '~Bassie', and none for the steps between.
    s.Type("y\bie");
    EXPECT_EQ(s.field->text(), "Bassie");
    EXPECT_EQ(s.shown->text(), "Bassie");
    // The line break ends the editing. What stands before it is kept, the break itself is not
    // added, and the rest of the frame's text is thrown away.
    s.Type("!\nafter");
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(s.field->text(), "Bassie!");
    // The last change is reported before the end, so a listener for the end can count on having
    // heard the final text.
    EXPECT_EQ(s.log, (Log{"~Bass", "~Bassie", "~Bassie!", "end Bassie!"}));
}

TEST(TextInput, KeepsTypedTextCleanAndWithinTheLimitInCharacters) {
    struct Case {
        const char* what;
        // 0 sets no limit.
        int limit;
        std::string typed;
        std::string expected;
    };
    // In the first case 'Å' takes two bytes, so the four characters kept are five bytes long. In
    // the malformed case a lead byte without its follower costs only itself, and the '(' after it
    // stays. Removing whole characters matters for backspace as well: taking one byte would leave
    // half a character behind.
    const Case cases[] = {
        {"limit counts characters, not bytes", 4, "Åsa Öberg", "Åsa "},
        {"backspace takes a whole character", 0, "fisk\xC3\xA5\b\b!", "fis!"},
        {"backspace on empty text", 0, "\b\ba", "a"},
        {"control characters are dropped", 0,
         "a\tb\x01"
         "c\x7F",
         "abc"},
        {"malformed bytes are dropped, the rest kept", 0, "a\xC3(b\xFF\xE2\x82", "a(b"},
        {"overlong and surrogate forms are dropped", 0, "x\xC0\xAFy\xED\xA0\x80z", "xyz"},
        {"four-byte characters", 2, "\xF0\x9F\x90\x9F\xF0\x9F\x8E\xA3\xF0\x9F\x90\x9F",
         "\xF0\x9F\x90\x9F\xF0\x9F\x8E\xA3"},
    };
    for (const Case& c : cases) {
        InputScene s;
        s.field->SetCharacterLimit(c.limit);
        // Gives the field focus from code, without a tap.
        s.field->ActivateInputField();
        s.Type(c.typed);
        EXPECT_EQ(s.field->text(), c.expected) << c.what;
    }

    InputScene s;
    s.field->SetText("LongNickname");
    // Lowering the limit shortens the text already there, and text set by code later is cut in the
    // same way.
    s.field->SetCharacterLimit(4);
    EXPECT_EQ(s.field->text(), "Long");
    s.field->SetText("Åsa Öberg");
    EXPECT_EQ(s.field->text(), "Åsa ");
}

TEST(TextInput, TheValidatorDecidesEachTypedCharacterButNotTextSetByCode) {
    InputScene s;
    std::vector<int> positions;
    // Refuses digits, turns 'a' into a two-byte 'å' and answers a control character for '#'.
    s.field->SetCharacterValidator([&](const std::string&, int position, char32_t c) -> char32_t {
        // Recorded before the decision is made, so refused characters show up in the list as well.
        positions.push_back(position);
        // Returning 0 refuses the character; another value is put in its place.
        if (c >= U'0' && c <= U'9') return 0;
        if (c == U'a') return U'\u00E5';
        // The answer goes through the same filter as typed text, so a control character returned
        // here is dropped.
        if (c == U'#') return U'\t';
        return c;
    });
    s.field->SetCharacterLimit(4);
    s.field->ActivateInputField();
    s.Type("b1a#cde");
    EXPECT_EQ(s.field->text(),
              "b\xC3\xA5"
              "cd")
        << "the limit counts what went in";
    // The digit is refused, so 'a' is offered position 1 again, and '#' adds nothing, so 'c' gets
    // 2 like it. Positions count characters: the two-byte letter moves them on by one. With four
    // characters in, the final 'e' is not even offered.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 2, 3}));
    // Digits get through here because the validator is asked only about typed characters.
    s.field->SetText("42");
    EXPECT_EQ(s.field->text(), "42");
}

TEST(TextInput, PressingElsewhereEndsEditingButHidingDoesNotSubmit) {
    InputScene s;
    s.Tap({0, 0});
    s.Type("Pike");
    // Pressing empty space clears the selection, and losing it ends the editing with a report,
    // just as the return key does.
    s.Tap({0, 500});  // on nothing
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_FALSE(s.events->selectedObject());
    EXPECT_EQ(s.log, (Log{"~Pike", "end Pike"}));

    s.log.clear();
    // Focus comes with the click and not with the press, so sliding off before lifting leaves the
    // field unfocused.
    s.Press({0, 0});
    s.Move({0, 500});
    s.Release();
    EXPECT_FALSE(s.field->isFocused()) << "a press that slid off is no click";

    s.Tap({0, 0});
    // Hiding drops the focus without reporting an end, so closing a popup does not submit a
    // half-typed text. Showing the field again does not bring the focus back.
    s.field->gameObject().SetActive(false);
    s.field->gameObject().SetActive(true);
    EXPECT_FALSE(s.field->isFocused());
    s.Type("x");
    EXPECT_EQ(s.field->text(), "Pike");
    // Neither an end nor a change was logged: the 'x' reached no field.
    EXPECT_TRUE(s.log.empty());

    s.field->SetInteractable(false);
    s.Tap({0, 0});
    EXPECT_FALSE(s.field->isFocused());
}

// --- Listener lists ---

TEST(UIEvent, ListenersMayRemoveThemselvesAndOthersWhileItRuns) {
    engine::UIEvent<int> event;
    Log log;
    // Declared ahead of the first listener so that it can be captured by reference; it gets its
    // real value only when the second one is added below.
    engine::UIEvent<int>::ListenerId second = 0;
    // The listener refers to its own id, which is assigned by the time Invoke runs it.
    engine::UIEvent<int>::ListenerId first = event.AddListener([&](int v) {
        log.push_back("first " + std::to_string(v));
        event.RemoveListener(first);
        // The second listener is removed before its turn in the same run and so must not be called
        // any more.
        event.RemoveListener(second);
        // Added during a run, this listener waits for the next one. Otherwise the first Invoke
        // would already log 'late 1'.
        event.AddListener([&](int w) { log.push_back("late " + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { log.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"first 1", "late 2"}));
    // Two were added, both were removed and one was added on the way, so one is left.
    EXPECT_EQ(event.listenerCount(), 1u);
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
