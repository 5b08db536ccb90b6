/*
 * Checks a ladder of catch milestones from two sides: the button that counts down to the next
 * milestone and the popup that pays it. Each test builds a fresh world, puts it in the state it
 * needs, calls the manager's and the popup's handlers directly, and reads back texts, panels and
 * balances. The profile is the state they share: its collected level picks the milestone and the
 * trip's catch is measured against it. Counts must be written before the button update or the
 * opening that displays them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/currency_type.h"
#include "core/tutorial_type.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "tests/ui/bonus_round_world.h"

namespace {

using ui_test::BonusRoundWorld;
using ui_test::Shown;
using ui_test::TraceLog;

// A text of the fishing screen's rewards button, as the scene makes it.
struct RewardsButtonWorld : BonusRoundWorld {
    // The base world is complete before this body runs, so the canvas and the manager can be used
    // here. The manager reaches the button and its label through these two fields, so they have to
    // be set before a button update.
    RewardsButtonWorld() {
        button = world.CreateObject("CatchemRewardsButton", canvas);
        auto label = world.CreateObject("CatchemRewardsButtonText", button);
        text = label->AddComponent<engine::Text>();
        manager->catchemRewardsButton = button;
        manager->catchemRewardsButtonText = label;
    }
    void Set(int fishCaught, int trip, int collected) {
        Profile().totalBassCount = fishCaught;
        Profile().todaysBassCount = trip;
        Profile().catchemRewardsLevel = collected;
    }
    engine::Handle<engine::SceneObject> button;
    engine::Handle<engine::Text> text;
};

// A failed ASSERT leaves only this helper, not the test that called it, so the caller's own checks
// still run after it.
void Open(BonusRoundWorld& w) {
    w.manager->ButtonPressedCatchemReward();
    ASSERT_TRUE(w.catchem->isOpen);
}

TEST(CatchemRewards, TheButtonShowsTheFishStillNeededCollectOrComplete) {
    struct Case {
        int fishCaught;
        int trip;
        int collected;
        bool shown;
        const char* text;
    };
    // The button appears at 10 fish in all, so 9 hides it. The first milestone is 10 fish on the
    // trip, so 9 leaves 1. The second takes 25 more, 35 on the trip, so 12 with one collected
    // leaves 23. Level 5 is the ladder's end.
    const Case cases[] = {{9, 9, 0, false, ""},          {10, 9, 0, true, "CATCH: 1"},
                          {10, 10, 0, true, "COLLECT"},  {40, 12, 1, true, "CATCH: 23"},
                          {90, 40, 0, true, "COLLECT"},  {300, 260, 5, true, "COMPLETE"},
                          {300, 0, 0, true, "CATCH: 10"}};
    for (const Case& c : cases) {
        RewardsButtonWorld w;
        w.text->SetText("");
        w.Set(c.fishCaught, c.trip, c.collected);
        w.manager->UpdateCatchemRewardsButton();
        EXPECT_EQ(w.button->activeSelf(), c.shown) << c.fishCaught << "/" << c.trip;
        EXPECT_EQ(w.text->text(), c.text) << c.fishCaught << "/" << c.trip;
    }
}

TEST(CatchemRewards, TheCatchThatReachesAMilestoneOpensThePopupOnTheFishingScreen) {
    BonusRoundWorld w;
    // The flag outlives a refused check: during a fight the popup stays shut and the reward waits,
    // and the first check back in the fishing state opens it and uses the flag up.
    w.manager->catchemRewardReady = true;
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
    EXPECT_FALSE(w.manager->PopupCheckCatchemReward());
    EXPECT_TRUE(w.manager->catchemRewardReady);
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    EXPECT_TRUE(w.manager->PopupCheckCatchemReward());
    EXPECT_TRUE(w.catchem->isOpen);
    EXPECT_FALSE(w.manager->catchemRewardReady);
}

TEST(CatchemRewards, CollectingPaysTheMilestoneAndShowsTheNext) {
    RewardsButtonWorld w;
    TraceLog trace;
    // Twelve fish pass the first milestone at 10 but not the second at 35, so exactly one prize is
    // ready.
    w.Set(40, 12, 0);
    w.Profile().SetCoins(100);
    Open(w);
    EXPECT_TRUE(Shown(w.catchem->collectButton->gameObject().handle()));
    EXPECT_FALSE(Shown(w.catchem->catchGoalText->gameObject().handle()));
    EXPECT_EQ(w.catchem->messageText->text(), "You did it! Collect your prize!");

    w.catchem->ButtonPressedCollect();
    EXPECT_EQ(w.Profile().GetCoins(), 5100);
    EXPECT_EQ(w.Profile().catchemRewardsLevel, 1);
    EXPECT_TRUE(trace.Has("catch reward milestone=1"));
    EXPECT_EQ(w.text->text(), "CATCH: 23");
    // Progress restarts at each milestone: 12 on the trip less the 10 already paid for is 2 of the
    // next 25.
    EXPECT_EQ(w.catchem->progressText->text(), "2");
    EXPECT_EQ(w.catchem->targetText->text(), "25");
    EXPECT_FALSE(Shown(w.catchem->collectButton->gameObject().handle()));
    EXPECT_TRUE(Shown(w.catchem->catchGoalText->gameObject().handle()));
    EXPECT_EQ(w.catchem->messageText->text(), "Catch 23 more bass to win!");
    EXPECT_TRUE(Shown(w.catchem->orbIcon->gameObject().handle()));

    w.catchem->ButtonPressedCollect();  // not reached: nothing
    EXPECT_EQ(w.Profile().catchemRewardsLevel, 1);
    // The second milestone pays orbs, so a balance still at 0 shows that the early press paid
    // nothing.
    EXPECT_EQ(w.Profile().GetOrbs(), 0);
}

TEST(CatchemRewards, TwoReachedMilestonesAreCollectedOneAfterTheOtherAndTheLadderEnds) {
    RewardsButtonWorld w;
    // Exactly 35 fish reach the second milestone too: 10 and then 25 more. The first collect pays
    // 5000 coins, the second 5 orbs.
    w.Set(300, 35, 0);
    Open(w);
    w.catchem->ButtonPressedCollect();
    w.catchem->ButtonPressedCollect();
    EXPECT_EQ(w.Profile().catchemRewardsLevel, 2);
    EXPECT_EQ(w.Profile().GetCoins(), 5000);
    EXPECT_EQ(w.Profile().GetOrbs(), 5);

    w.Profile().todaysBassCount = 260;
    // Three milestones are left and five presses are made, so the last two must change neither the
    // level nor the balances.
    for (int i = 0; i < 5; ++i) w.catchem->ButtonPressedCollect();
    EXPECT_EQ(w.Profile().catchemRewardsLevel, 5);  // never past the ladder
    EXPECT_EQ(w.Profile().GetOrbs(), 15);
    EXPECT_EQ(w.Profile().GetCoins(), 15000);
    EXPECT_TRUE(Shown(w.catchem->completePanel));
    EXPECT_FALSE(Shown(w.catchem->progressPanel));
    EXPECT_EQ(w.text->text(), "COMPLETE");
}

TEST(CatchemRewards, TheBarFillsWithProgressAndNeverPastFull) {
    struct Case {
        int trip;
        float fraction;
    };
    // With a first target of 10, 5 fish fill half the bar, and 30 would fill it three times over
    // if the fraction were not held at 1.
    const Case cases[] = {{0, 0.0f}, {5, 0.5f}, {10, 1.0f}, {30, 1.0f}};
    for (const Case& c : cases) {
        BonusRoundWorld w;
        w.Profile().todaysBassCount = c.trip;
        Open(w);
        const auto rect =
            w.catchem->progressBar->gameObject().GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, w.catchem->barFullSize.x * c.fraction) << c.trip;
        w.catchem->PopupCleanup();
    }
}

TEST(CatchemRewards, TheMessageGreetsAFreshTripDifferently) {
    BonusRoundWorld w;
    Open(w);
    EXPECT_EQ(w.catchem->messageText->text(), "Catch 10 bass in today's tournament to win!");
    w.catchem->PopupCleanup();
    // The wording turns on whether the trip has a catch yet: 0 fish names the whole target of 10,
    // while 4 fish name the 6 that remain.
    w.Profile().todaysBassCount = 4;
    Open(w);
    EXPECT_EQ(w.catchem->messageText->text(), "Catch 6 more bass to win!");
}

TEST(CatchemRewards, ClosingAfterACollectWaitsForTheUploadAndWithoutOneClosesAtOnce) {
    BonusRoundWorld w;
    Open(w);
    w.catchem->ButtonPressedQuit();
    w.Frames(1);
    EXPECT_FALSE(w.catchem->isOpen);
    EXPECT_FALSE(w.Session().statsUploadPending);

    // Ten fish make the first prize collectable. Collecting changes the profile, so from here on
    // closing depends on an upload.
    w.Profile().todaysBassCount = 10;
    Open(w);
    w.catchem->ButtonPressedCollect();
    w.catchem->ButtonPressedQuit();
    w.catchem->ButtonPressedCollect();  // closing: ignored
    EXPECT_EQ(w.Profile().catchemRewardsLevel, 1);
    EXPECT_TRUE(w.Session().statsUploadPending);
    w.Frames(2);
    EXPECT_TRUE(w.catchem->isOpen);
    EXPECT_TRUE(Shown(w.catchem->savingIndicator));
    EXPECT_FALSE(Shown(w.catchem->mainPanel));
    // A failed upload must not let the popup go, or the collected level could be lost to the
    // server. Only the successful end that follows closes it and brings the fishing screen back.
    BonusRoundWorld::EndUpload(-1);
    w.Frames(1);
    EXPECT_TRUE(w.catchem->isOpen);
    BonusRoundWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_FALSE(w.catchem->isOpen);
    EXPECT_TRUE(Shown(w.fishingHud));
}

TEST(CatchemRewards, HelpOpensTheLaddersHelpPageOverThePopup) {
    BonusRoundWorld w;
    Open(w);
    w.catchem->ButtonPressedHelp();
    EXPECT_TRUE(w.tutorial->isOpen);
    EXPECT_EQ(w.tutorial->launchRecord.param, TUTORIAL_TYPE_CATCHEM_REWARDS_HELP);
    EXPECT_TRUE(w.catchem->isOpen);
}

}  // namespace
