/*
 * Raises the first-fish flag by hand, asks the manager for the popup in the wrong state and then
 * at the lake, and closes it with two presses.
 */
#include <gtest/gtest.h>

#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_builders.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::TraceLog;

TEST(FirstFishTodayPopup, TheDaysFirstFishOpensItAtTheLakeAndOkClosesItOnce) {
    TraceLog trace;
    PopupWorld w;
    auto page = BuildFirstFishTodayPopup(*w.popups);
    w.manager->firstFishTodayPopup = page->gameObject().handle();
    w.manager->pendingFirstFishTodayPopup = true;

    // The refused check must leave the flag up, or the next one would have nothing to open.
    GameManagerScript::gameState = GAME_STATE_CAST_RUN;
    EXPECT_FALSE(w.manager->CheckFirstFishTodayPopup()) << "only once the player is at the lake";
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    ASSERT_TRUE(w.manager->CheckFirstFishTodayPopup());
    EXPECT_FALSE(w.manager->pendingFirstFishTodayPopup);
    ASSERT_TRUE(page->isOpen);
    w.Frames(12);

    w.Tap(*ButtonAt(*page, "Panel/OkButton"));
    // No frame has passed since the tap's own, so a close that ran twice would show in the popup
    // count or as a third trace line.
    page->ButtonPressedOk();  // a second press before the page has gone
    w.Frames(1);
    EXPECT_FALSE(page->gameObject().activeSelf());
    EXPECT_EQ(w.manager->openPopupCount, 0);
    EXPECT_EQ(trace.Of("popup").size(), 2u) << "one opening, one close";
    EXPECT_FALSE(w.manager->CheckFirstFishTodayPopup()) << "asked once, shown once";
}

}  // namespace
