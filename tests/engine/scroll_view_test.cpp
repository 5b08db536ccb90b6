// The scroll view: a drag over the window moves the content within its room, and only the rows
// in the window show.
#include <gtest/gtest.h>

#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_view.h"
#include "engine/world.h"

namespace {

using engine::Handle;
using engine::RectTransform;
using engine::SceneObject;

constexpr double kStep = 1.0 / 60.0;

// A 200 x 100 window in the middle of the screen over a content of three 100-high rows.
struct ScrollScene {
    // All objects exist by now, as the members are initialised first; the body only adds
    // components and lays them out.
    ScrollScene() {
        canvas->AddComponent<engine::Canvas>();
        window->AddComponent<RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        auto rect = content->AddComponent<RectTransform>();
        // Anchors and pivot at the top middle make the content's y position equal to the distance
        // scrolled: 0 shows the first row, and 200 the last.
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({200.0f, 300.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        for (int i = 0; i < 3; ++i) {
            rows[i] = world.CreateObject("Row" + std::to_string(i), content);
            auto row = rows[i]->AddComponent<RectTransform>();
            row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            row->SetPivot({0.5f, 1.0f});
            row->SetSizeDelta({200.0f, 100.0f});
            // Rows hang down from the content's top edge at 0, -100 and -200, so they touch
            // without overlapping.
            row->SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
        }
        scroll = window->AddComponent<engine::ScrollView>();
        scroll->content = content;
        // One frame lets the scroll view hide the rows outside the window before a test looks at
        // them.
        world.Step(kStep);
    }

    glm::vec2 WindowCentre() const {
        return window->GetComponent<RectTransform>()->screenRect().center();
    }
    float Scrolled() const { return content->GetComponent<RectTransform>()->anchoredPosition().y; }
    // Each phase gets a frame of its own, so the view sees a press, then a movement, then a
    // release. Positive values move the finger, and with it the content, upwards.
    void Drag(glm::vec2 from, float up) {
        world.touchFeed().Press(0, from);
        world.Step(kStep);
        world.touchFeed().Move(0, from + glm::vec2(0.0f, up));
        world.Step(kStep);
        world.touchFeed().Release(0);
        world.Step(kStep);
    }

    // The order matters: the world has to exist before the objects, and each parent before its
    // child.
    engine::World world;
    Handle<SceneObject> canvas = world.CreateObject("Canvas");
    Handle<SceneObject> window = world.CreateObject("Window", canvas);
    Handle<SceneObject> content = world.CreateObject("Content", window);
    Handle<SceneObject> rows[3];
    Handle<engine::ScrollView> scroll;
};

TEST(ScrollView, ADragMovesTheContentWithinItsRoomAndShowsTheRowsInTheWindow) {
    ScrollScene s;
    EXPECT_TRUE(s.rows[0]->activeSelf());
    EXPECT_FALSE(s.rows[1]->activeSelf()) << "touching the window's edge is not in it";
    EXPECT_FALSE(s.rows[2]->activeSelf());

    s.Drag(s.WindowCentre(), 30.0f);
    EXPECT_FLOAT_EQ(s.Scrolled(), 30.0f);
    // The window now covers 30 to 130 of the content, which takes in parts of the first two rows.
    EXPECT_TRUE(s.rows[0]->activeSelf());
    EXPECT_TRUE(s.rows[1]->activeSelf());

    s.Drag(s.WindowCentre(), 1000.0f);
    // The room is the content's height less the window's: 300 - 100.
    EXPECT_FLOAT_EQ(s.Scrolled(), 200.0f) << "no further than the last row";
    EXPECT_FALSE(s.rows[0]->activeSelf());
    EXPECT_TRUE(s.rows[2]->activeSelf());

    s.Drag(s.WindowCentre(), -1000.0f);
    EXPECT_FLOAT_EQ(s.Scrolled(), 0.0f) << "no further than the first row";
}

TEST(ScrollView, AFingerThatWentDownOutsideTheWindowScrollsNothing) {
    ScrollScene s;
    // The window reaches only 50 above its centre, so this press lands well outside it.
    s.Drag(s.WindowCentre() + glm::vec2(0.0f, 300.0f), 50.0f);
    EXPECT_FLOAT_EQ(s.Scrolled(), 0.0f);
    EXPECT_FALSE(s.scroll->dragging());
}

}  // namespace
