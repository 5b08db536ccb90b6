/*
 * Checks how a running talent upgrade comes to its end: when PopupCheckTalentUpgradeComplete
 * agrees to end it, what that changes in the profile, and what the completion popup waits for
 * afterwards. StartUpgrade writes the running upgrade straight into the profile, so no price is
 * paid and no question popup takes part. Three tests call the check themselves, while the popup
 * chain test lets the game's frames reach it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/talent_popup_world.h"

namespace {

using ui_test::Shown;
using ui_test::TalentPopupWorld;
using ui_test::TextOf;

// Equal to the server time TalentPopupWorld sets, so a test that leaves the clock alone has an
// upgrade with no seconds elapsed.
constexpr std::int64_t kStart = 1000000;

// An upgrade of `talent` from `level`, started at kStart, with the talents popup closed.
void StartUpgrade(TalentPopupWorld& w, int talent, int level) {
    // With the tutorial already shown, closing the completion popup brings up no tutorial page.
    w.profile().talentTutorialShown = true;
    w.profile().talentLevels[static_cast<std::size_t>(talent)] = level;
    w.profile().currentTalentUpgrade = talent;
    w.profile().currentTalentUpgradeStartTime = kStart;
}

TEST(TalentComplete, AFiveMinuteUpgradeEndsAtTheFirstCheckFrom299SecondsOn) {
    TalentPopupWorld w;
    StartUpgrade(w, TALENT_TYPE_HEARTY_FISHERMAN, 0);
    w.session().serverTimeNow = kStart;
    // The count starts one below the 300 seconds of five minutes: 299 left at kStart, 1 left at
    // 298 elapsed, none at 299.
    EXPECT_EQ(w.manager->TalentUpgradeSecondsLeftNow(), 299);
    w.session().serverTimeNow = kStart + 298;
    EXPECT_FALSE(w.manager->PopupCheckTalentUpgradeComplete());
    // Only the fishing screen's chain ends an upgrade.
    w.session().serverTimeNow = kStart + 299;
    // The time is already up here, so the refusal comes from the game state alone.
    GameManagerScript::gameState = GAME_STATE_CAST_RUN;
    EXPECT_FALSE(w.manager->PopupCheckTalentUpgradeComplete());
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    EXPECT_TRUE(w.manager->PopupCheckTalentUpgradeComplete());
    ASSERT_TRUE(w.complete->isOpen);
    EXPECT_EQ(w.profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN], 1);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);
    EXPECT_EQ(TextOf(w.complete->nameText), "Hearty Fisherman Upgraded!");
    EXPECT_EQ(TextOf(w.complete->levelText), "Level 1");
    EXPECT_TRUE(w.session().statsUploadPending);
    ASSERT_EQ(w.fake.analytics->events.size(), 1u);

    // Nothing more to end.
    EXPECT_FALSE(w.manager->PopupCheckTalentUpgradeComplete());
    w.Settle();
    EXPECT_FALSE(Shown(w.complete->okGroup));
    // The OK group stays hidden until the popup sees the upload result, which takes a frame after
    // it is set.
    w.UploadSucceeds();
    w.Frames(1);
    w.Tap(*ui_test::ButtonAt(*w.complete, "Panel/OkGroup/OkButton"));
    w.Frames(1);
    EXPECT_FALSE(w.complete->isOpen);
    // Past the tutorial, no page follows.
    EXPECT_FALSE(w.talentTutorial->isOpen);
}

TEST(TalentComplete, ThePopupChainEndsAnUpgradeWhoseTimeIsUpWhileFishing) {
    TalentPopupWorld w;
    w.OpenGame();
    w.manager->titlePageDismissed = true;
    // Past the welcome page, which comes before everything else.
    w.profile().tutorialDone[TUTORIAL_TYPE_WELCOME] = true;
    StartUpgrade(w, TALENT_TYPE_RICH_FISHERMAN, 2);
    // The game's clock runs from the login's server time.
    w.session().loginServerTime = kStart + 480 * 60 - 1;
    // The login time lies 480 * 60 - 1 = 28799 seconds past kStart, one second short of 480
    // minutes, just as 299 is one short of five.
    w.Frames(2);
    ASSERT_TRUE(w.complete->isOpen);
    EXPECT_EQ(w.profile().talentLevels[TALENT_TYPE_RICH_FISHERMAN], 3);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);
}

TEST(TalentComplete, EveryCompletionButHeartyFishermansFirstCancelsTheReminder) {
    const struct {
        int talent;
        int level;
        bool cancels;
    } cases[] = {
        {TALENT_TYPE_HEARTY_FISHERMAN, 0, false},
        {TALENT_TYPE_HEARTY_FISHERMAN, 1, true},
        {TALENT_TYPE_MASTER_ANGLER, 0, true},
    };
    for (const auto& c : cases) {
        // A fresh world for each case keeps one case's cancelled ids out of the next one's list.
        TalentPopupWorld w;
        StartUpgrade(w, c.talent, c.level);
        // The instant flag ends the upgrade although the clock still stands at its start.
        w.profile().currentTalentUpgradeInstantUpgrade = 1;
        EXPECT_TRUE(w.manager->PopupCheckTalentUpgradeComplete());
        EXPECT_EQ(w.profile().talentLevels[static_cast<std::size_t>(c.talent)], c.level + 1);
        EXPECT_EQ(w.fake.notifications->cancelled,
                  c.cancels ? std::vector<int>{1} : std::vector<int>{})
            << c.talent << " " << c.level;
    }
}

TEST(TalentComplete, AnUpgradeOfATalentAtItsMaximumEndsWithoutRaisingIt) {
    TalentPopupWorld w;
    StartUpgrade(w, TALENT_TYPE_FISH_FRENZY, 5);
    // With no next level there is no time left to report, yet the check still ends the upgrade and
    // frees the place for another.
    EXPECT_FALSE(w.manager->TalentUpgradeSecondsLeftNow().has_value());
    EXPECT_TRUE(w.manager->PopupCheckTalentUpgradeComplete());
    EXPECT_EQ(w.profile().talentLevels[TALENT_TYPE_FISH_FRENZY], 5);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);
}

}  // namespace
