#include "profile/profile_store.h"

#include <array>
#include <limits>
#include <type_traits>
#include <variant>

#include "engine/hidden_string.h"
#include "profile/profile_keys.h"
#include "profile/progress_copy.h"

namespace {

constexpr double kNoLow = -std::numeric_limits<double>::infinity();
constexpr double kNoHigh = std::numeric_limits<double>::infinity();

// Values accepted on load. Anything outside (a NaN included) is a corrupt entry and loads as a
// new profile's value.
struct Range {
    double low = kNoLow;
    double high = kNoHigh;
};

constexpr Range kAny{};
constexpr Range kOnOff{0, 1};
constexpr Range kCount{0, kNoHigh};
constexpr Range kVibration{0, 2};

using Field =
    std::variant<int32_t PlayerProfile::*, int64_t PlayerProfile::*, float PlayerProfile::*>;

// Which entries a load reads. The crackle-fix option and the three keys after it were added
// together and are always written together, so the first stands for all four.
enum class Group { kAlways, kWithCrackleFix };

struct StoredNumber {
    ProfileKey key;
    Field field;
    Range range;
    Group group = Group::kAlways;
};

// Every numeric entry, in the order a save writes them. The user id is written before these;
// the old vibration option is never written.
const StoredNumber kStoredNumbers[] = {
    {ProfileKey::kMusicOption, &PlayerProfile::musicOption, kOnOff},
    {ProfileKey::kBatterySaverOption, &PlayerProfile::batterySaverOption, kAny},
    {ProfileKey::kVibrationOption, &PlayerProfile::vibrationOption, kVibration},
    {ProfileKey::kRateAppAnswer, &PlayerProfile::rateAppAnswer, {-1, 1}},
    {ProfileKey::kRatePromptTime, &PlayerProfile::ratePromptTime, kAny},
    {ProfileKey::kNotificationsOption, &PlayerProfile::notificationsOption, kOnOff},
    {ProfileKey::kAdsExhaustedTime, &PlayerProfile::adsExhaustedTime, kAny},
    {ProfileKey::kLoginCount, &PlayerProfile::loginCount, kCount},
    {ProfileKey::kBattleNoticeShown, &PlayerProfile::battleNoticeShown, kAny},
    // Indexes the lake's three fishing spots.
    {ProfileKey::kCurrentSpot, &PlayerProfile::currentSpot, {0, 2}},
    {ProfileKey::kSoundEffectsOption, &PlayerProfile::soundEffectsOption, kOnOff},
    {ProfileKey::kLevelUpPromptShown, &PlayerProfile::levelUpPromptShown, kAny},
    {ProfileKey::kWhatsNewSeen, &PlayerProfile::whatsNewSeen, kAny},
    {ProfileKey::kFishSizeChoice,
     &PlayerProfile::fishSizeChoice,
     {CHOOSE_FISH_TYPE_CURRENT_LAKE, CHOOSE_FISH_TYPE_HIGHEST_LAKE}},
    // Indexes the lure models; its top bound is the lure level, which arrives with the login.
    {ProfileKey::kCurrentLure, &PlayerProfile::currentLure, {-1, kNoHigh}},
    {ProfileKey::kWeatherOption, &PlayerProfile::weatherOption, kOnOff},
    {ProfileKey::kCatchesSinceLevelUp, &PlayerProfile::catchesSinceLevelUp, kCount},
    {ProfileKey::kFirstPerfectShown, &PlayerProfile::firstPerfectShown, kAny},
    {ProfileKey::kLastLoginTime, &PlayerProfile::lastLoginTime, kAny},
    {ProfileKey::kLastGameSaved, &PlayerProfile::lastGameSaved, kAny},
    {ProfileKey::kGiftGiven, &PlayerProfile::giftGiven, kAny},
    // A negative wait would hand out the welcome-back gift at every start.
    {ProfileKey::kGiftWaitSeconds, &PlayerProfile::giftWaitSeconds, kCount},
    {ProfileKey::kTouchSensitivity,
     &PlayerProfile::touchSensitivity,
     {std::numeric_limits<float>::min(), std::numeric_limits<float>::max()}},
    {ProfileKey::kSoundCrackleFixOption,
     &PlayerProfile::soundCrackleFixOption,
     {-1, 1},
     Group::kWithCrackleFix},
    {ProfileKey::kDefaultDspBufferSize, &PlayerProfile::defaultDspBufferSize, kCount,
     Group::kWithCrackleFix},
    {ProfileKey::kFrenzyDay, &PlayerProfile::frenzyDay, kAny, Group::kWithCrackleFix},
    // Multiplies the frenzy price; a negative count would make frenzies free.
    {ProfileKey::kFrenzyCountToday, &PlayerProfile::frenzyCountToday, kCount,
     Group::kWithCrackleFix},
    // What the running battle's entry cost, paid back by a refund; never negative.
    {ProfileKey::kBattleEntryPaid, &PlayerProfile::battleEntryPaid, kCount},
};

template <typename T>
bool InRange(T value, Range range) {
    const auto v = static_cast<double>(value);
    return v >= range.low && v <= range.high;
}

std::string KeyOf(std::string_view prefix, ProfileKey key) {
    return std::string(prefix) + ProfileKeyName(key);
}

template <typename T>
T Read(const engine::SettingsStore& settings, const std::string& key, T fallback) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return settings.GetInt(key, fallback);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return settings.GetInt64(key, fallback);
    } else {
        return settings.GetFloat(key, fallback);
    }
}

