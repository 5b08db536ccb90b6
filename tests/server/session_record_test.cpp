/*
 * Checks how SessionRecord queues player stats uploads. A request hands back a receipt, the due
 * check is fed elapsed seconds, the waiting upload is taken up under a ticket, and its finish
 * settles the receipts it covers or starts a retry wait. Results read 0 while open, 1 when carried
 * and -1 after a failure. The record does no sending itself, so the tests play the sender and call
 * the steps in that order.
 */
#include "core/session_record.h"

#include <gtest/gtest.h>

namespace {

using enum FishingMessageId;

TEST(SessionRecord, ConstructionDefaults) {
    const SessionRecord s;
    // A ticket of -1 stands for no request made, so a fresh record must not hold a number that
    // could match a real one.
    for (const auto ticket :
         {s.serverStatusTicket, s.gameSettingsTicket, s.loginTicket, s.contestResultsTicketID,
          s.statsUploadTicket, s.battleInfoTicket, s.finalBattleInfoTicket, s.battleCloserTicket}) {
        EXPECT_EQ(ticket, -1);
    }
    EXPECT_EQ(s.GetContestStartHour(), 5);
    EXPECT_EQ(s.GetBattleEntryOrbs(), 3);
    EXPECT_EQ(s.orbsPerExchange, 5);
    EXPECT_EQ(s.gemsPerLevelMax, 1);
    EXPECT_EQ(s.skeeterSwatSetting, 7);
    EXPECT_EQ(s.bobberBonusSettingA, 12);
    EXPECT_EQ(s.bobberBonusSettingB, 7);
    EXPECT_EQ(s.epicChancePercent, 10);
    EXPECT_EQ(s.levelUpPopupSetting, 1);
    EXPECT_EQ(s.gearPriceLevel1, 5);
    EXPECT_EQ(s.gearPriceLevel5, 150);
    EXPECT_EQ(s.currentBonusRound, SessionRecord::BONUS_ROUND_TYPE::TYPE_NONE);
    EXPECT_EQ(s.connectionState, SessionRecord::CONNECTION_STATE::STATE_NOT_CONNECTED);
    EXPECT_FALSE(s.statsUploadPending);
    EXPECT_EQ(s.cameraRestRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Takes the next upload up as ticket `ticket` and answers which kind it went out as.
FishingMessageId TakeUp(SessionRecord& s, std::int32_t ticket) {
    // The due check comes first because it also advances the retry clock, here by 0.2 s. The kind
    // is read before the ticket is recorded, while the upload is still the next one to go.
    EXPECT_TRUE(s.StatsUploadDue(0.2f));
    const FishingMessageId kind = s.StatsUploadMessageId();
    s.StatsUploadTaken(ticket);
    return kind;
}

TEST(SessionRecord, RequestsWhileAnUploadRunsFollowItOneKindEachInPriorityOrder) {
    SessionRecord s;
    const auto first = s.RequestStatsUpload(false, false, false, false);
    EXPECT_EQ(TakeUp(s, 1), FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    // These four requests arrive while ticket 1 is out, so that upload cannot cover them. They
    // leave by priority and not by age: the bracket upload goes before the gift asked for earlier.
    const auto gift = s.RequestGiftUpload();
    const auto plain = s.RequestStatsUpload(false, false, false, false);
    const auto bracket = s.RequestBracketUpload();
    const auto bracketAgain = s.RequestBracketUpload();
    EXPECT_FALSE(s.StatsUploadDue(0.2f)) << "one upload at a time";

    s.StatsUploadFinished(true);
    EXPECT_EQ(s.StatsUploadResultOf(first), 1);
    EXPECT_EQ(s.StatsUploadResultOf(plain), 0) << "asked for after the first was taken up";
    EXPECT_EQ(s.statsUploadResult, 0) << "newer requests still wait";
    EXPECT_TRUE(s.statsUploadPending);

    // One bracket upload settles three receipts, the plain one and both bracket ones, and leaves
    // the gift open for ticket 3.
    EXPECT_EQ(TakeUp(s, 2), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET);
    s.StatsUploadFinished(true);
    EXPECT_EQ(s.StatsUploadResultOf(plain), 1) << "any upload carries the newest values";
    EXPECT_EQ(s.StatsUploadResultOf(bracket), 1);
    EXPECT_EQ(s.StatsUploadResultOf(bracketAgain), 1) << "one upload per kind";
    EXPECT_EQ(s.StatsUploadResultOf(gift), 0) << "only a gift upload carries the gift";
    EXPECT_EQ(s.statsUploadResult, 0) << "the gift is still owed";

    EXPECT_EQ(TakeUp(s, 3), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT);
    EXPECT_EQ(s.statsUploadResult, 0);
    s.StatsUploadFinished(true);
    EXPECT_EQ(s.StatsUploadResultOf(gift), 1);
    EXPECT_FALSE(s.StatsUploadDue(0.2f));
    EXPECT_FALSE(s.statsUploadPending);
    EXPECT_EQ(s.statsUploadResult, 1);
}

TEST(SessionRecord, AFailedUploadTriesAgainByItselfAfterAGrowingWait) {
    SessionRecord s;
    const auto receipt = s.RequestMissFishUpload();
    // Seconds before each retry, failure after failure: doubling up to the cap.
    const float expectedWaits[] = {2, 4, 8, 16, 32, 60, 60, 60};
    std::int32_t ticket = 0;
    for (const float expected : expectedWaits) {
        // The wait loop below ended on a due answer and TakeUp asks once more, so an upload that
        // has come due must stay due until it is taken.
        EXPECT_EQ(TakeUp(s, ++ticket), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH);
        s.StatsUploadFinished(false);
        EXPECT_EQ(s.StatsUploadResultOf(receipt), -1);
        EXPECT_EQ(s.statsUploadResult, -1);
        EXPECT_TRUE(s.statsUploadPending) << "a failed upload is not forgotten";
        // Starts at one step because the loop's first check already counts 0.2 s. A 2 s wait that
        // ends on the tenth check gives 2.0, and the tolerance allows one step plus float
        // rounding.
        float waited = 0.2f;
        while (!s.StatsUploadDue(0.2f)) waited += 0.2f;
        EXPECT_NEAR(waited, expected, 0.21f) << ticket;
    }
    // The eight failures used tickets 1 to 8. The last wait has already run out, so this upload
    // can be taken directly.
    s.StatsUploadTaken(9);
    s.StatsUploadFinished(true);
    EXPECT_EQ(s.StatsUploadResultOf(receipt), 1) << "the retry carried it";
    EXPECT_FALSE(s.statsUploadPending);
}

TEST(SessionRecord, ANewRequestEndsTheWaitAfterAFailure) {
    SessionRecord s;
    s.RequestStatsUpload(false, false, false, false);
    TakeUp(s, 1);
    s.StatsUploadFinished(false);
    EXPECT_FALSE(s.StatsUploadDue(0.2f)) << "waiting before the retry";
    const auto next = s.RequestStatsUpload(false, false, false, false);
    EXPECT_EQ(s.statsUploadResult, 0);
    // No time is stepped here: the new request alone makes the upload due, although the 2 s wait
    // has hardly begun.
    EXPECT_EQ(TakeUp(s, 2), FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    s.StatsUploadFinished(true);
    EXPECT_EQ(s.StatsUploadResultOf(next), 1);

    // A request that came while the failing upload was in flight goes at once too.
    s.RequestGiftUpload();
    TakeUp(s, 3);
    const auto during = s.RequestStatsUpload(false, false, false, false);
    s.StatsUploadFinished(false);
    EXPECT_EQ(s.statsUploadResult, 0) << "the newest request has not gone yet";
    // The failed gift is still owed, so the retry goes out as a gift and carries the plain request
    // along with it.
    EXPECT_EQ(TakeUp(s, 4), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT);
    s.StatsUploadFinished(true);
    EXPECT_EQ(s.StatsUploadResultOf(during), 1);
}

TEST(SessionRecord, WithoutAServerEveryRequestIsToldItFailed) {
    SessionRecord s;
    const auto a = s.RequestContestDataUpload();
    const auto b = s.RequestStatsUpload(false, false, false, false);
    // Unlike a failed upload, an abandoned one is not retried: both receipts read -1 and nothing
    // stays pending.
    s.StatsUploadsAbandoned();
    EXPECT_EQ(s.StatsUploadResultOf(a), -1);
    EXPECT_EQ(s.StatsUploadResultOf(b), -1);
    EXPECT_FALSE(s.statsUploadPending);
    EXPECT_FALSE(s.StatsUploadDue(0.2f));
    EXPECT_EQ(s.statsUploadResult, -1);
}

TEST(SessionRecord, UploadGoesOutAsTheFirstVariantSet) {
    const struct {
        StatsUploadReceipt (SessionRecord::*request)();
        FishingMessageId id;
    } cases[] = {
        {&SessionRecord::RequestContestDataGiftMissFishUpload,
         FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA},
        {&SessionRecord::RequestBracketUpload, FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET},
        {&SessionRecord::RequestGiftUpload, FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT},
        {&SessionRecord::RequestContestDataUpload,
         FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA},
        {&SessionRecord::RequestMissFishUpload,
         FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH},
    };
    for (const auto& c : cases) {
        // A fresh record per case, since requests left waiting in a shared one would compete for
        // the kind.
        SessionRecord s;
        EXPECT_EQ((s.*c.request)().kind, c.id);
        EXPECT_EQ(s.StatsUploadMessageId(), c.id);
    }
    SessionRecord plain;
    plain.RequestStatsUpload(false, false, false, false);
    EXPECT_EQ(plain.StatsUploadMessageId(), FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    SessionRecord giftAndMiss;
    // With two variants set, the gift outranks the missed fish.
    giftAndMiss.RequestStatsUpload(false, false, true, true);
    EXPECT_EQ(giftAndMiss.StatsUploadMessageId(), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT);
}

}  // namespace
