// Value positions of the player-login reply and of the player-statistics request and reply.
#pragma once

namespace protocol {

// The login reply: the server's copy of the player, then the gift and battle fields. Field 0 is
// the login status (a PLAYER_LOGIN_STATUS_* value).
namespace player_login {
inline constexpr int kFieldCount = 77;

inline constexpr int kLoginStatus = 0;
inline constexpr int kUserId = 1;
inline constexpr int kNickname = 2;
inline constexpr int kFriendCode = 3;
inline constexpr int kBracketId = 4;
inline constexpr int kRankTitle = 5;
inline constexpr int kTalentLevel0 = 6;  // 13 talent levels, TALENT_TYPE order
inline constexpr int kTalentCount = 13;
inline constexpr int kCurLevel = 19;
inline constexpr int kExperienceThisLevel = 20;
inline constexpr int kTotalExperience = 21;
inline constexpr int kTodaysBassCount = 22;
inline constexpr int kTodaysOunces = 23;
inline constexpr int kBiggestFish = 24;  // packed, unsigned 64-bit: 9 bits per species
inline constexpr int kCastsRemaining = 25;
inline constexpr int kCoins = 26;
inline constexpr int kOrbs = 27;
inline constexpr int kFishFrenzyStartTime = 28;
inline constexpr int kLake = 29;
inline constexpr int kHeartsLostStartTime = 30;
inline constexpr int kCurrentTalentUpgrade = 31;
inline constexpr int kCurrentTalentUpgradeStartTime = 32;
inline constexpr int kCurrentContestId = 33;
inline constexpr int kPreviousContests = 34;  // ids joined by commas; a single blank for none
inline constexpr int kWelcomeTutorialShown = 35;
inline constexpr int kEnterNicknameShown = 36;
inline constexpr int kTalentTutorialShown = 37;
inline constexpr int kDailyContestShown = 38;
inline constexpr int kAchievementsTutorialShown = 39;
inline constexpr int kLakesTutorialShown = 40;
inline constexpr int kBuyGemsTutorialShown = 41;
inline constexpr int kLakesUnlocked = 42;  // bit i: lake i
inline constexpr int kTotalBassCount = 43;
inline constexpr int kTotalOunces = 44;
inline constexpr int kHighestDailyBassCount = 45;
inline constexpr int kHighestDailyOunces = 46;
inline constexpr int kAchievementId = 47;
inline constexpr int kAchievementValue = 48;
inline constexpr int kLureLevel = 49;
inline constexpr int kAttractantLevel = 50;
inline constexpr int kSonarLevel = 51;
inline constexpr int kAdWatchedGemsTime = 52;
inline constexpr int kLoginOption = 53;
inline constexpr int kCatchemRewardsLevel = 54;
inline constexpr int kNextGiftAvailableTic = 55;
inline constexpr int kBattleOunces = 56;
inline constexpr int kBattleJoined = 57;
inline constexpr int kInfiniteHearts = 58;
inline constexpr int kBattleContestId = 59;
inline constexpr int kBattleId = 60;
inline constexpr int kBattleState = 61;
inline constexpr int kBattleStartTime = 62;
inline constexpr int kBattleEndTime = 63;
inline constexpr int kOpponentNickname = 64;
inline constexpr int kOpponentOunces = 65;
inline constexpr int kPriorBattleId = 66;
inline constexpr int kForcedPopup = 67;  // FORCE_POPUP_*, -1 none
inline constexpr int kGiftAmount = 68;
inline constexpr int kGiftType = 69;
inline constexpr int kGiftMessage = 70;  // a single blank for none
inline constexpr int kReserved71 = 71;   // 71 to 76: integers, read and not kept
inline constexpr int kLastReserved = 76;

// The previous-contest list carries at most this many ids: the statistics upload sends five.
inline constexpr int kMaxPreviousContests = 5;
inline constexpr char kListSeparator = ',';
}  // namespace player_login

// The statistics request's values, in signing order (also the order of its form fields).
namespace player_stats {
inline constexpr int kValueCount = 64;

inline constexpr int kUserId = 0;
inline constexpr int kUpdateContestData = 1;
inline constexpr int kUpdateBracket = 2;
inline constexpr int kUpdateGift = 3;
inline constexpr int kBracketId = 4;
inline constexpr int kCurLevel = 5;
inline constexpr int kExperienceThisLevel = 6;
inline constexpr int kTotalExperience = 7;
inline constexpr int kTodaysBassCount = 8;
inline constexpr int kTodaysOunces = 9;
inline constexpr int kBiggestFish = 10;  // packed, unsigned 64-bit
inline constexpr int kCastsRemaining = 11;
inline constexpr int kCoins = 12;
inline constexpr int kOrbs = 13;
inline constexpr int kFishFrenzyStartTime = 14;
inline constexpr int kCurrentLake = 15;
inline constexpr int kHeartsLostStartTime = 16;
inline constexpr int kCurrentTalentUpgrade = 17;
inline constexpr int kCurrentTalentUpgradeLevel = 18;
inline constexpr int kCurrentTalentUpgradeStartTime = 19;
inline constexpr int kCurrentContestId = 20;
inline constexpr int kWelcomeTutorialShown = 21;  // 21 to 27: the seven tutorial flags
inline constexpr int kEnterNicknameShown = 22;
inline constexpr int kTalentTutorialShown = 23;
inline constexpr int kDailyContestShown = 24;
inline constexpr int kAchievementsTutorialShown = 25;
inline constexpr int kLakesTutorialShown = 26;
inline constexpr int kBuyGemsTutorialShown = 27;
inline constexpr int kLakesUnlocked = 28;
inline constexpr int kThisFishWeight = 29;
inline constexpr int kCatchemRewardsLevel = 30;
inline constexpr int kHeartsAdWatched = 31;
inline constexpr int kAchievementId = 32;
inline constexpr int kAchievementValue = 33;
inline constexpr int kTalentLevel0 = 34;  // 34 to 42: talents 0 to 8
inline constexpr int kPlainTalentCount = 9;
inline constexpr int kTalents9And12 = 43;     // talent 9 + 16 x talent 12
inline constexpr int kTalents10And11 = 44;    // talent 10 + 16 x talent 11
inline constexpr int kPreviousContest0 = 45;  // 45 to 49
inline constexpr int kPreviousContestCount = 5;
inline constexpr int kHighestDailyBassCount = 50;
inline constexpr int kHighestDailyOunces = 51;
inline constexpr int kLureLevel = 52;
inline constexpr int kAttractantLevel = 53;
inline constexpr int kSonarLevel = 54;
inline constexpr int kAdWatchedGemsTime = 55;
inline constexpr int kServerTimeNow = 56;   // taken again at every attempt
inline constexpr int kUpdateMissFish = 57;  // the miss reason for the missed-fish upload, else 0
inline constexpr int kInfiniteHearts = 58;
inline constexpr int kPriorBattleId = 59;
inline constexpr int kBattleId = 60;
inline constexpr int kUpdateBattleData = 61;
inline constexpr int kNextGiftAvailableTic = 62;
inline constexpr int kBattleOunces = 63;

// How each value of the upload is typed: the user id is text, the flags 0 or 1, the 64-bit
// values (times, ids, the packed biggest fish and the casts) whole numbers of 64 bits, every
// other value a 32-bit whole number.
enum class ValueKind { kText, kFlag, kInt32, kInt64 };
constexpr ValueKind ValueKindOf(int position) {
    switch (position) {
        case kUserId:
            return ValueKind::kText;
        case kUpdateContestData:
        case kUpdateBracket:
        case kUpdateGift:
        case kWelcomeTutorialShown:
        case kEnterNicknameShown:
        case kTalentTutorialShown:
        case kDailyContestShown:
        case kAchievementsTutorialShown:
        case kLakesTutorialShown:
        case kBuyGemsTutorialShown:
        case kInfiniteHearts:
        case kUpdateBattleData:
            return ValueKind::kFlag;
        case kBiggestFish:
        case kCastsRemaining:
        case kFishFrenzyStartTime:
        case kHeartsLostStartTime:
        case kCurrentTalentUpgradeStartTime:
        case kCurrentContestId:
        case kPreviousContest0:
        case kPreviousContest0 + 1:
        case kPreviousContest0 + 2:
        case kPreviousContest0 + 3:
        case kPreviousContest0 + 4:
        case kAdWatchedGemsTime:
        case kServerTimeNow:
        case kNextGiftAvailableTic:
            return ValueKind::kInt64;
        default:
            return ValueKind::kInt32;
    }
}

// Two talent levels share one value: the low one in the lower four bits.
inline constexpr int kTalentPackShift = 4;
inline constexpr int kTalentPackMask = 0xf;

// The reply: status (0 = accepted) and the server's time.
inline constexpr int kReplyFieldCount = 2;
inline constexpr int kReplyStatusCode = 0;
inline constexpr int kReplyServerTime = 1;
}  // namespace player_stats

}  // namespace protocol
