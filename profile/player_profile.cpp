/*
 * Holds the rules for changing and reading the player's progress: bounded setters, talent lookups,
 * catch records and the packed forms of fish and lakes. Many fields are public and may hold
 * unbounded values, so the readers check indexes and bound results themselves instead of trusting
 * the setters. Sums are made in 64 bits and narrowed at the end. Talent values need the talent
 * table passed in, as the profile keeps only levels.
 */
#include "profile/player_profile.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/hidden_string.h"

namespace {

// Each species gets 9 bits, values 0 to 511, so a 64-bit value has room for seven species at most.
// Changing this changes the meaning of values already packed.
constexpr int kBiggestFishBits = 9;

// Levels and balances come from the server; a corrupt record must not overflow a sum.
int32_t SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool IsTalent(int32_t talent) {
    return talent >= 0 && talent < MAX_NUM_TALENT_TYPES;
}

bool IsFishType(int32_t fishType) {
    return fishType >= 0 && fishType < PlayerProfile::kFishTypeCount;
}

}  // namespace

std::string PlayerProfile::DefaultUserID() {
    return engine::HiddenString("0000").Reveal();
}

// Builds a fresh profile, copies over what survives, then replaces this one whole. A field not
// listed here falls back to its initial value, so a new field that must outlast a reset has to be
// added.
void PlayerProfile::ResetProfile() {
    // The member initialisers are the new-game values; a reset game keeps only these.
    PlayerProfile reset;
    reset.totalBassCount = totalBassCount;
    reset.totalOunces = totalOunces;
    reset.sessionOunces = sessionOunces;
    reset.shownSpot = shownSpot;
    reset.currentSpot = currentSpot;
    reset.welcomeTutorialShown = welcomeTutorialShown;
    reset.enterNicknameShown = enterNicknameShown;
    reset.talentTutorialShown = talentTutorialShown;
    reset.dailyContestShown = dailyContestShown;
    reset.achievementsTutorialShown = achievementsTutorialShown;
    reset.lakesTutorialShown = lakesTutorialShown;
    reset.buyGemsTutorialShown = buyGemsTutorialShown;
    reset.frenzyDay = frenzyDay;
    reset.frenzyCountToday = frenzyCountToday;
    reset.adsLeftInBlock = adsLeftInBlock;
    reset.fishSizeChoice = fishSizeChoice;
    *this = std::move(reset);
}

// The first talent adds one cast per level, so its level must be set before SetCastsRemaining is
// called, or casts are cut to the old maximum.
int64_t PlayerProfile::MaxCasts() const {
    return kBaseMaxCasts + talentLevels[TALENT_TYPE_HEARTY_FISHERMAN];
}

void PlayerProfile::SetCastsRemaining(int64_t value) {
    // Lowered first, then raised: a corrupt negative talent level still leaves 0, not below.
    castsRemaining = std::max<int64_t>(std::min(value, MaxCasts()), 0);
}

void PlayerProfile::SetOrbs(int32_t value) {
    orbs = std::max(value, 0);
}

// Levels count from 1 and rows from 0: level 1 reads row 0, and level 7 in a table of 5 rows reads
// row 4. Level 0, an unknown talent or an empty table gives 0.
int32_t PlayerProfile::TalentValue(const TalentTable& table, int32_t talent) const {
    if (!IsTalent(talent)) return 0;
    const auto& levels = table[static_cast<std::size_t>(talent)].levels;
    const int64_t level = talentLevels[static_cast<std::size_t>(talent)];
    if (level < 1 || levels.empty()) return 0;
    // A level above the table (a server value not yet bounded) reads as the top level.
    const auto row = static_cast<std::size_t>(std::min<int64_t>(level, std::ssize(levels)) - 1);
    return levels[row].value;
}

// Refuses a level outside the table and leaves the old one in place, rather than clamping it.
bool PlayerProfile::SetTalentLevel(const TalentTable& table, int32_t talent, int32_t level) {
    if (!IsTalent(talent)) return false;
    if (level < 0 || level > std::ssize(table[static_cast<std::size_t>(talent)].levels)) {
        return false;
    }
    talentLevels[static_cast<std::size_t>(talent)] = level;
    return true;
}