template <typename T>
void Write(engine::SettingsStore& settings, const std::string& key, T value) {
    if constexpr (std::is_same_v<T, int32_t>) {
        settings.SetInt(key, value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        settings.SetInt64(key, value);
    } else {
        settings.SetFloat(key, value);
    }
}

// The upload bookkeeping's entries, kept apart from the profile's own key list.
enum class SyncKey { kUnsent, kSeen, kSent, kAccepted };

std::string SyncKeyOf(std::string_view prefix, SyncKey key) {
    static const std::array<std::string, 4> names = {
        engine::HiddenString("ProgressUnsent").Reveal(),
        engine::HiddenString("ProgressSeen").Reveal(),
        engine::HiddenString("ProgressSent").Reveal(),
        engine::HiddenString("ProgressAccepted").Reveal(),
    };
    return std::string(prefix) + names[static_cast<std::size_t>(key)];
}

void WriteCopy(engine::SettingsStore& settings, const std::string& key,
               const std::optional<ServerPlayerCopy>& copy) {
    if (copy) {
        settings.SetString(key, ProgressText(*copy));
    } else {
        settings.DeleteKey(key);
    }
}

std::optional<ServerPlayerCopy> ReadCopy(const engine::SettingsStore& settings,
                                         const std::string& key) {
    if (!settings.HasKey(key)) return std::nullopt;
    return ParseProgressText(settings.GetString(key));
}

}  // namespace

std::string ProfileStore::KeyPrefix(ProfileSlot slot) {
    const auto join = [](const std::string& first, const std::string& second) {
        return first + "0" + second;
    };
    switch (slot) {
        case ProfileSlot::kProduction:
            return join(engine::HiddenString("Brindlecove").Reveal(),
                        engine::HiddenString("Live").Reveal());
        case ProfileSlot::kDevelopment:
            return join(engine::HiddenString("Brindlecove").Reveal(),
                        engine::HiddenString("Dev").Reveal());
        case ProfileSlot::kLocal:
            break;
    }
    return join(engine::HiddenString("Brindlecove").Reveal(),
                engine::HiddenString("Local").Reveal());
}

bool ProfileStore::Save(const PlayerProfile& profile, std::string_view prefix,
                        const ProgressSync* sync) {
    settings_.SetString(KeyOf(prefix, ProfileKey::kUserID), profile.userID);
    for (const StoredNumber& entry : kStoredNumbers) {
        std::visit(
            [&](auto member) { Write(settings_, KeyOf(prefix, entry.key), profile.*member); },
            entry.field);
    }
    if (sync) {
        settings_.SetInt(SyncKeyOf(prefix, SyncKey::kUnsent), sync->unsent ? 1 : 0);
        WriteCopy(settings_, SyncKeyOf(prefix, SyncKey::kSeen),
                  sync->unsent ? sync->seen : std::nullopt);
        WriteCopy(settings_, SyncKeyOf(prefix, SyncKey::kSent), sync->sent);
        WriteCopy(settings_, SyncKeyOf(prefix, SyncKey::kAccepted), sync->accepted);
    }
    return settings_.Save();
}

ProgressSync ProfileStore::LoadProgress(std::string_view prefix) const {
    ProgressSync sync;
    sync.seen = ReadCopy(settings_, SyncKeyOf(prefix, SyncKey::kSeen));
    sync.sent = ReadCopy(settings_, SyncKeyOf(prefix, SyncKey::kSent));
    sync.accepted = ReadCopy(settings_, SyncKeyOf(prefix, SyncKey::kAccepted));
    sync.unsent =
        settings_.GetInt(SyncKeyOf(prefix, SyncKey::kUnsent), 0) == 1 && sync.seen.has_value();
    return sync;
}

void ProfileStore::Load(PlayerProfile& profile, std::string_view prefix) const {
    // Whatever is missing or unusable takes the value a new profile has, so that switching to
    // another server's slot starts from a fresh local profile rather than the previous slot's.
    const PlayerProfile fresh;
    const bool saved = settings_.HasKey(KeyOf(prefix, ProfileKey::kUserID));
    const bool crackleFixSaved =
        saved && settings_.HasKey(KeyOf(prefix, ProfileKey::kSoundCrackleFixOption));

    profile.firstRun = !saved;
    profile.userID = saved ? settings_.GetString(KeyOf(prefix, ProfileKey::kUserID)) : "";
    // The id goes out with every request: never send an empty one.
    if (profile.userID.empty()) profile.userID = PlayerProfile::DefaultUserID();

    for (const StoredNumber& entry : kStoredNumbers) {
        const bool read = entry.group == Group::kAlways ? saved : crackleFixSaved;
        std::visit(
            [&](auto member) {
                const auto fallback = fresh.*member;
                const auto value =
                    read ? Read(settings_, KeyOf(prefix, entry.key), fallback) : fallback;
                profile.*member = InRange(value, entry.range) ? value : fallback;
            },
            entry.field);
    }

    // Older versions kept vibration as on/off; their "on" is today's full vibration.
    const std::string oldVibrationKey = KeyOf(prefix, ProfileKey::kOldVibrationOption);
    if (saved && !settings_.HasKey(KeyOf(prefix, ProfileKey::kVibrationOption)) &&
        settings_.HasKey(oldVibrationKey)) {
        const int32_t old = settings_.GetInt(oldVibrationKey, fresh.vibrationOption);
        const int32_t level = old == 1 ? 2 : old;
        profile.vibrationOption = InRange(level, kVibration) ? level : fresh.vibrationOption;
    }

    profile.shownSpot = profile.currentSpot;
    profile.SettleWhatsNewMarker();
}
