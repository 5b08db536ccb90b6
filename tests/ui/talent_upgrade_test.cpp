#include <gtest/gtest.h>

#include <string>

#include "profile/talent_upgrade_prices.h"
#include "tests/ui/talent_popup_world.h"

namespace {

using ui_test::ButtonAt;
using ui_test::Shown;
using ui_test::TalentPopupWorld;
using ui_test::TextOf;

// Past the tutorial, Hearty Fisherman at level 1: its next level costs 2500 and takes an hour.
struct UpgradeWorld : TalentPopupWorld {
    explicit UpgradeWorld(bool videoAvailable = false, std::int32_t coins = 30000) {
        PastTheTutorial(coins);
        profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN] = 1;
        fake.adNetwork->available = videoAvailable;
        fake.adMediation->available = videoAvailable;
        server->messageGameSettings.talentNotificationMinHours = 1;
        server->messageGameSettings.talentUpgradeScale = 0.5f;
        OpenTalents();
    }
    void AskToUpgrade() {
        Tap(*talents->upgradeButton);
        Settle();
    }
};

TEST(TalentUpgrade, TheQuestionAtFullPriceStartsTheUpgradeAndWaitsForTheUpload) {
    UpgradeWorld w;
    w.AskToUpgrade();
    ASSERT_TRUE(w.confirm->isOpen);
    EXPECT_EQ(w.confirm->launchRecord.param, TALENT_TYPE_HEARTY_FISHERMAN);
    EXPECT_EQ(TextOf(w.confirm->questionText),
              "Start the upgrade of\nHearty Fisherman to Level 2?");
    EXPECT_EQ(TextOf(w.confirm->noVideoPriceText), "2500");
    EXPECT_FALSE(Shown(w.confirm->videoOfferGroup));
    ASSERT_TRUE(Shown(w.confirm->noVideoGroup));

    w.Tap(*ButtonAt(*w.confirm, "Panel/Buttons/NoVideo/PayButton"));
    EXPECT_EQ(w.profile().coins, 27500);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_HEARTY_FISHERMAN);
    EXPECT_EQ(w.profile().currentTalentUpgradeStartTime, 1000000);
    EXPECT_TRUE(w.session().statsUploadPending);
    EXPECT_TRUE(Shown(w.confirm->waitingIndicator));
    // A second press pays nothing more.
    w.confirm->ButtonPressedOk();
    EXPECT_EQ(w.profile().coins, 27500);

    // A failed upload is asked for again; the popup waits for one that succeeds.
    w.session().statsUploadPending = false;
    w.session().statsUploadResult = -1;
    w.Frames(1);
    EXPECT_TRUE(w.session().statsUploadPending);
    EXPECT_TRUE(w.confirm->isOpen);
    w.UploadSucceeds();
    w.Frames(1);
    EXPECT_FALSE(w.confirm->isOpen);
    EXPECT_TRUE(w.fake.adMediation->shown.empty());

    // The hour-long upgrade reaches the minimum of one hour: its reminder is due at its end.
    ASSERT_EQ(w.fake.notifications->scheduled.size(), 1u);
    const engine::LocalNotification& reminder = w.fake.notifications->scheduled.front();
    EXPECT_EQ(reminder.id, 1);
    EXPECT_EQ(reminder.title, GameManagerScript::gameTitle);
    EXPECT_EQ(reminder.text, "Your Upgrade is Complete!");
    EXPECT_EQ(reminder.delaySeconds, 120 + 3600);
    EXPECT_EQ(w.fake.notifications->Pending().size(), 1u);
    // While it runs the button offers to finish it, priced on the curve.
    EXPECT_EQ(TextOf(w.talents->finishCaptionText), "FINISH UPGRADE");
    EXPECT_EQ(TextOf(w.talents->orbPriceText), "6");
    EXPECT_EQ(TextOf(w.talents->remainingTimeText), "Remaining 59:59");
}

TEST(TalentUpgrade, TheVideoOfferPaysLessAtOnceAndPlaysTheVideoAfterTheUpload) {
    UpgradeWorld w(true);
    w.AskToUpgrade();
    ASSERT_TRUE(Shown(w.confirm->videoOfferGroup));
    EXPECT_EQ(TextOf(w.confirm->priceText), "2500");
    EXPECT_EQ(TextOf(w.confirm->discountedPriceText), "2250");
    EXPECT_EQ(TextOf(w.confirm->discountPercentText), "10% OFF");

    w.Tap(*ButtonAt(*w.confirm, "Panel/Buttons/VideoOffer/VideoButton"));
    EXPECT_EQ(w.profile().coins, 30000 - 2250);
    w.Frames(2);
    EXPECT_TRUE(w.fake.adMediation->shown.empty());
    w.UploadSucceeds();
    w.Frames(1);
    EXPECT_FALSE(w.confirm->isOpen);
    EXPECT_EQ(w.fake.adMediation->shown.size(), 1u);
    // The video grants nothing more when it ends.
    w.Frames(3);
    EXPECT_EQ(w.profile().coins, 30000 - 2250);
}

TEST(TalentUpgrade, InfiniteHeartsPayTheDiscountedPriceWithoutAVideo) {
    UpgradeWorld w(true);
    w.profile().infiniteHearts = true;
    w.Frames(1);
    EXPECT_EQ(TextOf(w.talents->priceText), "2250");
    w.AskToUpgrade();
    EXPECT_FALSE(Shown(w.confirm->videoOfferGroup));
    EXPECT_EQ(TextOf(w.confirm->priceText), "2250");
    EXPECT_EQ(TextOf(w.confirm->noVideoPriceText), "2250");
    EXPECT_NE(TextOf(w.confirm->discountNoteText).find("10"), std::string::npos);
    w.Tap(*ButtonAt(*w.confirm, "Panel/Buttons/NoVideo/PayButton"));
    EXPECT_EQ(w.profile().coins, 30000 - 2250);
}