int32_t PlayerProfile::GetTalentLevel(int32_t talent) const {
    return IsTalent(talent) ? talentLevels[static_cast<std::size_t>(talent)] : 0;
}

int32_t PlayerProfile::TotalTalentLevels() const {
    int64_t sum = 0;
    for (int32_t level : talentLevels) sum += level;
    return SaturateToInt32(sum);
}

int32_t PlayerProfile::TotalGearLevels() const {
    return SaturateToInt32(int64_t{lureLevel} + attractantLevel + sonarLevel);
}

// Takes the day's new total, not the fish's weight, which is the difference: from 120 to 150
// ounces is a 30-ounce fish. The old total must be read before it is overwritten. The best day's
// count is copied from todaysBassCount as it stands at the call.
void PlayerProfile::RecordCatchOunces(int32_t newTodaysOunces, int32_t fishType) {
    const int32_t old = todaysOunces;
    todaysOunces = newTodaysOunces;
    if (highestDailyOunces < newTodaysOunces) {
        highestDailyBassCount = todaysBassCount;
        highestDailyOunces = newTodaysOunces;
    }
    const int64_t weight = int64_t{newTodaysOunces} - old;
    // An unknown species reads as 0 here and is then ignored by SetBiggestFish, so no record
    // changes.
    if (BiggestFish(fishType) < weight) SetBiggestFish(SaturateToInt32(weight), fishType);
}

int32_t PlayerProfile::BiggestFish(int32_t fishType) const {
    return IsFishType(fishType) ? biggestFish[static_cast<std::size_t>(fishType)] : 0;
}

void PlayerProfile::SetBiggestFish(int32_t ounces, int32_t fishType) {
    if (!IsFishType(fishType)) return;
    // A heavier entry would spill into the next species' bits of the packed value.
    biggestFish[static_cast<std::size_t>(fishType)] =
        std::clamp(ounces, int32_t{0}, kMaxBiggestFishOunces);
}

uint64_t PlayerProfile::PackedBiggestFish() const {
    uint64_t packed = 0;
    for (int j = 0; j < kFishTypeCount; ++j) {
        // Fields are public; bound again so a direct write cannot corrupt a neighbour.
        const auto entry = static_cast<uint64_t>(std::clamp(
            biggestFish[static_cast<std::size_t>(j)], int32_t{0}, kMaxBiggestFishOunces));
        // Species j starts at bit 9 * j: 100 ounces for species 1 adds 100 << 9, or 51200.
        packed |= entry << (kBiggestFishBits * j);
    }
    return packed;
}

// Reverses PackedBiggestFish. The maximum doubles as the bit mask, so it must have all nine low
// bits set, which is 511.
void PlayerProfile::UnpackBiggestFish(uint64_t packed) {
    for (int j = 0; j < kFishTypeCount; ++j) {
        biggestFish[static_cast<std::size_t>(j)] =
            static_cast<int32_t>((packed >> (kBiggestFishBits * j)) & kMaxBiggestFishOunces);
    }
}

int32_t PlayerProfile::LakesUnlockedMask() const {
    int32_t mask = 0;
    for (int i = 0; i < kLakeCount; ++i) {
        // Only the exact value 1 counts as unlocked. Lakes 0 and 2 open give 1 + 4 = 5.
        if (lakeUnlocked[static_cast<std::size_t>(i)] == 1) mask |= 1 << i;
    }
    return mask;
}

// Only opens lakes: a clear bit leaves the lake as it was, so a mask of 0 locks nothing.
void PlayerProfile::UnlockLakesFromMask(int32_t mask) {
    for (int i = 0; i < kLakeCount; ++i) {
        if ((mask >> i) & 1) lakeUnlocked[static_cast<std::size_t>(i)] = 1;
    }
}

// Clears the running counts only; the best-day records stay.
void PlayerProfile::StartNewDay() {
    todaysBassCount = 0;
    todaysOunces = 0;
}

void PlayerProfile::ResetBattleProgress() {
    battleNoticeShown = 0;
    battleJoined = 0;
    battleOunces = 0;
    battleEntryPaid = 0;
}

void PlayerProfile::ClearTutorialDone() {
    tutorialDone.fill(false);
}
