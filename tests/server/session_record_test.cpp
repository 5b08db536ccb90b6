#include "core/session_record.h"

#include <gtest/gtest.h>

namespace {

using enum FishingMessageId;

TEST(SessionRecord, ConstructionDefaults) {
    const SessionRecord s;
    for (const auto ticket :
         {s.serverStatusTicket, s.gameSettingsTicket, s.loginTicket, s.contestResultsTicketID,
          s.statsUploadTicket, s.battleInfoTicket, s.battleTicket, s.battleCloserTicket}) {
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

TEST(SessionRecord, UploadRequestWhilePendingIsDroppedWithItsFlags) {
    SessionRecord s;
    s.statsUploadResult = -1;
    s.RequestBracketUpload();
    EXPECT_TRUE(s.statsUploadPending);
    EXPECT_EQ(s.statsUploadResult, 0);
    s.RequestContestDataGiftMissFishUpload();
    EXPECT_TRUE(s.uploadBracket);
    EXPECT_FALSE(s.uploadContestData);
    EXPECT_FALSE(s.uploadGift);
    EXPECT_EQ(s.StatsUploadMessageId(), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET);
}

TEST(SessionRecord, UploadGoesOutAsTheFirstVariantSet) {
    const struct {
        void (SessionRecord::*request)();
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
        SessionRecord s;
        (s.*c.request)();
        EXPECT_EQ(s.StatsUploadMessageId(), c.id);
    }
    SessionRecord plain;
    plain.RequestStatsUpload(false, false, false, false);
    EXPECT_EQ(plain.StatsUploadMessageId(), FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    SessionRecord giftAndMiss;
    giftAndMiss.RequestStatsUpload(false, false, true, true);
    EXPECT_EQ(giftAndMiss.StatsUploadMessageId(), FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT);
}

}  // namespace
