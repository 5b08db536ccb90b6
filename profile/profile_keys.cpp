/*
 * Turns a ProfileKey into the text that names its entry in the settings store. The enum's value is
 * the index into one table of names. ProfileStore puts the slot's prefix in front of the result
 * for both saving and loading, so changing a name here makes existing saves miss that entry.
 */
#include "profile/profile_keys.h"

#include <array>

#include "engine/hidden_string.h"

// The returned reference stays valid between calls because the table is static. A new key needs
// its enumerator, its name at the same position and a higher kProfileKeyCount; a name left out
// would leave the last entry empty.
const std::string& ProfileKeyName(ProfileKey key) {
    // Revealed once, on first use; the order follows ProfileKey.
    static const std::array<std::string, kProfileKeyCount> names = {
        engine::HiddenString("MusicOn").Reveal(),
        engine::HiddenString("BatterySaver").Reveal(),
        engine::HiddenString("Vibrate").Reveal(),
        engine::HiddenString("VibrationLevel").Reveal(),
        engine::HiddenString("UserId").Reveal(),
        engine::HiddenString("RateAnswer").Reveal(),
        engine::HiddenString("RatePromptAt").Reveal(),
        engine::HiddenString("Notifications").Reveal(),
        engine::HiddenString("AdsExhaustedAt").Reveal(),
        engine::HiddenString("Logins").Reveal(),
        engine::HiddenString("BattleNotice").Reveal(),
        engine::HiddenString("Spot").Reveal(),
        engine::HiddenString("SoundEffects").Reveal(),
        engine::HiddenString("LevelUpPrompt").Reveal(),
        engine::HiddenString("WhatsNew").Reveal(),
        engine::HiddenString("FishSizeChoice").Reveal(),
        engine::HiddenString("Lure").Reveal(),
        engine::HiddenString("Weather").Reveal(),
        engine::HiddenString("CatchesSinceLevelUp").Reveal(),
        engine::HiddenString("FirstPerfect").Reveal(),
        engine::HiddenString("LastLoginAt").Reveal(),
        engine::HiddenString("LastGameSavedAt").Reveal(),
        engine::HiddenString("GiftGiven").Reveal(),
        engine::HiddenString("GiftWait").Reveal(),
        engine::HiddenString("TouchSensitivity").Reveal(),
        engine::HiddenString("CrackleFix").Reveal(),
        engine::HiddenString("DspBufferSize").Reveal(),
        engine::HiddenString("FrenzyDay").Reveal(),
        engine::HiddenString("FrenzyCount").Reveal(),
        engine::HiddenString("BattleEntryPaid").Reveal(),
    };
    // No bounds check, so key must be one of the enumerators: kOldVibrationOption, for instance,
    // is 2 and picks "Vibrate".
    return names[static_cast<std::size_t>(key)];
}
