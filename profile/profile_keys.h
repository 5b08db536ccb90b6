// Settings-store key names of the saved profile's entries.
#pragma once

#include <string>

// Position of an entry in the saved profile's key list. The old vibration option is only read,
// for players upgrading from a version that saved it.
enum class ProfileKey : int {
    kMusicOption,
    kBatterySaverOption,
    kOldVibrationOption,
    kVibrationOption,
    kUserID,
    kRateAppAnswer,
    kRatePromptTime,
    kNotificationsOption,
    kAdsExhaustedTime,
    kLoginCount,
    kBattleNoticeShown,
    kCurrentSpot,
    kSoundEffectsOption,
    kLevelUpPromptShown,
    kWhatsNewSeen,
    kFishSizeChoice,
    kCurrentLure,
    kWeatherOption,
    kCatchesSinceLevelUp,
    kFirstPerfectShown,
    kLastLoginTime,
    kLastGameSaved,
    kGiftGiven,
    kGiftWaitSeconds,
    kTouchSensitivity,
    kSoundCrackleFixOption,
    kDefaultDspBufferSize,
    kFrenzyDay,
    kFrenzyCountToday,
    kBattleEntryPaid,
};
inline constexpr int kProfileKeyCount = 30;

// The key's name without the per-server prefix.
const std::string& ProfileKeyName(ProfileKey key);
