// The tournament's two closing pages: the result with its prize and the double-winnings video,
// and the trip summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "server/server_reply_records.h"
#include "tests/ui/popup_test_support.h"
#include "tests/ui/popup_world.h"
#include "ui/popup_tournament_builders.h"

namespace {

using ui_test::ButtonAt;
using ui_test::PopupWorld;
using ui_test::Shown;

// Both pages built and known to the manager, a player fishing with 1,000 coins and 20 orbs in
// bracket 0, with tournaments 40 and 41 still to settle.
struct TournamentPopupWorld : PopupWorld {
    // The manager must know both pages before a test asks it to open one. The balances are round
    // figures so that a prize of 150 is easy to see in them, and with autoFinish off a video ends
    // only when a test calls Finish, which leaves time to look at the page while it runs.
    TournamentPopupWorld() {
        results = BuildContestResultsPopup(*popups);
        trip = BuildFishingTripCompletePopup(*popups);
        manager->contestResultsPopup = results->gameObject().handle();
        manager->fishingTripCompletePopup = trip->gameObject().handle();
        OpenGame();
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        Profile().SetCoins(1000);
        Profile().SetOrbs(20);
        Profile().previousContests = {40, 41};
        fake.adMediation->autoFinish = false;
    }

    // Profile and session are reached through the manager's statics, so these helpers and the
    // popups work on the same records.
    static PlayerProfile& Profile() { return *GameManagerScript::profile; }
    static SessionRecord& Session() { return *GameManagerScript::session; }
    ContestResultsReply& Reply() { return server->messageContestResults; }

    // Place 12 of tournament 40: 150 of `currency`, on to bracket 1.
    void SetResult(int currency, int fishCount = 5, int featuredFish = 9) {
        // Writing straight into the server's reply record lets a test open the page without a
        // request. The weights are in ounces, 16 to the pound: 37 reads as 2 lb 5 oz and 80 as 5
        // lb.
        ContestResultsReply& r = Reply();
        r.playerRank = 12;
        r.prizeCurrency = currency;
        r.prizeAmount = 150;
        r.tournamentNumber = 40;
        r.newBracketID = 1;
        r.newBracketName = "Bluegill Bracket";
        r.playerOunces = 37;
        r.featuredName = "Reel Rita";
        r.featuredOunces = 80;
        r.playerFishCount = fishCount;
        r.featuredFishCount = featuredFish;
    }
    // The extra frames let the opening run on before a test taps a button. The ASSERT ends only
    // this helper, not the calling test.
    void OpenResults() {
        manager->StartPopup(manager->contestResultsPopup, false, 0);
        ASSERT_TRUE(results->isOpen);
        Frames(12);
    }
    // Plays the end of an upload: 1 is success and -1 failure. The popup sees it on its next
    // frame, so a test steps one after this call.
    static void EndUpload(int result) {
        Session().statsUploadPending = false;
        Session().statsUploadResult = result;
    }
    std::string Text(const engine::Handle<engine::Text>& text) { return text->text(); }

    engine::Handle<PopupContestResultsScript> results;
    engine::Handle<PopupFishingTripCompleteScript> trip;
};

TEST(ContestResultsPopup, PlacesReadAsEnglishOrdinals) {
    // The last two digits come before the last one: 11, 12 and 13 take "th", and so do 111 to 113,
    // while 21 and 1001 go by their final 1. Zero takes "th" and a negative place gets no suffix.
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},       {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},
        {11, "11th"},     {12, "12th"},   {13, "13th"},   {20, "20th"},   {21, "21st"},
        {22, "22nd"},     {103, "103rd"}, {111, "111th"}, {112, "112th"}, {113, "113th"},
        {1001, "1001st"}, {0, "0th"},     {-1, "-1"},
    };
    for (const auto& [rank, text] : cases) {
        EXPECT_EQ(PopupContestResultsScript::RankToString(rank), text) << rank;
    }
}

TEST(ContestResultsPopup, ShowsThePlaceThePrizeAndBothAnglersFigures) {
    TournamentPopupWorld w;
    w.SetResult(1);
    w.OpenResults();
    PopupContestResultsScript& p = *w.results;
    EXPECT_EQ(w.Text(p.titleText), "Daily Tournament: 40");
    EXPECT_EQ(w.Text(p.rankText), "12th");
    EXPECT_EQ(w.Text(p.prizeAmountText), "150");
    EXPECT_TRUE(Shown(p.coinPrizeImage));
    EXPECT_FALSE(Shown(p.orbPrizeImage));
    EXPECT_EQ(w.Text(p.playerWeightText), "2 lb 5 oz");
    EXPECT_EQ(w.Text(p.playerCountText), "5");
    EXPECT_EQ(w.Text(p.featuredNameText), "Reel Rita");
    // An even number of pounds drops the ounces, so 80 reads "5 lb" and not "5 lb 0 oz".
    EXPECT_EQ(w.Text(p.featuredWeightText), "5 lb");
    EXPECT_EQ(w.Text(p.featuredFishCountText), "9 Fish");
    EXPECT_TRUE(Shown(p.watchAdButtonObject)) << "a coin prize with a video to offer";
    EXPECT_FALSE(Shown(p.doubledBadge));
}

