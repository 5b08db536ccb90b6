/*
 * Checks the popup offered when casts run out, which sells a refill for orbs or grants casts for a
 * watched video. The price and video arithmetic is tested directly, and the rest goes through a
 * simulated world with fake ad services. Opening the popup shows prices taken from the missing
 * casts, and a press then either pays at once or starts a video. An orb refill or a finished video
 * leads on to a second popup, which shows the amount and, for a video, adds the casts. Closing by
 * hand or through the timer does not open that one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "profile/hearts_ad_ration.h"
#include "profile/talent_definition.h"
#include "tests/ui/casts_popup_world.h"
#include "ui/popup_out_of_casts_script.h"

namespace {

using ui_test::ButtonAt;
using ui_test::CastsPopupWorld;
using ui_test::PopupWorld;
using ui_test::Shown;
using ui_test::TraceLog;

TEST(OutOfCastsPrices, FollowTheSettingsAndStayWithinBounds) {
    struct Case {
        std::int32_t orbsPerFifteen;
        std::int64_t missing;
        std::int32_t price;
    };
    // The price is orbsPerFifteen * missing / 15, held between 1 and the largest 32-bit value. For
    // 30 and 6 that is 180 / 15 = 12, and -45 and 6 would give -18, which becomes 1. In the last
    // row the product does not fit in 32 bits, so it must be computed wider and capped afterwards.
    const Case cases[] = {
        {15, 6, 6},
        {10, 1, 1},  // 0.67 truncates to 0: a refill is never free
        {30, 6, 12},
        {-45, 6, 1},  // a negative setting must not pay the player
        {std::numeric_limits<std::int32_t>::max(), 100, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupOutOfCastsScript::OrbPrice(c.orbsPerFifteen, c.missing), c.price)
            << c.orbsPerFifteen << " per 15, " << c.missing << " missing";
    }
    // A video gives the smaller of its own casts and the missing ones, and a negative setting
    // gives 0 rather than taking casts away.
    EXPECT_EQ(PopupOutOfCastsScript::CastsFromAd(5, 2), 2);
    EXPECT_EQ(PopupOutOfCastsScript::CastsFromAd(3, 6), 3);
    EXPECT_EQ(PopupOutOfCastsScript::CastsFromAd(-4, 6), 0);
}

TEST(OutOfCastsPopup, ShowsTheRefillPricesAndTheWaitForTheNextCast) {
    CastsPopupWorld w;
    ASSERT_EQ(w.Profile().GetMaxCasts(), 6);
    // With 100 s of the 600 s wait gone, 500 s remain, which reads 8:20.
    w.Session().serverTimeNow += 100;
    w.OpenOutOfCasts();
    EXPECT_FALSE(Shown(w.fishingHud));
    EXPECT_EQ(w.outOfCasts->orbPriceText->text(), "6");
    EXPECT_EQ(w.outOfCasts->orbPriceText2->text(), "6");
    EXPECT_EQ(w.outOfCasts->orbCastsText->text(), "+6");
    EXPECT_EQ(w.outOfCasts->adCastsText->text(), "+5");
    EXPECT_EQ(w.outOfCasts->refillCountdownText->text(), "8:20");
    EXPECT_NE(w.outOfCasts->talentHintText->text().find("10%"), std::string::npos);

    // Prices follow the casts each frame: with 4 of 6 left, 2 are missing.
    w.Profile().SetCastsRemaining(4);
    w.Frames(1);
    EXPECT_EQ(w.outOfCasts->orbPriceText->text(), "2");
    // A video is worth 5 casts here, but with 2 missing the label promises just those 2.
    EXPECT_EQ(w.outOfCasts->adCastsText->text(), "+2");

    // A trained stamina talent worth 20 % shortens the 600 s wait to 480 s.
    ASSERT_TRUE(
        w.Profile().SetTalentLevel(w.manager->talentTable, TALENT_TYPE_STAMINA_EFFICIENCY, 4));
    ASSERT_EQ(w.Profile().GetTalentEffect(w.manager->talentTable, TALENT_TYPE_STAMINA_EFFICIENCY),
              20);
    // Setting the clock back to the start of the wait makes the countdown show the whole shortened
    // wait, 480 s or 8:00.
    w.Session().serverTimeNow = w.Profile().heartsLostStartTime;
    w.Frames(1);
    EXPECT_EQ(w.outOfCasts->refillCountdownText->text(), "8:00");
    // An overdue refill shows no time left rather than a count below 0.
    w.Session().serverTimeNow += 5000;
    w.Frames(1);
    EXPECT_EQ(w.outOfCasts->refillCountdownText->text(), ":00");
}

TEST(OutOfCastsPopup, OrbsRefillEveryCastOnceThenTheReplenishedPopupShowsThem) {
    TraceLog trace;
    CastsPopupWorld w;
    w.Profile().SetOrbs(10);
    w.OpenOutOfCasts();

    // Six missing casts cost 6 of the 10 orbs. Payment and refill both happen within the press,
    // before the popup closes on the next frame.
    w.Tap(*ButtonAt(*w.outOfCasts, "Panel/UseOrbsButton"));
    EXPECT_EQ(w.Profile().GetOrbs(), 4);
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 6);
    EXPECT_TRUE(w.Session().statsUploadPending);
    // Neither a second press nor the video button charges again or starts anything.
    w.outOfCasts->useOrbsButtonPressed();
    w.outOfCasts->watchAdButtonPressed();
    EXPECT_EQ(w.Profile().GetOrbs(), 4);
    EXPECT_TRUE(w.fake.adMediation->shown.empty());
    EXPECT_TRUE(w.fake.adNetwork->shown.empty());

    w.Frames(1);
    EXPECT_FALSE(w.outOfCasts->isOpen);
    EXPECT_TRUE(Shown(w.fishingHud));
    ASSERT_TRUE(w.hearts->isOpen);
    // The launch parameter tells the next popup that the casts were bought. They are already in
    // the profile, so the count must still be 6 after it opens.
    EXPECT_EQ(w.hearts->launchRecord.param, PopupHeartsReplenishedScript::kFromOrbs);
    // Comparing the last character leaves the text before the number free to change, and suits
    // amounts of one digit.
    EXPECT_EQ(w.hearts->amountText->text().substr(w.hearts->amountText->text().size() - 1), "6");
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 6);  // the video's casts on top stop at the maximum
}

TEST(OutOfCastsPopup, APressBeforeTheFirstFramePaysThisOpeningsPrice) {
    CastsPopupWorld w;
    w.Profile().SetOrbs(20);
    w.Profile().SetCastsRemaining(5);
    w.OpenOutOfCasts();
    // The first opening leaves a price of 1 behind, for one missing cast. The popup object is used
    // again below, so this old price is what a careless second opening would charge.
    ASSERT_EQ(w.outOfCasts->orbPrice, 1);
    w.outOfCasts->quitButtonPressed();
    w.Frames(1);
    ASSERT_FALSE(w.outOfCasts->isOpen);

    w.Profile().SetCastsRemaining(0);
    // Opened without running a frame, so the per-frame price update has had no chance to run. The
    // press must charge 6 for the six missing casts, 20 - 6 = 14; the old price would leave 19.
    w.manager->StartPopup(w.manager->outOfCastsPopup, true, -1);
    w.outOfCasts->useOrbsButtonPressed();
    EXPECT_EQ(w.Profile().GetOrbs(), 14);
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 6);
}

TEST(OutOfCastsPopup, TooFewOrbsRefillNothingAndTheCloseButtonStillCloses) {
    TraceLog trace;
    CastsPopupWorld w;
    // One orb short of the price of 6. The refusal must leave no trace: orbs, casts and the upload
    // flag stay as they were, and the popup stays open.
    w.Profile().SetOrbs(5);
    w.OpenOutOfCasts();

    w.Tap(*ButtonAt(*w.outOfCasts, "Panel/UseOrbsButton"));
    w.Frames(2);
    EXPECT_TRUE(w.outOfCasts->isOpen);
    EXPECT_EQ(w.Profile().GetOrbs(), 5);
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 0);
    EXPECT_FALSE(w.Session().statsUploadPending);

    // Clearing the trace first ties the sound found below to the close button and not to the
    // refused purchase.
    trace.Clear();
    w.Tap(*ButtonAt(*w.outOfCasts, "Panel/QuitButton"));
    w.Frames(1);
    EXPECT_FALSE(w.outOfCasts->isOpen);
    EXPECT_FALSE(w.hearts->isOpen);
    EXPECT_TRUE(Shown(w.fishingHud));
    EXPECT_TRUE(trace.Has("sound clip=21"));
}

TEST(OutOfCastsPopup, ClosesByItselfWhenTheTimerRefillsTheCasts) {
    CastsPopupWorld w;
    w.OpenOutOfCasts();
    // Casts that come back by themselves leave nothing to sell, so the popup closes, and the
    // replenished popup stays shut because nothing was bought or watched.
    w.Profile().SetCastsRemaining(6);
    w.Frames(1);
    EXPECT_FALSE(w.outOfCasts->isOpen);
    EXPECT_FALSE(w.hearts->isOpen);
    EXPECT_TRUE(Shown(w.fishingHud));
}

TEST(OutOfCastsPopup, AWatchedVideoClosesItAndTheReplenishedPopupAddsItsCasts) {
    CastsPopupWorld w;
    // The video now runs until the test finishes it, which opens a gap for checking what happens
    // while it plays.
    w.fake.adMediation->autoFinish = false;
    w.Profile().SetCastsRemaining(1);
    w.OpenOutOfCasts();
    ASSERT_TRUE(Shown(w.outOfCasts->watchAdArea));
    EXPECT_FALSE(Shown(w.outOfCasts->noAdArea));

    w.Tap(*ButtonAt(*w.outOfCasts, "Panel/WatchAdArea/WatchAdButton"));
    ASSERT_EQ(w.fake.adMediation->shown.size(), 1u);
    EXPECT_TRUE(w.outOfCasts->adStarted);
    // The popup closes as soon as the video has started, so the reward cannot depend on it being
    // open when the video ends.
    w.Frames(1);
    EXPECT_FALSE(w.outOfCasts->isOpen);
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 1);  // nothing granted before the video ends

    ASSERT_TRUE(w.fake.adMediation->Finish(engine::AdResult::Watched));
    // The end of the video merely sets a pending flag. The casts arrive when the manager's check
    // opens the replenished popup, which adds 5 to the 1 left and reaches 6.
    EXPECT_TRUE(w.manager->pendingHeartsRefilledPopup);
    ASSERT_TRUE(w.manager->CheckHeartsRefilledPopup());
    ASSERT_TRUE(w.hearts->isOpen);
    EXPECT_EQ(w.hearts->amountText->text().substr(w.hearts->amountText->text().size() - 1), "5");
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 6);
    EXPECT_EQ(GameManagerScript::heartsAdWatched, 1);
}

TEST(OutOfCastsPopup, TheVideoThatUsesUpTheBlockIsSavedWithItsTime) {
    CastsPopupWorld w;
    w.Profile().SetLevel(6);
    // This video is the last of its block, so watching it must bring the count to 0 and record the
    // time.
    w.Profile().adsLeftInBlock = 1;
    w.OpenOutOfCasts();
    w.outOfCasts->watchAdButtonPressed();
    w.fake.platform.Tick(PopupWorld::kFrame);  // the phone ends the video on a later tick
    EXPECT_TRUE(w.manager->pendingHeartsRefilledPopup);
    EXPECT_EQ(w.Profile().adsLeftInBlock, 0);
    // Read from the saved profile, not from memory, so the time must have been written by the end
    // of the video, before any further world frame.
    EXPECT_EQ(ui_test::SavedProfile(w.settings).adsExhaustedTime, w.Session().serverTimeNow);
}

TEST(OutOfCastsPopup, ASkippedVideoGrantsNothing) {
    CastsPopupWorld w;
    w.fake.adMediation->autoFinish = false;
    w.OpenOutOfCasts();
    w.outOfCasts->watchAdButtonPressed();
    // A skipped video also ends, so the result has to be looked at: neither the pending flag nor
    // the casts may change.
    ASSERT_TRUE(w.fake.adMediation->Finish(engine::AdResult::Skipped));
    EXPECT_FALSE(w.manager->pendingHeartsRefilledPopup);
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 0);
}

TEST(OutOfCastsPopup, WithoutAVideoToOfferTheNoteReplacesTheButtonAndAPressChangesNothing) {
    CastsPopupWorld w;
    // Both ad services must be empty, as either one could supply a video.
    w.fake.adMediation->available = false;
    w.fake.adNetwork->available = false;
    w.OpenOutOfCasts();
    EXPECT_FALSE(Shown(w.outOfCasts->watchAdArea));
    EXPECT_TRUE(Shown(w.outOfCasts->noAdArea));
    // The handler is called directly because the button is hidden. Without a video it must not
    // mark one as started, and the popup must stay open.
    w.outOfCasts->watchAdButtonPressed();
    w.Frames(1);
    EXPECT_TRUE(w.outOfCasts->isOpen);
    EXPECT_FALSE(w.outOfCasts->adStarted);
}

TEST(OutOfCastsPopup, AUsedUpBlockOfVideosHidesTheButton) {
    CastsPopupWorld w;
    // The fake services still have videos here. The used-up count alone must hide the button and
    // show the note.
    w.Profile().adsLeftInBlock = 0;
    w.Session().minutesBetweenAds = 0;
    w.OpenOutOfCasts();
    EXPECT_FALSE(Shown(w.outOfCasts->watchAdArea));
    EXPECT_TRUE(Shown(w.outOfCasts->noAdArea));
}

}  // namespace
