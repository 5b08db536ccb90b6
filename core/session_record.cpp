// Applying the game settings and asking for statistics uploads.
#include "core/session_record.h"

#include <algorithm>

void SessionRecord::ApplyGameSettings(const GameSettingsReply& s, std::int32_t levelIndex) {
    contestPeriodSeconds = s.contestLengthSeconds;
    castRefillSeconds = s.castRefillSeconds;
    adCastsReward = levelIndex < kLevelForLateCastsPerAd ? s.castsPerAd : s.castsPerAdFromLevel11;
    coinsPerExchange = s.coinsPerExchangeUnit;
    talentFinishMinutesPerOrb = s.talentFinishMinutesPerGem;
    orbsPerExchange = s.orbsPerExchangeUnit;
    experiencePerOunce = s.catchRewardFactorA;
    coinsPerOunce = s.catchRewardFactorB;
    orbsPerLevel = s.orbsPerLevel;
    gemsPerLevelMax = s.gemsPerLevelMax;
    serverMessageText = s.serverMessageText;
    adProviderPercent = std::clamp(s.rewardedAdSplitPercent, 0, 100);
    orbsPerAd = s.orbsPerAd;
    orbsAdCooldownSeconds = s.upgradesValue;
    fightReelPercent = s.fightScaleAPercent;
    fightLetGoPercent = s.fightScaleBPercent;
    fightBarPercent = s.fightScaleCPercent;
    orbsPer15Casts = s.orbsPerFifteenCasts;
    battleUnlockLevel = s.battleTutorialLevel;
    battleCostOrbs = s.battleEntryOrbs;
    adsPerBlock = s.adsPerSession;
    // A negative pause would let hearts videos through without any wait at all.
    minutesBetweenAds = std::max(0, s.minutesBetweenAds);
    dailyGiftType = s.dailyGiftType;
    giftWaitSeconds = s.giftWaitSeconds;
    gearPriceLevel1 = s.gearPriceLevel1;
    gearPriceLevel2 = s.gearPriceLevel2;
    gearPriceLevel3 = s.gearPriceLevel3;
    gearPriceLevel4 = s.gearPriceLevel4;
    gearPriceLevel5 = s.gearPriceLevel5;
    skeeterSwatSetting = s.skeeterOrbsPerRound;
    bobberBonusSettingA = s.bobberBassChanceLevel0;
    bobberBonusSettingB = s.bobberBassChanceLevel40;
    epicChancePercent = s.epicChancePercent;
}

void SessionRecord::RequestStatsUpload(bool contestData, bool bracket, bool gift, bool missFish) {
    if (statsUploadPending) return;
    statsUploadPending = true;
    statsUploadResult = 0;
    uploadContestData = contestData;
    uploadBracket = bracket;
    uploadGift = gift;
    uploadMissFish = missFish;
}

FishingMessageId SessionRecord::StatsUploadMessageId() const {
    using enum FishingMessageId;
    if (uploadContestData) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA;
    if (uploadBracket) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET;
    if (uploadGift) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT;
    if (uploadMissFish) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH;
    return FISHING_MESSAGE_ID_SEND_PLAYER_STATS;
}
