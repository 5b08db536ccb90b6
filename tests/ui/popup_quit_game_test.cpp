#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// As the back key leaves it: the popup-check chain opens the question.
void OpenByBackKey(PopupWorld& w) {
    w.manager->pendingQuitPopup = true;
    ASSERT_TRUE(w.manager->CheckQuitGamePopup());
    ASSERT_TRUE(w.quit->isOpen);
    // Scaled in, where a finger can find its buttons.
    w.Frames(12);
}

TEST(QuitGamePopup, NoGoesBackToTheFishingScreenOnTheNextFrame) {
    TraceLog trace;
    PopupWorld w;
    OpenByBackKey(w);
    EXPECT_FALSE(Shown(w.fishingHud));
    EXPECT_FALSE(Shown(w.sharedBackdrop));
    EXPECT_EQ(trace.Of("area"), (std::vector<std::string>{"area side=0", "area bottom=0"}));
    trace.Clear();

    // The player's finger, on the button the scene wired: the popup's buttons are live.
    w.Tap(*ButtonAt(*w.quit, "Panel/NoButton"));
    EXPECT_TRUE(w.quit->isOpen);
    w.Frames(1);
    EXPECT_FALSE(w.quit->isOpen);
    EXPECT_FALSE(w.quit->gameObject().activeSelf());
    EXPECT_TRUE(Shown(w.fishingHud));
    EXPECT_EQ(trace.Of("area"), (std::vector<std::string>{"area side=1", "area bottom=1"}));
    EXPECT_EQ(trace.Of("sound"), std::vector<std::string>{"sound clip=21"});
    EXPECT_TRUE(trace.Has("popup close=QuitGamePopup"));
    EXPECT_FALSE(w.world.quitRequested());
    EXPECT_EQ(w.manager->openPopupCount, 0);
}

TEST(QuitGamePopup, YesSavesTheProfileThenQuits) {
    PopupWorld w;
    OpenByBackKey(w);
    GameManagerScript::profile->musicOption = 0;
    ASSERT_EQ(ui_test::SavedProfile(w.settings).musicOption, 1);

    w.Tap(*ButtonAt(*w.quit, "Panel/YesButton"));
    EXPECT_TRUE(w.world.quitRequested());
    EXPECT_EQ(ui_test::SavedProfile(w.settings).musicOption, 0);
}

}  // namespace
