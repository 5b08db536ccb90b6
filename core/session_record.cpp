// Applying the game settings to the session.
#include "core/session_record.h"

#include <algorithm>

// The switch has no default, so a number cast to the type that matches no enumerator drops through
// to the return at the end.
const char* SessionRecord::ConnectionStateName(CONNECTION_STATE state) {
    using enum CONNECTION_STATE;
    switch (state) {
        case STATE_NOT_CONNECTED:
            return "STATE_NOT_CONNECTED";
        case STATE_CONNECTING_TO_SERVER:
            return "STATE_CONNECTING_TO_SERVER";
        case STATE_LOGGING_PLAYER_IN:
            return "STATE_LOGGING_PLAYER_IN";
        case STATE_RETRIEVING_GAME_SETTINGS:
            return "STATE_RETRIEVING_GAME_SETTINGS";
        case STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END:
            return "STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END";
        case STATE_CONNECTED_AND_LOGGED_IN:
            return "STATE_CONNECTED_AND_LOGGED_IN";
        case STATE_BAD_CONNECTION:
            return "STATE_BAD_CONNECTION";
    }
    return "STATE_UNKNOWN";
}

const char* SessionRecord::ConnectionStatusName(CONNECTION_STATUS status) {
    using enum CONNECTION_STATUS;
    switch (status) {
        case STATUS_NOT_CONNECTED:
            return "STATUS_NOT_CONNECTED";
        case STATUS_TRYING_TO_CONNECT:
            return "STATUS_TRYING_TO_CONNECT";
        case STATUS_CONNECTED:
            return "STATUS_CONNECTED";
        case STATUS_SERVER_CONNECT_FAILED:
            return "STATUS_SERVER_CONNECT_FAILED";
        // The count marker is no status of its own, so the value 4 leaves the switch and reads as
        // STATUS_UNKNOWN.
        case MAX_NUM_CONNECTION_STATUS:
            break;
    }
    return "STATUS_UNKNOWN";
}

// Each assignment is unconditional: a 0 in the reply replaces a non-zero starting value such as
// gearPriceLevel1's 5. Neither settingsReceived nor the connection fields are touched, so noting
// that the settings have arrived is left to the caller.
void SessionRecord::ApplyGameSettings(const GameSettingsReply& s, std::int32_t levelIndex) {
    contestPeriodSeconds = s.contestLengthSeconds;
    castRefillSeconds = s.castRefillSeconds;
    // Index 10 still takes castsPerAd, index 11 the later setting. The choice is made here once,
    // so a player who passes the limit afterwards keeps the old reward until the settings are
    // applied again.
    adCastsReward = levelIndex < kLevelForLateCastsPerAd ? s.castsPerAd : s.castsPerAdFromLevel11;
    coinsPerExchange = s.coinsPerExchangeUnit;
    talentFinishMinutesPerOrb = s.talentFinishMinutesPerGem;
    orbsPerExchange = s.orbsPerExchangeUnit;
    experiencePerOunce = s.catchRewardFactorA;
    coinsPerOunce = s.catchRewardFactorB;
    orbsPerLevel = s.orbsPerLevel;
    gemsPerLevelMax = s.gemsPerLevelMax;
    serverMessageText = s.serverMessageText;
    // Kept a true percentage whatever the reply holds: 130 becomes 100 and -5 becomes 0.
    adProviderPercent = std::clamp(s.rewardedAdSplitPercent, 0, 100);
    orbsPerAd = s.orbsPerAd;
    // The two sides use different names here: the reply's upgradesValue is kept as the orbs ad
    // cooldown, in seconds.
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
    setting23 = s.setting23;
    giftWaitSeconds = s.giftWaitSeconds;
    gearPriceLevel1 = s.gearPriceLevel1;
    gearPriceLevel2 = s.gearPriceLevel2;
    gearPriceLevel3 = s.gearPriceLevel3;
    gearPriceLevel4 = s.gearPriceLevel4;
    gearPriceLevel5 = s.gearPriceLevel5;
    skeeterSwatSetting = s.skeeterOrbsPerRound;
    // A takes the level 0 chance and B the level 40 one; the names no longer tell them apart, so
    // keep the order.
    bobberBonusSettingA = s.bobberBassChanceLevel0;
    bobberBonusSettingB = s.bobberBassChanceLevel40;
    epicChancePercent = s.epicChancePercent;
}
