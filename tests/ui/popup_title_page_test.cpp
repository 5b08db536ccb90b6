/*
 * Drives the title page in a simulated game world and checks what shows, which buttons answer and
 * which lines reach the trace log. Most setup happens between building the PopupWorld and calling
 * OpenByChain, so the page opens on the adjusted profile or manager. A TraceLog, where one is
 * used, exists before the world; clearing it after the opening leaves only the lines of the action
 * under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tutorial_type.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// The game has opened and the popup chain shows the title page, as at every start.
void OpenByChain(PopupWorld& w) {
    w.OpenGame();
    w.Frames(1);
    ASSERT_TRUE(w.titlePage->isOpen);
}

TEST(TitlePage, OpensFirstWithItsBackdropHidesTheFishingScreenAndStartsTheTitleMusic) {
    TraceLog trace;
    PopupWorld w;
    OpenByChain(w);
    EXPECT_TRUE(Shown(w.titlePage->backdrop));
    EXPECT_FALSE(Shown(w.sharedBackdrop));
    // Whole lists are compared, so a missing area, an extra line or a changed order fails the
    // test.
    EXPECT_EQ(trace.Of("area"), (std::vector<std::string>{"area ui=0 show=0", "area ui=1 show=0",
                                                          "area ui=2 show=0", "area ui=3 show=0"}));
    EXPECT_EQ(trace.Of("sound"), std::vector<std::string>{"sound clip=66"});
    EXPECT_TRUE(trace.Of("music").empty());

    // The entry animation's event, half a second in.
    w.Frames(31);
    // The log held no music line just after the opening, so the start is pinned to these 31
    // frames.
    EXPECT_EQ(trace.Of("music"), std::vector<std::string>{"music play=0 track=0"});
    // Nothing else opens under it, and the state machine waits.
    EXPECT_EQ(w.manager->openPopupCount, 1);
}

TEST(TitlePage, HowToPlayIsOfferedFromTheSecondStartOn) {
    // The cases 1 and 2 sit on either side of the threshold; 9 shows that the offer stays beyond
    // the second start.
    const struct {
        int loginCount;
        bool offered;
    } cases[] = {{0, false}, {1, false}, {2, true}, {9, true}};
    for (const auto& c : cases) {
        PopupWorld w;
        GameManagerScript::profile->loginCount = c.loginCount;
        OpenByChain(w);
        EXPECT_EQ(Shown(w.titlePage->howToPlayButton), c.offered) << c.loginCount;
    }
}

TEST(TitlePage, TallScreensGetASmallerPage) {
    const struct {
        int width;
        int height;
        float scale;
    } cases[] = {{1920, 1080, 1.0f}, {2160, 1080, 0.9f}};
    for (const auto& c : cases) {
        // The screen size goes in through the constructor's callback, while the login count above
        // is set on a finished world.
        PopupWorld w([&c](PopupWorld& p) {
            p.fake.device->width = c.width;
            p.fake.device->height = c.height;
        });
        OpenByChain(w);
        w.Frames(20);
        EXPECT_FLOAT_EQ(w.titlePage->transform().localScale().x, c.scale) << c.width;
    }
}

TEST(TitlePage, OkDismissesItSwitchesToTheMainThemeAndTheClosedPageIsGone) {
    TraceLog trace;
    PopupWorld w;
    // A player who has read the welcome page: nothing opens after the title page.
    GameManagerScript::profile->tutorialDone[TUTORIAL_TYPE_WELCOME] = true;
    OpenByChain(w);
    // Runs past the music start of the entry animation, so that Clear drops that line and it can't
    // appear among those the tap causes.
    w.Frames(40);
    trace.Clear();

    w.Tap(*ButtonAt(*w.titlePage, "TitleContent/PlayButton"));
    EXPECT_TRUE(w.manager->titlePageDismissed);
    EXPECT_EQ(trace.Of("music"),
              (std::vector<std::string>{"music play=3 track=0", "music play=0 track=1"}));
    EXPECT_EQ(trace.Of("sound"), std::vector<std::string>{"sound clip=20"});

    w.Frames(1);
    EXPECT_TRUE(trace.Has("popup close=TitlePagePopup"));
    EXPECT_EQ(w.manager->openPopupCount, 0);
    // Both the world's handle and the manager's turn empty, so the page is gone and not just
    // hidden.
    EXPECT_FALSE(w.titlePage);
    EXPECT_FALSE(w.manager->titlePagePopup);
    EXPECT_FALSE(Shown(w.sharedBackdrop));
}

TEST(TitlePage, HowToPlayOpensTheTutorialOverThePageAndItsCloseBringsThePageBack) {
    TraceLog trace;
    PopupWorld w;
    GameManagerScript::profile->loginCount = 2;
    OpenByChain(w);
    w.Frames(40);
    trace.Clear();

    w.Tap(*ButtonAt(*w.titlePage, "TitleContent/HowToPlayButton"));
    ASSERT_TRUE(w.tutorial->isOpen);
    EXPECT_EQ(w.tutorial->launchRecord.param, TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY);
    EXPECT_FALSE(w.tutorial->launchRecord.showDimmer);
    EXPECT_FALSE(Shown(w.titlePage->titleContent));
    EXPECT_FALSE(ButtonAt(*w.titlePage, "TitleContent/PlayButton")->interactable());
    EXPECT_EQ(trace.Of("music"), std::vector<std::string>{"music play=3 track=0"});

    // No frame is stepped after this call: the page has to be restored by the time it returns. The
    // log isn't cleared either, so the line from the tutorial's opening still heads the list
    // below.
    w.tutorial->PopupCleanup();
    EXPECT_TRUE(w.titlePage->isOpen);
    EXPECT_TRUE(Shown(w.titlePage->titleContent));
    EXPECT_TRUE(ButtonAt(*w.titlePage, "TitleContent/PlayButton")->interactable());
    EXPECT_EQ(trace.Of("music"),
              (std::vector<std::string>{"music play=3 track=0", "music play=0 track=0"}));
    EXPECT_FALSE(w.manager->titlePageDismissed);
}

TEST(TitlePage, HowToPlayWithoutATutorialPopupKeepsThePageAsItIs) {
    PopupWorld w;
    GameManagerScript::profile->loginCount = 2;
    // The handle is emptied before the game opens, and the handler is then called directly,
    // without a tap.
    w.manager->tutorialPopup.reset();
    OpenByChain(w);
    w.titlePage->ButtonPressedHowToPlay();
    EXPECT_TRUE(Shown(w.titlePage->titleContent));
    EXPECT_TRUE(w.titlePage->isOpen);
}

}  // namespace
