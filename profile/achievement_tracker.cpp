/*
 * Advances a player through an ordered table of goals, one row at a time. The place and the count
 * live in the PlayerProfile, while the tracker holds only the rows, which its constructor caps and
 * no method here changes afterwards. Fishing results and visits both pass through UpdateProgress,
 * which applies the rule of the row's kind and stops at the target. ClaimReward and SkipVisit then
 * move the profile to the next row with a count of 0. Row does not check its index, so each path
 * to it tests IsIndexValid first, directly or through a helper. BoundProgress has to run after a
 * login, before the loaded numbers are relied on.
 */
#include "profile/achievement_tracker.h"

#include <algorithm>
#include <utility>

#include "core/game_manager_script.h"
#include "core/weight_text.h"
#include "engine/hidden_string.h"
#include "profile/achievement_table.h"
#include "profile/player_profile.h"

namespace {

// A range test works because the kinds run without a gap from 1 to 15. ACHIEVEMENT_TYPE_NONE (0)
// and MAX_NUM_ACHIEVEMENT_TYPES (16) both fail it. A kind added after the striped bass needs the
// upper bound moved.
bool IsKnownType(int32_t type) {
    return type >= ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS &&
           type <= ACHIEVEMENT_TYPE_CATCH_X_TOTAL_STRIPED_BASS;
}

// The species a species kind counts, FISH_TYPE order from the largemouth bass.
int32_t SpeciesOf(int32_t type) {
    // Shoal bass, for example, is kind 13 and gives species 13 - 9 = 4. Kinds below 9 give a
    // negative number, so this is meant for the species kinds alone.
    return type - ACHIEVEMENT_TYPE_CATCH_X_TOTAL_LARGEMOUTH_BASS;
}

// The prefix and suffix around the target of the kinds whose description is one number.
std::pair<std::string, std::string> CountPieces(int32_t type) {
    using engine::HiddenString;
    // The pieces carry their own spaces, so the number goes straight between them: "Catch " + 10 +
    // " Shoal Bass". Kinds whose text has another shape are answered by GetDescription before it
    // gets here; the default is a pair of empty strings.
    switch (type) {
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_ROW:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Bass in a Row").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_CONTEST:
            return {HiddenString("Catch ").Reveal(),
                    HiddenString(" Bass Before the Tournament Ends").Reveal()};
        case ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS:
            return {HiddenString("Land ").Reveal(),
                    HiddenString(" Bass With a Perfect Double Hook Set").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_LARGEMOUTH_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Largemouth Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_SPOTTED_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Spotted Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_SMALLMOUTH_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Smallmouth Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_REDEYE_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Redeye Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_SHOAL_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Shoal Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_PEACOCK_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Peacock Bass").Reveal()};
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_STRIPED_BASS:
            return {HiddenString("Catch ").Reveal(), HiddenString(" Striped Bass").Reveal()};
        default:
            return {};
    }
}

// A sum kept within what the profile's 32-bit balances hold.
int32_t AddWithin(int32_t balance, int32_t amount) {
    // Widening one operand first makes the whole addition 64-bit. A balance of 2147483645 plus 5
    // gives 2147483650, which is then held at 2147483647 instead of overflowing.
    const int64_t sum = int64_t{balance} + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

AchievementTracker::AchievementTracker() : AchievementTracker(AchievementTableRows()) {}

AchievementTracker::AchievementTracker(std::vector<AchievementDefinition> rows)
    : definitions(std::move(rows)) {
    // Capping the stored rows once means ClaimReward can pay rewardAmount as it stands. A row of 8
    // orbs becomes 5, one of 3 stays 3, and coin rewards are not touched.
    for (AchievementDefinition& row : definitions) {
        if (row.rewardCurrency == CURRENCY_TYPE_ORBS && row.rewardAmount > kMaxOrbReward) {
            row.rewardAmount = kMaxOrbReward;
        }
    }
}

bool AchievementTracker::IsIndexValid(int32_t index) const {
    // The index comes from the server: a negative one indexes nothing either.
    return index >= 0 && index < Count();
}

const AchievementDefinition& AchievementTracker::Row(int32_t index) const {
    return definitions[static_cast<std::size_t>(index)];
}

ACHIEVEMENT_TYPE AchievementTracker::GetCurrentType(const PlayerProfile& profile) const {
    if (!IsIndexValid(profile.achievementID)) return ACHIEVEMENT_TYPE_NONE;
    return Row(profile.achievementID).type;
}

bool AchievementTracker::IsVisitType(ACHIEVEMENT_TYPE type) {
    return type == ACHIEVEMENT_TYPE_VISIT_FACEBOOK || type == ACHIEVEMENT_TYPE_VISIT_TWITTER;
}

bool AchievementTracker::IsComplete(int32_t index, int32_t progress) const {
    // The index test must come first, as Row would read outside the table. Reaching the target
    // exactly is enough, so a row with a target of 0 is complete from the start.
    return IsIndexValid(index) && progress >= Row(index).target;
}

bool AchievementTracker::IsCurrentComplete(const PlayerProfile& profile) const {
    return IsComplete(profile.achievementID, profile.achievementValue);
}

void AchievementTracker::UpdateProgress(int32_t index, int32_t& progress, bool caught,
                                        int32_t fishType, int32_t ounces,
                                        bool perfectDoubleHookSet) const {
    if (!IsIndexValid(index)) return;
    const AchievementDefinition& row = Row(index);
    // Worked in 64 bits: a weight added to a progress near the top of an int must not wrap.
    int64_t value = progress;
    // A row of an unknown kind is only logged: its progress gains nothing, but the limit at the
    // end still applies to it.
    if (!IsKnownType(row.type)) {
        GameManagerScript::DebugLog(engine::HiddenString("Incorrect ID!!!!!!").Reveal());
    } else {
        switch (row.type) {
            case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_BASS:
            case ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_CONTEST:
                if (caught) value += 1;
                break;
            case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES:
                if (caught) value += ounces;
                break;
            case ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS:
                // Two numbers of the row are in play: minimumOunces decides whether this fish
                // counts, target how many such fish are needed. With a minimum of 80, a fish of 79
                // ounces adds nothing and one of 80 adds 1.
                if (caught && ounces >= row.minimumOunces) value += 1;
                break;
            case ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_ROW:
                // The one kind that a lost fish sets back: a run of 4 goes to 0, not to 3.
                value = caught ? value + 1 : 0;
                break;
            case ACHIEVEMENT_TYPE_PERFORM_X_PERFECT_DOUBLE_HOOK_SETS:
                if (caught && perfectDoubleHookSet) value += 1;
                break;
            case ACHIEVEMENT_TYPE_VISIT_FACEBOOK:
            case ACHIEVEMENT_TYPE_VISIT_TWITTER:
                // Set rather than added, and without looking at `caught`, so any event that
                // reaches a visit row completes it. The callers therefore decide which events may
                // get this far.
                value = 1;
                break;
            // Only the species kinds, 9 to 15, arrive here: the other known kinds have a case
            // above and unknown ones were turned away before the switch.
            default:
                if (caught && fishType == SpeciesOf(row.type)) value += 1;
                break;
        }
    }
    // The surplus is dropped, not carried into the next row: 95 of 100 ounces plus a fish of 20
    // makes 115 and is stored as 100.
    progress = static_cast<int32_t>(std::min<int64_t>(value, row.target));
}

void AchievementTracker::ResetProgress(PlayerProfile& profile) const {
    if (IsIndexValid(profile.achievementID)) profile.achievementValue = 0;
}

void AchievementTracker::RecordFishingResult(PlayerProfile& profile, bool caught, int32_t fishType,
                                             int32_t ounces, bool perfectDoubleHookSet) const {
    // Without this return, UpdateProgress would set a visit row to 1 for any fish, even a lost
    // one.
    if (IsVisitType(GetCurrentType(profile))) return;
    UpdateProgress(profile.achievementID, profile.achievementValue, caught, fishType, ounces,
                   perfectDoubleHookSet);
}

void AchievementTracker::RecordVisit(PlayerProfile& profile, ACHIEVEMENT_TYPE network) const {
    // A visit counts as a lost largemouth for the fishing kinds: an in-a-row count would drop.
    if (!IsVisitType(network) || GetCurrentType(profile) != network) return;
    // The row is known to be a visit row by now, so the four values after the progress are not
    // read.
    UpdateProgress(profile.achievementID, profile.achievementValue, false, 0, 0, false);
}

void AchievementTracker::ResetContestProgressIfIncomplete(PlayerProfile& profile) const {
    // A completed contest row keeps its count, so its reward can still be claimed after the
    // tournament.
    if (GetCurrentType(profile) == ACHIEVEMENT_TYPE_CATCH_X_BASS_IN_A_CONTEST &&
        !IsCurrentComplete(profile)) {
        ResetProgress(profile);
    }
}

// A negative index moves to row 0 but keeps its progress, which is then bounded by that row: index
// -3 with progress 7 and a first target of 5 becomes index 0 with progress 5. An index past the
// end stays where it is. The second validity test also covers an empty table, where row 0 does not
// exist.
void AchievementTracker::BoundProgress(PlayerProfile& profile) const {
    if (!IsIndexValid(profile.achievementID)) {
        // Nothing to make progress toward; a negative index starts the table from its top.
        if (profile.achievementID < 0) profile.achievementID = 0;
        if (!IsIndexValid(profile.achievementID)) {
            profile.achievementValue = 0;
            return;
        }
    }
    const int32_t target = Row(profile.achievementID).target;
    // std::clamp needs its lower bound not to exceed its upper one, so a negative target is raised
    // to 0 here.
    profile.achievementValue = std::clamp(profile.achievementValue, 0, std::max(target, 0));
}

bool AchievementTracker::BadgeShown(const PlayerProfile& profile) const {
    if (!IsIndexValid(profile.achievementID)) return false;
    return (IsCurrentComplete(profile) && profile.achievementsTutorialShown) ||
           IsVisitType(GetCurrentType(profile));
}

// Payment comes before the advance, because the row paid is the one the profile still points to.
// The advance also sets the progress to 0, so a second call finds the next row and, for a target
// above 0, returns false without paying again.
bool AchievementTracker::ClaimReward(PlayerProfile& profile) const {
    if (!IsCurrentComplete(profile)) return false;
    const AchievementDefinition& row = Row(profile.achievementID);
    if (row.rewardCurrency == CURRENCY_TYPE_ORBS) {
        profile.SetOrbs(AddWithin(profile.GetOrbs(), row.rewardAmount));
    } else if (row.rewardCurrency == CURRENCY_TYPE_COINS) {
        profile.SetCoins(AddWithin(profile.coins, row.rewardAmount));
    }
    AdvanceToNextRow(profile);
    return true;
}

bool AchievementTracker::SkipVisit(PlayerProfile& profile) const {
    if (!IsVisitType(GetCurrentType(profile))) return false;
    AdvanceToNextRow(profile);
    return true;
}

// After the last row the index equals the row count: in a table of 296 rows, 295 becomes 296.
// IsIndexValid then fails and no achievement is current.
void AchievementTracker::AdvanceToNextRow(PlayerProfile& profile) {
    // Only ever called for a current row, so the index is below the row count and cannot wrap.
    profile.achievementID += 1;
    // Rows count from 0, so a count left standing would go toward the next row's target, or even
    // complete it.
    profile.achievementValue = 0;
}

std::string AchievementTracker::GetDescription(int32_t index) const {
    using engine::HiddenString;
    std::string text = HiddenString("Achievement").Reveal();
    if (!IsIndexValid(index)) return text;
    const AchievementDefinition& row = Row(index);
    // This switch takes the kinds whose text holds a weight or no number at all; the plain counts
    // break out of it to CountPieces below.
    switch (row.type) {
        case ACHIEVEMENT_TYPE_CATCH_X_TOTAL_OUNCES:
            return HiddenString("Catch ").Reveal() + OuncesToString(row.target, true) +
                   HiddenString(" of Bass").Reveal();
        case ACHIEVEMENT_TYPE_CATCH_X_Y_POUND_BASS:
            return HiddenString("Catch ").Reveal() + std::to_string(row.target) +
                   HiddenString(" Bass of ").Reveal() + OuncesToString(row.minimumOunces, true) +
                   HiddenString(" or More").Reveal();
        case ACHIEVEMENT_TYPE_VISIT_FACEBOOK:
            return HiddenString("Visit Us on Facebook").Reveal();
        case ACHIEVEMENT_TYPE_VISIT_TWITTER:
            return HiddenString("Follow Us on Twitter").Reveal();
        default:
            break;
    }
    // Tested before CountPieces, whose empty pair for an unknown kind would leave a bare number as
    // the description.
    if (!IsKnownType(row.type)) {
        GameManagerScript::DebugLog(
            HiddenString("GetDescription: unknown achievement kind").Reveal());
        return text;
    }
    auto [prefix, suffix] = CountPieces(row.type);
    return prefix + std::to_string(row.target) + suffix;
}
