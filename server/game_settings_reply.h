// The server's tuning values, as the game-settings reply carries them.
#pragma once

#include <cstdint>
#include <string>

#include "server/server_reply_record.h"

enum class FirstBattleType : std::int32_t {
    FIRST_BATTLE_TYPE_DAILY = 0,
    FIRST_BATTLE_TYPE_QUICK = 1,
};

enum class FullBattleType : std::int32_t {
    FULL_BATTLE_TYPE_DAILY_FRIEND = 0,
    FULL_BATTLE_TYPE_QUICK_FRIEND = 1,
    FULL_BATTLE_TYPE_QUICK_DAILY_FRIEND = 2,
};

// Bits of `notificationFlags`.
inline constexpr std::int32_t NOTIFICATION_FLAG_DAILY_GIFT_ON = 1;
inline constexpr std::int32_t NOTIFICATION_FLAG_BATTLE_BEGUN_ON = 2;
inline constexpr std::int32_t NOTIFICATION_FLAG_BATTLE_ENDED_ON = 4;
inline constexpr std::int32_t NOTIFICATION_FLAG_PLAYER_AWAY_GIFT_ON = 8;

// Fields in reply order; the comment gives the reply position (docs/protocol.md has the map).
struct GameSettingsReply : ServerReplyRecord {
    std::int64_t contestLengthSeconds = 0;                // 1
    std::int32_t castRefillSeconds = 0;                   // 2
    std::int32_t castsPerAd = 0;                          // 3: players below level index 11
    std::int32_t coinsPerExchangeUnit = 0;                // 4
    std::int32_t talentFinishMinutesPerGem = 0;           // 5
    std::int32_t giftGems = 0;                            // 6
    std::int32_t catchRewardFactorA = 0;                  // 7: experience per ounce
    std::int32_t catchRewardFactorB = 0;                  // 8: coins per ounce
    std::int32_t orbsPerLevel = 0;                        // 9
    std::int32_t notificationFlags = 0;                   // 10
    std::string serverMessageTitle;                       // 11
    std::string serverMessageText;                        // 12: a single blank means no message
    std::int32_t rewardedAdSplitPercent = 0;              // 13
    std::int32_t orbsPerAd = 0;                           // 14
    std::int32_t upgradesValue = 0;                       // 15: seconds between orb videos
    std::int32_t fightScaleAPercent = 0;                  // 16: reel
    std::int32_t fightScaleBPercent = 0;                  // 17: let go
    std::int32_t fightScaleCPercent = 0;                  // 18: safe bar
    std::int32_t orbsPerFifteenCasts = 0;                 // 19
    std::int32_t battleTutorialLevel = 0;                 // 20: -1 means no battles
    std::int32_t battleEntryOrbs = 0;                     // 21
    std::int32_t adsPerSession = 0;                       // 22
    std::int32_t dailyGiftType = 0;                       // 23: the daily gift's kind (gift kinds)
    std::int32_t giftWaitSeconds = 0;                     // 24: the welcome-back gift's wait
    std::int32_t gearPriceLevel1 = 0;                     // 25
    std::int32_t gearPriceLevel2 = 0;                     // 26
    std::int32_t gearPriceLevel3 = 0;                     // 27
    std::int32_t gearPriceLevel4 = 0;                     // 28
    std::int32_t gearPriceLevel5 = 0;                     // 29
    std::int32_t castsPerAdFromLevel11 = 0;               // 30
    std::int32_t skeeterOrbsPerRound = 0;                 // 31
    std::int32_t bobberBassChanceLevel0 = 0;              // 32
    std::int32_t bobberBassChanceLevel40 = 0;             // 33
    std::int32_t gemChance = 0;                           // 34
    std::int32_t xThreshold = 0;                          // 35
    std::int32_t coinsToOrbsPrice = 0;                    // 36
    std::int32_t ratePromptMinLevel = 0;                  // 37
    std::int32_t setting38 = 0;                           // 38: casts are free up to this many fish
    std::int32_t serverMessageAction = 0;                 // 39
    std::int32_t upgradesHintLevel = 0;                   // 40
    std::int32_t randomEventOneIn = 0;                    // 41
    std::int32_t adServiceStartFlags = 0;                 // 42
    std::int32_t tutorialTestPercent = 0;                 // 43
    std::int32_t earlyLevelFlag = 0;                      // 44: beginner distance assist
    std::int32_t dailyGiftAmount = 0;                     // 45: the daily gift's amount
    std::int32_t epicChancePercent = 0;                   // 46
    std::int32_t firstBattleType = 0;                     // 47: FirstBattleType
    std::int32_t fullBattleType = 0;                      // 48: FullBattleType
    std::int32_t levelUpFlagLevel = 0;                    // 49
    std::int32_t coinsToOrbsLevel = 0;                    // 50
    float talentUpgradeScale = 0.0f;                      // 51: sent in hundredths
    std::int32_t epicFishMinLevel = 0;                    // 52
    std::int32_t talentNotificationMinHours = 0;          // 53
    std::int32_t chosenFrenzyAvailable = 0;               // 54
    std::int32_t chosenFrenzyMinutesBetweenFrenzies = 0;  // 55
    std::int32_t chosenFrenzyBaseGemsToStart = 0;         // 56
    std::int32_t hookSetTimePercent = 0;                  // 57
    std::int32_t hookSetWindowPercent = 0;                // 58
    std::int32_t leaderboardsSwitchFlag = 0;              // 59

    // Not carried by the reply.
    std::int32_t orbsPerExchangeUnit = 5;
    std::int32_t gemsPerLevelMax = 1;
    std::int32_t firstBattleMode = 1;      // 1 offers the free first battle
    std::int32_t minutesBetweenAds = 0;    // every parse writes 2
    std::int32_t randomEventMinCount = 0;  // every parse writes 20
};
