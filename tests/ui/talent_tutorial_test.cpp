#include <gtest/gtest.h>

#include "tests/ui/talent_popup_world.h"

namespace {

using ui_test::ButtonAt;
using ui_test::Shown;
using ui_test::TalentPopupWorld;

void TapNext(TalentPopupWorld& w) {
    ASSERT_TRUE(w.talentTutorial->isOpen);
    w.Tap(*w.talentTutorial->nextButton);
    w.Frames(1);
}

// A new player after the first fish, sent to the talent button by its tutorial page, goes
// through the whole talent tutorial with taps on the buttons the pages point at.
TEST(TalentTutorial, ANewPlayerUpgradesHeartyFishermanWithPlainTaps) {
    TalentPopupWorld w;
    w.profile().coins = 150;
    w.profile().SetCastsRemaining(3);
    w.manager->StartPopup(w.manager->tutorialPopup, false, TUTORIAL_TYPE_PRESS_TALENT_BUTTON);
    w.Settle();
    TapNext(w);
    TapNext(w);
    // The last page waits for the talent button, which closes it and opens the talents.
    w.manager->firstRunState.talentButtonIntroduced = true;
    w.OpenTalents();
    EXPECT_FALSE(w.manager->firstRunState.talentButtonIntroduced);
    ASSERT_TRUE(w.talents->isOpen);
    ASSERT_TRUE(w.talentTutorial->isOpen);
    EXPECT_EQ(w.talentTutorial->GetCurrentTutorialType(), TUTORIAL_TYPE_UPGRADE_TALENT_PRE);
    EXPECT_TRUE(w.manager->talentTutorialActive);
    EXPECT_EQ(w.profile().GetCastsRemaining(), 4);
    EXPECT_FALSE(Shown(w.talents->allButHeartyFisherman));
    EXPECT_TRUE(Shown(w.talents->tutorialArrow) == false);

    TapNext(w);
    TapNext(w);
    // The third page points at the upgrade button: the first upgrade starts without a question.
    w.Tap(*w.talents->upgradeButton);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_HEARTY_FISHERMAN);
    EXPECT_EQ(w.profile().currentTalentUpgradeStartTime, 1000000);
    EXPECT_EQ(w.profile().coins, 50);
    EXPECT_FALSE(w.confirm->isOpen);
    w.Frames(1);
    EXPECT_EQ(w.talentTutorial->page, 3);
    EXPECT_EQ(ui_test::TextOf(w.talents->finishCaptionText), "FINISH UPGRADE");
    EXPECT_EQ(ui_test::TextOf(w.talents->orbPriceText), "FREE");

    TapNext(w);
    // The last page points at the same button again: it asks to finish the upgrade, for free.
    w.Tap(*w.talents->upgradeButton);
    ASSERT_TRUE(w.finish->isOpen);
    EXPECT_TRUE(w.finish->sameTalent);
    w.Settle();
    EXPECT_FALSE(w.talentTutorial->isOpen);
    EXPECT_EQ(ui_test::TextOf(w.finish->priceText), "FREE");
    EXPECT_FALSE(Shown(w.finish->priceButton));

    w.profile().SetOrbs(0);
    w.Tap(*ButtonAt(*w.finish, "Panel/OkButton"));
    w.Frames(2);
    EXPECT_FALSE(w.finish->isOpen);
    // The talents popup sees the upgrade finished and brings up the news.
    ASSERT_TRUE(w.complete->isOpen);
    EXPECT_EQ(w.profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN], 1);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);
    EXPECT_EQ(w.profile().currentTalentUpgradeInstantUpgrade, 0);
    EXPECT_TRUE(w.profile().talentTutorialShown);
    EXPECT_EQ(w.profile().GetOrbs(), 0);
    w.Settle();
    EXPECT_FALSE(Shown(w.complete->okGroup));

    w.UploadSucceeds();
    w.Frames(1);
    ASSERT_TRUE(Shown(w.complete->okGroup));
    w.Tap(*ButtonAt(*w.complete, "Panel/OkGroup/OkButton"));
    w.Frames(1);
    EXPECT_FALSE(w.complete->isOpen);
    ASSERT_TRUE(w.talentTutorial->isOpen);
    EXPECT_EQ(w.talentTutorial->GetCurrentTutorialType(), TUTORIAL_TYPE_UPGRADE_TALENT_POST);
    EXPECT_TRUE(w.talentTutorial->launchRecord.showDimmer);
    w.Settle();
    TapNext(w);
    EXPECT_FALSE(w.talentTutorial->isOpen);

    w.Tap(*ButtonAt(*w.talents, "Panel/QuitButton"));
    w.Frames(1);
    EXPECT_FALSE(w.talents->isOpen);
    EXPECT_EQ(w.manager->openPopupCount, 0);
    EXPECT_EQ(w.profile().MaxCasts(), 7);
}

TEST(TalentTutorial, TheTalentButtonClosesItsPageEvenWithoutThePromptFlag) {
    TalentPopupWorld w;
    w.profile().coins = 150;
    w.manager->StartPopup(w.manager->tutorialPopup, false, TUTORIAL_TYPE_PRESS_TALENT_BUTTON);
    w.Settle();
    w.OpenTalents();
    ASSERT_TRUE(w.talents->isOpen);
    // The page the talents popup opens is its own, not the one left behind.
    EXPECT_EQ(w.talentTutorial->GetCurrentTutorialType(), TUTORIAL_TYPE_UPGRADE_TALENT_PRE);
    EXPECT_EQ(w.talentTutorial->openings[TUTORIAL_TYPE_UPGRADE_TALENT_PRE], 1);
}

TEST(TalentTutorial, AfterTheTutorialTheTalentsPopupOpensWholeAndAdvancesAReminderPage) {
    TalentPopupWorld w;
    w.PastTheTutorial(0);
    w.manager->StartPopup(w.manager->tutorialPopup, false, TUTORIAL_TYPE_REMEMBER_TALENTS);
    w.Settle();
    const std::int64_t casts = w.profile().GetCastsRemaining();
    w.OpenTalents();
    EXPECT_TRUE(Shown(w.talents->allButHeartyFisherman));
    EXPECT_FALSE(w.manager->talentTutorialActive);
    EXPECT_EQ(w.profile().GetCastsRemaining(), casts);
    // The reminder page pointed at the talent button: it is done and closes.
    EXPECT_FALSE(w.talentTutorial->isOpen);
    EXPECT_EQ(w.talentTutorial->openings[TUTORIAL_TYPE_UPGRADE_TALENT_PRE], 0);
}

}  // namespace
