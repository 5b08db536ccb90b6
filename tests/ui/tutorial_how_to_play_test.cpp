/*
 * Walks the how-to-play pages of the tutorial popup and checks which demonstration parts are
 * visible and where the demo hand stands. The fixture opens the popup at its first page and
 * spreads three hand stops apart; Next then moves a page on, and running the world's clock lets
 * the hand walk. HandStop turns the hand's position back into a stop number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/popup_test_support.h"
#include "tests/ui/tutorial_world.h"

namespace {

using ui_test::Shown;
using ui_test::TutorialWorld;

// The stop the demo hand stands on, or -1 when it is on none.
int HandStop(const PopupTutorialMain& popup) {
    // Positions are compared exactly, which works because the hand is put on a stop's own
    // position. If two stops shared a position the lower index would win, so the fixture gives
    // each its own.
    const glm::vec3 hand = popup.demoHand->transform().localPosition();
    for (std::size_t i = 0; i < popup.handPositions.size(); ++i) {
        if (popup.handPositions[i]->transform().localPosition() == hand) return static_cast<int>(i);
    }
    return -1;
}

void Next(TutorialWorld& w) {
    // The press is followed by a frame so that the popup has acted on it before the test looks.
    w.tutorial->ForceButtonPressedNext();
    w.Frames(1);
}

class HowToPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Open(TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY);
        // Stops that can be told apart, three of them.
        PopupTutorialMain& popup = *w.tutorial;
        popup.handPositions.resize(3);
        // The stops end up at x = 10, 20 and 30.
        for (int i = 0; i < 3; ++i) {
            popup.handPositions[static_cast<std::size_t>(i)]->transform().SetLocalPosition(
                {10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
        }
    }
    TutorialWorld w;
};

TEST_F(HowToPlayTest, EachPageShowsItsDemonstrationAndTheLastLeavesNothingBehind) {
    PopupTutorialMain& popup = *w.tutorial;
    EXPECT_TRUE(Shown(popup.howToPlayArea) && Shown(popup.howToPlayMainArea));
    Next(w);
    EXPECT_TRUE(Shown(popup.howToPlayArea));
    EXPECT_FALSE(Shown(popup.howToPlayMainArea));
    EXPECT_TRUE(Shown(popup.howToPlayPressRod));
    Next(w);
    EXPECT_FALSE(Shown(popup.howToPlayPressRod));
    EXPECT_FALSE(popup.handDemoRunning);
    EXPECT_TRUE(Shown(popup.howToPlayFishInSplashes));
    Next(w);
    EXPECT_FALSE(Shown(popup.howToPlayFishInSplashes));
    EXPECT_TRUE(Shown(popup.howToPlaySwipeUp));
    Next(w);
    // The fourth press leaves the last page and closes the popup.
    EXPECT_FALSE(popup.isOpen);
    for (const auto& part : {popup.howToPlayArea, popup.howToPlayMainArea, popup.howToPlayPressRod,
                             popup.howToPlayFishInSplashes, popup.howToPlaySwipeUp}) {
        EXPECT_FALSE(Shown(part)) << part->name();
    }
}

TEST_F(HowToPlayTest, TheHandCyclesItsStopsAndASecondShowingGoesOnFromTheNextStop) {
    PopupTutorialMain& popup = *w.tutorial;
    Next(w);
    // Looked at half way between two moves.
    w.Seconds(PopupTutorialMain::kHandStopSeconds / 2.0);
    // Sampling half an interval after a move keeps small timing differences from changing the
    // answer.
    std::vector<int> visited{HandStop(popup)};
    for (int i = 0; i < 4; ++i) {
        w.Seconds(PopupTutorialMain::kHandStopSeconds);
        visited.push_back(HandStop(popup));
    }
    // Stop 2 is the last of the three, so the walk wraps back to 0.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));

    // Leaving the page stops the hand at its next look.
    Next(w);
    w.Seconds(2.0);
    EXPECT_EQ(HandStop(popup), 1);

    // Shown again: the stop after the last one used, then on from there.
    Next(w);
    Next(w);
    ASSERT_FALSE(popup.isOpen);
    w.Open(TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY);
    Next(w);
    w.Seconds(PopupTutorialMain::kHandStopSeconds / 2.0);
    // The hand last stood on 1, so the new showing begins at 2 and then wraps to 0.
    EXPECT_EQ(HandStop(popup), 2);
    w.Seconds(PopupTutorialMain::kHandStopSeconds);
    EXPECT_EQ(HandStop(popup), 0);
}

TEST_F(HowToPlayTest, ShowingThePressRodPageAgainAtOnceKeepsOneHandWalking) {
    PopupTutorialMain& popup = *w.tutorial;
    engine::Transform& t = popup.transform();
    // No frame runs between these three calls, so a walk begun by the first has no chance to
    // notice that its page went away.
    popup.SettingsHowToPlay_ActivatePressRod(t);
    popup.SettingsHowToPlay_DeactivatePressRod(t);
    popup.SettingsHowToPlay_ActivatePressRod(t);
    w.Seconds(PopupTutorialMain::kHandStopSeconds / 2.0);
    const int start = HandStop(popup);
    w.Seconds(PopupTutorialMain::kHandStopSeconds);
    // Two walks at once would move the hand two stops in one interval.
    EXPECT_EQ(HandStop(popup), (start + 1) % 3);
}

}  // namespace
