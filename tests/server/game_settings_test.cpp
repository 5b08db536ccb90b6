/*
 * Follows the game settings from reply fields to the places that use them. FillGameSettingsReply
 * turns the text fields into a GameSettingsReply; ApplyGearPriceSettings then writes gear prices
 * from that record, and SessionRecord::ApplyGameSettings copies its values into the session.
 * Numbered replies give each numeric position its own value, so two swapped fields can't go
 * unnoticed. The later tests cover wrong counts, overflow, prices at or below zero and the choices
 * made by level.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/session_record.h"
#include "server/game_settings_fill.h"
#include "server/gear_price_settings.h"
#include "server/protocol/reply_layouts.h"

namespace {

namespace gs = protocol::game_settings;
using Fields = std::vector<std::string>;

// A well-formed reply in which every numeric position p carries 1000 + p.
Fields NumberedReply(std::int32_t statusCode = 0) {
    Fields fields;
    for (int p = 0; p < gs::kFieldCount; ++p) fields.push_back(std::to_string(1000 + p));
    // The status and the two message texts replace their numbers. The text is a single space,
    // which must survive as it is and not be trimmed to nothing.
    fields[gs::kStatusCode] = std::to_string(statusCode);
    fields[gs::kServerMessageTitle] = "Title";
    fields[gs::kServerMessageText] = " ";
    return fields;
}

// The table pairs each position with the member it should fill. As position p holds 1000 + p, a
// mismatch shows which position was read instead: 1002 in the wrong member came from position 2.
TEST(GameSettingsFill, EveryPositionLandsInItsField) {
    GameSettingsReply r;
    ASSERT_EQ(FillGameSettingsReply(NumberedReply(), r), 0);
    const struct {
        int position;
        std::int64_t value;
    } cases[] = {
        {gs::kContestLengthSeconds, r.contestLengthSeconds},
        {gs::kCastRefillSeconds, r.castRefillSeconds},
        {gs::kCastsPerAd, r.castsPerAd},
        {gs::kCoinsPerExchangeUnit, r.coinsPerExchangeUnit},
        {gs::kTalentFinishMinutesPerGem, r.talentFinishMinutesPerGem},
        {gs::kGiftGems, r.giftGems},
        {gs::kCatchRewardFactorA, r.catchRewardFactorA},
        {gs::kCatchRewardFactorB, r.catchRewardFactorB},
        {gs::kOrbsPerLevel, r.orbsPerLevel},
        {gs::kNotificationFlags, r.notificationFlags},
        {gs::kRewardedAdSplitPercent, r.rewardedAdSplitPercent},
        {gs::kOrbsPerAd, r.orbsPerAd},
        {gs::kUpgradesValue, r.upgradesValue},
        {gs::kFightScaleAPercent, r.fightScaleAPercent},
        {gs::kFightScaleBPercent, r.fightScaleBPercent},
        {gs::kFightScaleCPercent, r.fightScaleCPercent},
        {gs::kOrbsPerFifteenCasts, r.orbsPerFifteenCasts},
        {gs::kBattleTutorialLevel, r.battleTutorialLevel},
        {gs::kBattleEntryOrbs, r.battleEntryOrbs},
        {gs::kAdsPerSession, r.adsPerSession},
        {gs::kSetting23, r.setting23},
        {gs::kGiftWaitSeconds, r.giftWaitSeconds},
        {gs::kGearPriceLevel1, r.gearPriceLevel1},
        {gs::kGearPriceLevel2, r.gearPriceLevel2},
        {gs::kGearPriceLevel3, r.gearPriceLevel3},
        {gs::kGearPriceLevel4, r.gearPriceLevel4},
        {gs::kGearPriceLevel5, r.gearPriceLevel5},
        {gs::kCastsPerAdFromLevel11, r.castsPerAdFromLevel11},
        {gs::kSkeeterOrbsPerRound, r.skeeterOrbsPerRound},
        {gs::kBobberBassChanceLevel0, r.bobberBassChanceLevel0},
        {gs::kBobberBassChanceLevel40, r.bobberBassChanceLevel40},
        {gs::kGemChance, r.gemChance},
        {gs::kXThreshold, r.xThreshold},
        {gs::kCoinsToOrbsPrice, r.coinsToOrbsPrice},
        {gs::kRatePromptMinLevel, r.ratePromptMinLevel},
        {gs::kSetting38, r.setting38},
        {gs::kServerMessageAction, r.serverMessageAction},
        {gs::kUpgradesHintLevel, r.upgradesHintLevel},
        {gs::kRandomEventOneIn, r.randomEventOneIn},
        {gs::kAdServiceStartFlags, r.adServiceStartFlags},
        {gs::kTutorialTestPercent, r.tutorialTestPercent},
        {gs::kEarlyLevelFlag, r.earlyLevelFlag},
        {gs::kEpicFishRollThreshold, r.epicFishRollThreshold},
        {gs::kEpicChancePercent, r.epicChancePercent},
        {gs::kFirstBattleType, r.firstBattleType},
        {gs::kFullBattleType, r.fullBattleType},
        {gs::kLevelUpFlagLevel, r.levelUpFlagLevel},
        {gs::kCoinsToOrbsLevel, r.coinsToOrbsLevel},
        {gs::kEpicFishMinLevel, r.epicFishMinLevel},
        {gs::kTalentNotificationMinHours, r.talentNotificationMinHours},
        {gs::kChosenFrenzyAvailable, r.chosenFrenzyAvailable},
        {gs::kChosenFrenzyMinutesBetweenFrenzies, r.chosenFrenzyMinutesBetweenFrenzies},
        {gs::kChosenFrenzyBaseGemsToStart, r.chosenFrenzyBaseGemsToStart},
        {gs::kHookSetTimePercent, r.hookSetTimePercent},
        {gs::kHookSetWindowPercent, r.hookSetWindowPercent},
        {gs::kLeaderboardsSwitchFlag, r.leaderboardsSwitchFlag},
    };
    // A new setting has to be added to the table as well. The 56 here and the four left out, which
    // are the status, the two texts and the scale, make up the 60 fields.
    EXPECT_EQ(std::size(cases), 56u);  // every position but 0, 11, 12 and 51
    for (const auto& c : cases) EXPECT_EQ(c.value, 1000 + c.position) << "position " << c.position;
    EXPECT_EQ(r.serverMessageTitle, "Title");
    EXPECT_EQ(r.serverMessageText, " ");
    // The scale is sent in hundredths: position 51 holds 1051, which becomes 10.51.
    EXPECT_FLOAT_EQ(r.talentUpgradeScale, 10.51f);
}

TEST(GameSettingsFill, EachParseSetsTheAdPauseAndTheEventCount) {
    GameSettingsReply r;
    // Zero until a reply has been parsed, which lets other tests use this member to tell whether a
    // fill took place.
    EXPECT_EQ(r.minutesBetweenAds, 0);
    auto fields = NumberedReply();
    fields[gs::kTalentUpgradeScale] = "125";
    ASSERT_TRUE(FillGameSettingsReply(fields, r).has_value());
    // These two values are set by the fill itself and are not read from any field of the reply.
    EXPECT_EQ(r.minutesBetweenAds, 2);
    EXPECT_EQ(r.randomEventMinCount, 20);
    EXPECT_FLOAT_EQ(r.talentUpgradeScale, 1.25f);
    // The values the reply does not carry keep their construction presets.
    EXPECT_EQ(r.orbsPerExchangeUnit, 5);
    EXPECT_EQ(r.gemsPerLevelMax, 1);
    EXPECT_EQ(r.firstBattleMode, 1);
}

// A reply is taken whole or not at all. The refill time at position 2 must keep its 300 even when
// the bad number stands elsewhere, so every number has to be parsed before any is stored.
TEST(GameSettingsFill, WrongCountsAndBadNumbersWriteNothing) {
    GameSettingsReply before;
    before.statusCode = 7;
    before.castRefillSeconds = 300;
    auto shortReply = NumberedReply(0);
    shortReply.pop_back();
    auto longReply = NumberedReply(0);
    longReply.push_back("1");
    auto badNumber = NumberedReply(0);
    badNumber[gs::kOrbsPerAd] = "lots";
    // The empty list covers a reply with no fields at all, where even reading the status would run
    // past the end.
    for (const auto& fields : {shortReply, longReply, badNumber, Fields{}}) {
        GameSettingsReply r = before;
        EXPECT_FALSE(FillGameSettingsReply(fields, r).has_value()) << fields.size();
        EXPECT_EQ(r.statusCode, 7);
        EXPECT_EQ(r.castRefillSeconds, 300);
        EXPECT_EQ(r.minutesBetweenAds, 0);
    }
}

// Unlike the contest leaderboards, a refused settings reply is stored in full along with its
// status. Code that reads the record can't take filled members as a sign that the settings were
// accepted.
TEST(GameSettingsFill, RefusedReplyStillOverwritesTheRecord) {
    GameSettingsReply r;
    EXPECT_EQ(FillGameSettingsReply(NumberedReply(3), r), 3);
    EXPECT_EQ(r.statusCode, 3);
    EXPECT_EQ(r.castRefillSeconds, 1002);
}

// Levels 1 to 5 take their own settings, except that the attractant and the sonar cost 5 more at
// level 1: 10 becomes 15. The lure's levels 6 to 9 have no settings and are worked out from level
// 5, so 100 gives 150, 250, 300 and 500.
TEST(GearPriceSettings, PricesFollowTheSettings) {
    GameSettingsReply s;
    s.gearPriceLevel1 = 10;
    s.gearPriceLevel2 = 20;
    s.gearPriceLevel3 = 30;
    s.gearPriceLevel4 = 40;
    s.gearPriceLevel5 = 100;
    std::vector<std::int32_t> lure(9), attractant(5), sonar(5);
    ApplyGearPriceSettings(s, {lure, attractant, sonar});
    EXPECT_EQ(lure, (std::vector<std::int32_t>{10, 20, 30, 40, 100, 150, 250, 300, 500}));
    EXPECT_EQ(attractant, (std::vector<std::int32_t>{15, 20, 30, 40, 100}));
    EXPECT_EQ(sonar, attractant);
}

// The lists' own lengths limit what is written: seven lures stop at level 7, one attractant at
// level 1, and an empty sonar list gets nothing. Sums past 32 bits are held at INT32_MAX, so the
// attractant's INT32_MAX + 5 doesn't wrap to a negative price.
TEST(GearPriceSettings, ShortListsAndHugePricesAreSafe) {
    GameSettingsReply s;
    s.gearPriceLevel1 = INT32_MAX;
    s.gearPriceLevel5 = INT32_MAX - 10;
    std::vector<std::int32_t> lure(7), attractant(1);
    ApplyGearPriceSettings(s, {lure, attractant, {}});
    EXPECT_EQ(attractant[0], INT32_MAX);
    EXPECT_EQ(lure[5], INT32_MAX);
    EXPECT_EQ(lure[6], INT32_MAX);
}

// The test is on the price worked out for an item, not on the setting behind it. One setting of 0
// therefore leaves the lure's level 1 alone but still gives the attractant a price. Refused levels
// keep what the list already held, so the lists must have prices in them before the settings are
// applied.
TEST(GearPriceSettings, APriceOfZeroOrBelowKeepsTheLevelsPrice) {
    GameSettingsReply s;
    s.gearPriceLevel1 = 0;
    s.gearPriceLevel2 = -20;
    s.gearPriceLevel3 = 30;
    s.gearPriceLevel4 = 40;
    s.gearPriceLevel5 = -500;  // the lure's levels 6 to 9 would come out below 0 as well
    std::vector<std::int32_t> lure{5, 20, 50, 100, 150, 300, 300, 300, 300};
    std::vector<std::int32_t> attractant{5, 20, 50, 100, 150};
    ApplyGearPriceSettings(s, {lure, attractant, {}});
    EXPECT_EQ(lure, (std::vector<std::int32_t>{5, 20, 30, 40, 150, 300, 300, 300, 300}));
    // Level 1 of the attractant is 5 more than 0: a real price.
    EXPECT_EQ(attractant, (std::vector<std::int32_t>{5, 20, 30, 40, 150}));
}

// Several session members have other names than the settings that feed them, such as upgradesValue
// going to orbsAdCooldownSeconds. The table records those pairs, and the numbered reply proves
// each one.
TEST(SessionRecordSettings, ApplyCopiesTheSessionValues) {
    GameSettingsReply s;
    ASSERT_TRUE(FillGameSettingsReply(NumberedReply(), s).has_value());
    SessionRecord session;
    session.ApplyGameSettings(s, 0);
    const struct {
        int position;
        std::int64_t value;
    } cases[] = {
        {gs::kContestLengthSeconds, session.contestPeriodSeconds},
        {gs::kCastRefillSeconds, session.castRefillSeconds},
        {gs::kCastsPerAd, session.adCastsReward},
        {gs::kCoinsPerExchangeUnit, session.coinsPerExchange},
        {gs::kTalentFinishMinutesPerGem, session.talentFinishMinutesPerOrb},
        {gs::kCatchRewardFactorA, session.experiencePerOunce},
        {gs::kCatchRewardFactorB, session.coinsPerOunce},
        {gs::kOrbsPerLevel, session.orbsPerLevel},
        {gs::kOrbsPerAd, session.orbsPerAd},
        {gs::kUpgradesValue, session.orbsAdCooldownSeconds},
        {gs::kFightScaleAPercent, session.fightReelPercent},
        {gs::kFightScaleBPercent, session.fightLetGoPercent},
        {gs::kFightScaleCPercent, session.fightBarPercent},
        {gs::kOrbsPerFifteenCasts, session.orbsPer15Casts},
        {gs::kBattleTutorialLevel, session.battleUnlockLevel},
        {gs::kBattleEntryOrbs, session.battleCostOrbs},
        {gs::kAdsPerSession, session.adsPerBlock},
        {gs::kSetting23, session.setting23},
        {gs::kGiftWaitSeconds, session.giftWaitSeconds},
        {gs::kGearPriceLevel1, session.gearPriceLevel1},
        {gs::kGearPriceLevel2, session.gearPriceLevel2},
        {gs::kGearPriceLevel3, session.gearPriceLevel3},
        {gs::kGearPriceLevel4, session.gearPriceLevel4},
        {gs::kGearPriceLevel5, session.gearPriceLevel5},
        {gs::kSkeeterOrbsPerRound, session.skeeterSwatSetting},
        {gs::kBobberBassChanceLevel0, session.bobberBonusSettingA},
        {gs::kBobberBassChanceLevel40, session.bobberBonusSettingB},
        {gs::kEpicChancePercent, session.epicChancePercent},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, 1000 + c.position) << "position " << c.position;
    EXPECT_EQ(session.adProviderPercent, 100);  // 1013, clamped
    EXPECT_EQ(session.serverMessageText, " ");
    // The reply carries neither of these two; they are the record's construction presets, copied
    // along with the rest.
    EXPECT_EQ(session.orbsPerExchange, 5);
    EXPECT_EQ(session.gemsPerLevelMax, 1);
}

TEST(SessionRecordSettings, AdSplitIsClampedToAPercentage) {
    // Each pair is the value sent and the value kept, with both ends of the range included. Only
    // the first is spelled out as a pair, which fixes the element type for the others.
    for (const auto& [sent, kept] : {std::pair{150, 100}, {-5, 0}, {40, 40}, {0, 0}, {100, 100}}) {
        GameSettingsReply s;
        s.rewardedAdSplitPercent = sent;
        SessionRecord session;
        // BoundGameSettings is not called here, so the clamp shown is the session's own.
        session.ApplyGameSettings(s, 0);
        EXPECT_EQ(session.adProviderPercent, kept) << sent;
    }
}

// The change comes exactly at level 11: level 10 still gets 2 casts and level 11 gets 4. The level
// is handed over with the settings, and GetCastsPerAd takes no argument of its own.
TEST(SessionRecordSettings, LevelChoosesTheCastsPerAdSetting) {
    GameSettingsReply s;
    s.castsPerAd = 2;
    s.castsPerAdFromLevel11 = 4;
    for (const auto& [level, casts] : {std::pair{0, 2}, {10, 2}, {11, 4}, {40, 4}}) {
        SessionRecord session;
        session.ApplyGameSettings(s, level);
        EXPECT_EQ(session.GetCastsPerAd(), casts) << level;
    }
}

}  // namespace
