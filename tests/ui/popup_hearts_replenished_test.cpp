/*
 * Tests the popup that adds casts after a video or a purchase with orbs. The casts are added and
 * an upload is asked for as soon as it opens; OK only lets it close. It then stays until the
 * upload has succeeded, and a failed one is asked for again. The tests end uploads by hand through
 * EndUpload, with 1 for success and -1 for failure, and run a frame so that the popup can see the
 * result.
 */
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "server/stats_upload_context.h"
#include "tests/ui/casts_popup_world.h"

namespace {

using ui_test::ButtonAt;
using ui_test::CastsPopupWorld;
using ui_test::Shown;

void OpenHearts(CastsPopupWorld& w, int reason) {
    w.manager->StartPopup(w.manager->heartsReplenishedPopup, false, reason);
    ASSERT_TRUE(w.hearts->isOpen);
    w.Frames(12);
}

TEST(HeartsReplenishedPopup, AddsAVideosCastsUpToTheMaximum) {
    struct Case {
        std::int64_t before;
        std::int32_t perAd;
        std::int64_t after;
    };
    // The maximum is 6, so 3 + 5 is cut to 6 and a full player gains nothing. A negative reward
    // leaves the 2 casts as they were.
    const Case cases[] = {{0, 5, 5}, {3, 5, 6}, {6, 5, 6}, {2, -3, 2}};
    for (const Case& c : cases) {
        CastsPopupWorld w;
        w.Profile().SetCastsRemaining(c.before);
        w.Session().adCastsReward = c.perAd;
        OpenHearts(w, PopupHeartsReplenishedScript::kFromVideo);
        // Read without pressing OK, so the casts must come with the opening.
        EXPECT_EQ(w.Profile().GetCastsRemaining(), c.after) << c.before << " + " << c.perAd;
        EXPECT_TRUE(w.Session().statsUploadPending);
    }
}

TEST(HeartsReplenishedPopup, WaitsForTheUploadAfterOkAndShowsItIsSaving) {
    CastsPopupWorld w;
    OpenHearts(w, PopupHeartsReplenishedScript::kFromVideo);
    EXPECT_FALSE(Shown(w.hearts->savingIndicator));

    w.Tap(*ButtonAt(*w.hearts, "Panel/OkButton"));
    EXPECT_TRUE(w.hearts->okPressed);
    EXPECT_FALSE(Shown(w.hearts->okButtonObject));
    w.Frames(3);
    EXPECT_TRUE(w.hearts->isOpen);
    EXPECT_TRUE(Shown(w.hearts->savingIndicator));

    CastsPopupWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_FALSE(w.hearts->isOpen);
}

TEST(HeartsReplenishedPopup, AFailedUploadIsAskedForAgainUntilOneGoesThrough) {
    CastsPopupWorld w;
    OpenHearts(w, PopupHeartsReplenishedScript::kFromOrbs);
    w.hearts->ButtonPressedOk();

    CastsPopupWorld::EndUpload(-1);
    w.Frames(1);
    EXPECT_TRUE(w.hearts->isOpen);
    EXPECT_TRUE(w.Session().statsUploadPending);
    // Back to 0, so the old failure is not taken for the answer to the new request.
    EXPECT_EQ(w.Session().statsUploadResult, 0);

    // A second failure shows that the retry is not limited to one.
    CastsPopupWorld::EndUpload(-1);
    w.Frames(1);
    EXPECT_TRUE(w.hearts->isOpen);
    EXPECT_TRUE(w.Session().statsUploadPending);

    CastsPopupWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_FALSE(w.hearts->isOpen);
}

TEST(HeartsReplenishedPopup, AnUploadDoneBeforeOkClosesOnTheFrameAfterIt) {
    CastsPopupWorld w;
    OpenHearts(w, PopupHeartsReplenishedScript::kFromVideo);
    // The result has to be kept until OK comes, or the popup would wait for an upload that is
    // already over.
    CastsPopupWorld::EndUpload(1);
    w.Frames(3);
    EXPECT_TRUE(w.hearts->isOpen);  // the player still reads it
    w.hearts->ButtonPressedOk();
    w.Frames(1);
    EXPECT_FALSE(w.hearts->isOpen);
}

TEST(HeartsReplenishedPopup, OnlyAVideoOpeningCountsAsAWatchedVideoAndTheUploadTakesIt) {
    CastsPopupWorld w;
    w.manager->StartPopup(w.manager->heartsReplenishedPopup, false,
                          PopupHeartsReplenishedScript::kFromVideo);
    EXPECT_EQ(GameManagerScript::heartsAdWatched, 1);
    EXPECT_FALSE(w.hearts->cheerText->text().empty());
    // The upload it asked for sends the video and sets the count back, so it counts once.
    EXPECT_EQ(TakeStatsUploadContext(FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS)
                  .heartsAdWatched,
              1);
    EXPECT_EQ(GameManagerScript::heartsAdWatched, 0);
    w.hearts->PopupCleanup();

    OpenHearts(w, PopupHeartsReplenishedScript::kFromVideo);
    w.hearts->PopupCleanup();
    w.manager->StartPopup(w.manager->heartsReplenishedPopup, false,
                          PopupHeartsReplenishedScript::kFromOrbs);
    // Casts bought with orbs must not be reported as a video, even right after a video opening.
    EXPECT_EQ(GameManagerScript::heartsAdWatched, 0);
    w.hearts->PopupCleanup();

    // An unknown reason shows no amount but still adds the casts.
    w.Profile().SetCastsRemaining(0);
    // Starting from 0 makes the five added casts visible below the maximum.
    OpenHearts(w, 7);
    EXPECT_TRUE(w.hearts->amountText->text().empty());
    EXPECT_EQ(w.Profile().GetCastsRemaining(), 5);
}

}  // namespace
