// Field positions of the server-status and game-settings replies (field 0 is the status code).
#pragma once

namespace protocol {

namespace server_status {
// Positions count the fields SplitReply yields, and it drops empty pieces. A sender has to put a
// blank where a value is empty, or the positions after it slide down by one.
inline constexpr int kStatusCode = 0;
inline constexpr int kServerTime = 1;
inline constexpr int kServerStatus = 2;
// Positions from here to 7 exist only in the full reply. Reading them from a reply of three fields
// makes FieldReader mark the whole read bad, so the field count has to be looked at first.
inline constexpr int kAssignedUserId = 3;
inline constexpr int kKeyPart1 = 4;
inline constexpr int kKeyPart2 = 5;
inline constexpr int kReserved6 = 6;
inline constexpr int kReserved7 = 7;
// A reply carries the status code, the time and the server status at least; the user id and
// the session-key parts only in a reply of all eight fields from a server that is up.
inline constexpr int kMinFieldCount = 3;
// RequestKind::expectedFieldCount holds one exact number and cannot express a reply of either
// three or eight fields; a fixed count of 8 would turn the short reply into a failed attempt.
inline constexpr int kFieldCount = 8;
}  // namespace server_status

namespace game_settings {
// One more than the last position, 59. A setting added at the end must raise it too, and both
// sides must agree on the positions, since the reply carries no field names.
inline constexpr int kFieldCount = 60;

inline constexpr int kStatusCode = 0;
inline constexpr int kContestLengthSeconds = 1;
inline constexpr int kCastRefillSeconds = 2;
inline constexpr int kCastsPerAd = 3;
inline constexpr int kCoinsPerExchangeUnit = 4;
inline constexpr int kTalentFinishMinutesPerGem = 5;
inline constexpr int kGiftGems = 6;
inline constexpr int kCatchRewardFactorA = 7;
inline constexpr int kCatchRewardFactorB = 8;
inline constexpr int kOrbsPerLevel = 9;
inline constexpr int kNotificationFlags = 10;
// An empty title has to travel as a single blank. If it were left out, the message text would
// arrive at 11 instead of 12 and the total would be 59.
inline constexpr int kServerMessageTitle = 11;
inline constexpr int kServerMessageText = 12;
inline constexpr int kRewardedAdSplitPercent = 13;
inline constexpr int kOrbsPerAd = 14;
inline constexpr int kUpgradesValue = 15;
inline constexpr int kFightScaleAPercent = 16;
inline constexpr int kFightScaleBPercent = 17;
inline constexpr int kFightScaleCPercent = 18;
inline constexpr int kOrbsPerFifteenCasts = 19;
inline constexpr int kBattleTutorialLevel = 20;
inline constexpr int kBattleEntryOrbs = 21;
inline constexpr int kAdsPerSession = 22;
inline constexpr int kDailyGiftType = 23;
inline constexpr int kGiftWaitSeconds = 24;
// The five prices sit side by side, so level n is at 24 + n; level 3, for example, is at 27.
inline constexpr int kGearPriceLevel1 = 25;
inline constexpr int kGearPriceLevel2 = 26;
inline constexpr int kGearPriceLevel3 = 27;
inline constexpr int kGearPriceLevel4 = 28;
inline constexpr int kGearPriceLevel5 = 29;
inline constexpr int kCastsPerAdFromLevel11 = 30;
inline constexpr int kSkeeterOrbsPerRound = 31;
inline constexpr int kBobberBassChanceLevel0 = 32;
inline constexpr int kBobberBassChanceLevel40 = 33;
inline constexpr int kGemChance = 34;
inline constexpr int kXThreshold = 35;
inline constexpr int kCoinsToOrbsPrice = 36;
inline constexpr int kRatePromptMinLevel = 37;
inline constexpr int kSetting38 = 38;
inline constexpr int kServerMessageAction = 39;
inline constexpr int kUpgradesHintLevel = 40;
inline constexpr int kRandomEventOneIn = 41;
inline constexpr int kAdServiceStartFlags = 42;
inline constexpr int kTutorialTestPercent = 43;
inline constexpr int kEarlyLevelFlag = 44;
inline constexpr int kDailyGiftAmount = 45;
inline constexpr int kEpicChancePercent = 46;
inline constexpr int kFirstBattleType = 47;
inline constexpr int kFullBattleType = 48;
inline constexpr int kLevelUpFlagLevel = 49;
inline constexpr int kCoinsToOrbsLevel = 50;
inline constexpr int kTalentUpgradeScale = 51;  // sent in hundredths
inline constexpr int kEpicFishMinLevel = 52;
inline constexpr int kTalentNotificationMinHours = 53;
inline constexpr int kChosenFrenzyAvailable = 54;
inline constexpr int kChosenFrenzyMinutesBetweenFrenzies = 55;
inline constexpr int kChosenFrenzyBaseGemsToStart = 56;
inline constexpr int kHookSetTimePercent = 57;
inline constexpr int kHookSetWindowPercent = 58;
inline constexpr int kLeaderboardsSwitchFlag = 59;
}  // namespace game_settings

namespace nickname {
inline constexpr int kStatusCode = 0;
inline constexpr int kUniqueId = 1;
inline constexpr int kFieldCount = 2;
}  // namespace nickname

namespace update_hearts {
inline constexpr int kStatusCode = 0;
inline constexpr int kFieldCount = 1;
}  // namespace update_hearts

namespace player_lookup {
// Success here is 1, while RequestKind::successStatusCode starts at 0, so a kind judged by this
// code has to set it or answer with its own verdict.
inline constexpr int kStatusCode = 0;
inline constexpr int kFriendUserId = 1;
inline constexpr int kFriendNickname = 2;
inline constexpr int kFriendMajorVersion = 3;
inline constexpr int kFriendMinorVersion = 4;
inline constexpr int kFieldCount = 5;
// The status of a player found; any other says there is no such player.
inline constexpr int kFound = 1;
}  // namespace player_lookup

namespace gift {
inline constexpr int kStatusCode = 0;
inline constexpr int kGiftAmount = 1;
inline constexpr int kGiftType = 2;
// With no message this field must still go out as a blank, or the reply splits into three fields
// instead of four.
inline constexpr int kGiftMessage = 3;
inline constexpr int kFieldCount = 4;
}  // namespace gift

}  // namespace protocol