TEST(TalentUpgrade, CoinsShortOfThePriceStartNothing) {
    UpgradeWorld w(false, 2249);
    // The exchange popup is still an empty stand-in in this world: the press opens nothing.
    w.AskToUpgrade();
    EXPECT_FALSE(w.confirm->isOpen);
    EXPECT_EQ(w.talents->PendingCost(), 2500);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);

    // Nor does the question, were it open: both its prices lie above the coins.
    w.Open(*w.confirm, true, TALENT_TYPE_HEARTY_FISHERMAN);
    w.Settle();
    w.confirm->ButtonPressedOk();
    w.confirm->ButtonPressedOkWatchAd();
    EXPECT_FALSE(w.confirm->started);
    EXPECT_EQ(w.profile().coins, 2249);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_NONE);
    w.Tap(*ButtonAt(*w.confirm, "Panel/Buttons/QuitButton"));
    w.Frames(1);
    EXPECT_FALSE(w.confirm->isOpen);
}

TEST(TalentUpgrade, NotificationsFollowTheMinimumHoursAndTheOption) {
    const struct {
        int minHours;
        int option;
        bool scheduled;
    } cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        UpgradeWorld w;
        w.server->messageGameSettings.talentNotificationMinHours = c.minHours;
        w.profile().notificationsOption = c.option;
        w.AskToUpgrade();
        w.Tap(*ButtonAt(*w.confirm, "Panel/Buttons/NoVideo/PayButton"));
        EXPECT_EQ(w.fake.notifications->scheduled.size(), c.scheduled ? 1u : 0u)
            << c.minHours << " " << c.option;
    }
}

// Another talent is picked while one upgrades: the button asks to finish the running one.
TEST(TalentFinish, OneTalentAtATimeOffersToFinishTheRunningUpgradeForOrbs) {
    UpgradeWorld w;
    w.profile().currentTalentUpgrade = TALENT_TYPE_HEARTY_FISHERMAN;
    w.profile().currentTalentUpgradeStartTime = 1000000 - 1;
    w.Tap(*ButtonAt(*w.talents, "Panel/OtherTalents/Talent2"));
    w.Settle();
    EXPECT_EQ(w.talents->SelectedTalent(), TALENT_TYPE_MASTER_ANGLER);
    EXPECT_EQ(TextOf(w.talents->buttonCaptionText), "Upgrade");
    w.AskToUpgrade();
    ASSERT_TRUE(w.finish->isOpen);
    EXPECT_FALSE(w.finish->sameTalent);
    EXPECT_EQ(TextOf(w.finish->questionText),
              "You can only upgrade one talent at a time.\n\nFinish upgrade of Hearty Fisherman "
              "now?");
    // 3598 s left of the hour: the curve's 5, plus one.
    EXPECT_EQ(TextOf(w.finish->priceText), "6");
    EXPECT_TRUE(Shown(w.finish->priceButton));

    // Short of orbs, OK does nothing and the question stays.
    w.profile().SetOrbs(5);
    w.Tap(*ButtonAt(*w.finish, "Panel/OkButton"));
    w.Frames(1);
    EXPECT_TRUE(w.finish->isOpen);
    EXPECT_FALSE(w.finish->confirmed);

    // "Not now" closes without finishing.
    w.Tap(*ButtonAt(*w.finish, "Panel/QuitButton"));
    w.Frames(1);
    EXPECT_FALSE(w.finish->isOpen);
    EXPECT_EQ(w.profile().GetOrbs(), 5);
    EXPECT_EQ(w.profile().currentTalentUpgradeInstantUpgrade, 0);
    EXPECT_EQ(w.profile().currentTalentUpgrade, TALENT_TYPE_HEARTY_FISHERMAN);

    // With the orbs, OK pays them and the upgrade completes at the next check.
    w.profile().SetOrbs(10);
    w.AskToUpgrade();
    w.Tap(*ButtonAt(*w.finish, "Panel/OkButton"));
    // A quit that follows before the close keeps the confirmation.
    w.finish->ButtonPressedQuit();
    w.Frames(2);
    EXPECT_FALSE(w.finish->isOpen);
    EXPECT_EQ(w.profile().GetOrbs(), 4);
    EXPECT_TRUE(w.complete->isOpen);
    EXPECT_EQ(w.profile().talentLevels[TALENT_TYPE_HEARTY_FISHERMAN], 2);
}

TEST(TalentFinish, AnUpgradeThatCompletesWhileTheQuestionIsUpClosesItUnconfirmed) {
    UpgradeWorld w;
    w.profile().currentTalentUpgrade = TALENT_TYPE_HEARTY_FISHERMAN;
    w.profile().currentTalentUpgradeStartTime = 1000000;
    w.profile().SetOrbs(100);
    w.AskToUpgrade();
    ASSERT_TRUE(w.finish->isOpen);
    EXPECT_TRUE(w.finish->sameTalent);
    EXPECT_EQ(TextOf(w.finish->questionText), "Finish the upgrade of Hearty Fisherman?");
    w.session().serverTimeNow += 3600;
    w.Frames(3);
    EXPECT_FALSE(w.finish->isOpen);
    EXPECT_FALSE(w.finish->confirmed);
    EXPECT_EQ(w.profile().GetOrbs(), 100);
    EXPECT_TRUE(w.complete->isOpen);
}

}  // namespace