TEST(ContestResultsPopup, CountsOfNoFishShowTheirPlaceholders) {
    TournamentPopupWorld w;
    // The two counts differ at zero: the player's own turns to dashes, and the featured angler's
    // leaves its line blank without the word "Fish".
    w.SetResult(1, 0, 0);
    w.OpenResults();
    EXPECT_EQ(w.Text(w.results->playerCountText), "---");
    EXPECT_EQ(w.Text(w.results->featuredFishCountText), "");
}

TEST(ContestResultsPopup, CollectPaysThePrizeOnceMovesTheBracketAndWaitsForTheUpload) {
    struct Case {
        const char* what;
        int currency;
        int coinsAfter;
        int orbsAfter;
        bool coinImage;
        bool orbImage;
        bool offersVideo;
    };
    // Currency 1 is coins and 0 is orbs, so the prize of 150 makes 1150 coins or 170 orbs. A
    // currency the page does not know shows no image and pays nothing, yet the tournament must
    // still be settled like the others.
    const Case cases[] = {
        {"coins", 1, 1150, 20, true, false, true},
        {"orbs never offer the video", 0, 1000, 170, false, true, false},
        {"an unknown currency pays nothing", 7, 1000, 20, false, false, false},
    };
    for (const Case& c : cases) {
        TournamentPopupWorld w;
        w.SetResult(c.currency);
        // Any ticket other than -1 will do: it lets the check after the collect see that the
        // ticket was given up.
        w.Session().contestResultsTicketID = 5;
        w.OpenResults();
        PopupContestResultsScript& p = *w.results;
        EXPECT_EQ(Shown(p.coinPrizeImage), c.coinImage) << c.what;
        EXPECT_EQ(Shown(p.orbPrizeImage), c.orbImage) << c.what;
        EXPECT_EQ(Shown(p.watchAdButtonObject), c.offersVideo) << c.what;

        w.Tap(*ButtonAt(p, "Panel/QuitButton"));
        // The page is still open and waiting here, so the handler can run again. Paying twice
        // would give 1300 coins in the first case.
        p.ButtonPressedQuit();  // a second press pays nothing more
        EXPECT_EQ(w.Profile().GetCoins(), c.coinsAfter) << c.what;
        EXPECT_EQ(w.Profile().GetOrbs(), c.orbsAfter) << c.what;
        // Only the tournament named in the result leaves the list; 41 still has its own result to
        // come.
        EXPECT_EQ(w.Profile().previousContests, std::vector<std::int64_t>{41}) << c.what;
        EXPECT_EQ(w.Profile().bracketID, 1) << c.what;
        EXPECT_EQ(w.Profile().bracketName, "Bluegill Bracket") << c.what;
        EXPECT_EQ(w.Session().contestResultsTicketID, -1) << c.what;
        EXPECT_TRUE(w.Session().uploadBracket) << c.what;

        // The prize is already in the profile, and the page stays until the server has it as well.
        // A failure raises the pending flag again, so the wait goes on until an upload succeeds.
        w.Frames(2);
        EXPECT_TRUE(p.isOpen) << c.what;
        EXPECT_TRUE(Shown(p.waitingIndicator)) << c.what;
        TournamentPopupWorld::EndUpload(-1);
        w.Frames(1);
        EXPECT_TRUE(p.isOpen) << "a failed upload is asked for again: " << c.what;
        EXPECT_TRUE(w.Session().statsUploadPending) << c.what;
        TournamentPopupWorld::EndUpload(1);
        w.Frames(1);
        EXPECT_FALSE(p.isOpen) << c.what;
    }
}

TEST(ContestResultsPopup, AWatchedVideoDoublesACoinPrizeAndAFailedOneOffersItAgain) {
    TournamentPopupWorld w;
    w.SetResult(1);
    w.OpenResults();
    PopupContestResultsScript& p = *w.results;

    // The button hides as soon as the video starts, so a second one cannot be asked for meanwhile.
    w.Tap(*ButtonAt(p, "Panel/WatchAdButton"));
    EXPECT_FALSE(Shown(p.watchAdButtonObject));
    // Finish is asserted because its result shows there was a video running to end. A skipped one
    // leaves the prize at 150.
    ASSERT_TRUE(w.fake.adMediation->Finish(engine::AdResult::Skipped));
    w.Frames(1);
    EXPECT_TRUE(Shown(p.watchAdButtonObject)) << "the offer is back";
    EXPECT_EQ(w.Text(p.prizeAmountText), "150");

    w.Tap(*ButtonAt(p, "Panel/WatchAdButton"));
    ASSERT_TRUE(w.fake.adMediation->Finish(engine::AdResult::Watched));
    w.Frames(1);
    // The doubling happens on the page, before anything is paid: 150 becomes 300, and the collect
    // then adds that to the 1000 coins held.
    EXPECT_EQ(w.Text(p.prizeAmountText), "300");
    EXPECT_TRUE(Shown(p.doubledBadge));
    EXPECT_FALSE(Shown(p.watchAdButtonObject));
    w.Tap(*ButtonAt(p, "Panel/QuitButton"));
    EXPECT_EQ(w.Profile().GetCoins(), 1300);
}

TEST(ContestResultsPopup, CollectWithAnEmptyListStillSettlesTheRest) {
    TournamentPopupWorld w;
    w.SetResult(1);
    // With no tournament left to remove, the collect must pass over that step and still pay 150
    // coins and move the bracket.
    w.Profile().previousContests.clear();
    w.OpenResults();
    w.results->ButtonPressedQuit();
    EXPECT_TRUE(w.Profile().previousContests.empty());
    EXPECT_EQ(w.Profile().GetCoins(), 1150);
    EXPECT_EQ(w.Profile().bracketID, 1);
}

TEST(ContestResultsPopup, TheChainOpensItForAResultAndDropsATournamentWithoutOne) {
    struct Case {
        const char* what;
        std::string reply;
        bool opens;
        std::vector<std::int64_t> previousAfter;
    };
    // Opening the page does not settle anything, so a real result leaves 40 in the list until the
    // player collects. The server's "no result" holds no tournament number, so the 40 that is
    // dropped has to be known from the player's side. After a failed request the list stays whole
    // and the result can be asked for again.
    const Case cases[] = {
        {"a result", "0\t2\t3\t1\t500\t40\t1\tBluegill\t37\tRita\t80\t5\t9", true, {40, 41}},
        {"the server's no result", "0\t-1\t-1\t-1\t-1\t-1\t-1\t \t-1\t \t-1\t-1\t-1", false, {41}},
        {"a failed request keeps the tournament", "", false, {40, 41}},
    };
    for (const Case& c : cases) {
        TournamentPopupWorld w;
        // The start-up's status request, never answered here, gives up the line.
        w.server->StopAllSequences();
        w.server->SetSessionKey("0123456789abcdef");
        // The responder refers to the table's row without copying it, which holds because the
        // table outlives the world built inside the loop.
        w.http.SetResponder([&c](const std::string&, const std::vector<engine::FormField>&) {
            return engine::FakeHttpReply::Ok(c.reply);
        });
        // The ticket ties the session to this one request, and the check further down finds the
        // answer through it.
        w.Session().contestResultsTicketID =
            w.server->ServerQueueRequest(FishingMessageId::FISHING_MESSAGE_ID_GET_CONTEST_RESULTS,
                                         TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0);
        w.Frames(600);  // past a failed attempt's retry delay
        EXPECT_EQ(w.manager->CheckContestResultsPopup(), c.opens) << c.what;
        EXPECT_EQ(w.results->isOpen, c.opens) << c.what;
        EXPECT_EQ(w.Profile().previousContests, c.previousAfter) << c.what;
    }
}

TEST(FishingTripCompletePopup, ShowsTheFinishedTripStartsANewOneAndWaitsForTheUpload) {
    TournamentPopupWorld w;
    // The trip belongs to tournament 40 while the live one is 41. That difference is what makes
    // the check find the trip complete.
    w.Profile().currentContestID = 40;
    w.Profile().todaysBassCount = 4;
    w.Profile().todaysOunces = 90;
    w.Profile().catchemRewardsLevel = 3;
    GameManagerScript::liveContestID = 41;
    ASSERT_TRUE(w.manager->PopupCheckFishingTripComplete());
    PopupFishingTripCompleteScript& p = *w.trip;
    ASSERT_TRUE(p.isOpen);
    // The page takes its texts before the profile is cleared for the new trip. In the other order
    // it would show tournament 41 with no fish. The weight is 90 ounces, 5 lb 10 oz.
    EXPECT_EQ(w.Text(p.tournamentText), "Tournament: 40") << "the finished one, not the new one";
    EXPECT_EQ(w.Text(p.countText), "4");
    EXPECT_EQ(w.Text(p.weightText), "5 lb 10 oz");
    EXPECT_EQ(w.Text(p.messageText), "Tournament Results are on the Way!");
    EXPECT_EQ(w.Profile().currentContestID, 41);
    EXPECT_EQ(w.Profile().todaysBassCount, 0);
    EXPECT_EQ(w.Profile().todaysOunces, 0);
    EXPECT_EQ(w.Profile().catchemRewardsLevel, 0);
    // The upload is already wanted when the page opens, not first when it closes, because the
    // reset has changed the profile.
    EXPECT_TRUE(w.Session().statsUploadPending);

    w.Frames(12);
    w.Tap(*ButtonAt(p, "Panel/NextButton"));
    // Next only marks the page as closing. It stays open, with the button replaced by the waiting
    // sign, until the upload ends well.
    EXPECT_TRUE(p.closing);
    w.Frames(1);
    EXPECT_FALSE(Shown(p.nextButtonObject));
    EXPECT_TRUE(Shown(p.waitingIndicator));
    TournamentPopupWorld::EndUpload(-1);
    w.Frames(1);
    EXPECT_TRUE(p.isOpen);
    EXPECT_TRUE(w.Session().statsUploadPending) << "asked for again";
    TournamentPopupWorld::EndUpload(1);
    w.Frames(1);
    EXPECT_FALSE(p.isOpen);
}

}  // namespace
