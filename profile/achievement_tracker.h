// The achievement tracker: the table, the progress rules and the player's place in the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/achievement_definition.h"

class PlayerProfile;

// Exactly one achievement is current: the row at the profile's achievementID, whose progress is
// the profile's achievementValue. Every count starts at 0 when its row becomes current, and
// claiming (or skipping a visit) makes the next row current.
//
// Both profile values come from the server's login reply, so every operation takes them as
// outside input: an index below 0 or past the end means no current achievement, and a progress
// outside 0..target is brought inside at login (BoundProgress).
class AchievementTracker {
  public:
    // Orb rewards never pay more than this.
    static constexpr int32_t kMaxOrbReward = 5;

    // The game's table.
    AchievementTracker();
    // Any rows, for tests of the rules; the orb cap applies to them too.
    explicit AchievementTracker(std::vector<AchievementDefinition> rows);

    const std::vector<AchievementDefinition>& Definitions() const { return definitions; }
    int32_t Count() const { return static_cast<int32_t>(definitions.size()); }
    // 0 <= index < Count().
    bool IsIndexValid(int32_t index) const;
    // The row at a valid index; callers check IsIndexValid first.
    const AchievementDefinition& Row(int32_t index) const;

    // The current row's kind, or ACHIEVEMENT_TYPE_NONE when no row is current.
    ACHIEVEMENT_TYPE GetCurrentType(const PlayerProfile& profile) const;
    static bool IsVisitType(ACHIEVEMENT_TYPE type);
    // A valid index whose progress has reached its target.
    bool IsComplete(int32_t index, int32_t progress) const;
    bool IsCurrentComplete(const PlayerProfile& profile) const;

    // Applies one event to `progress`, the progress of row `index`; it never ends above the
    // row's target. An invalid index changes nothing.
    void UpdateProgress(int32_t index, int32_t& progress, bool caught, int32_t fishType,
                        int32_t ounces, bool perfectDoubleHookSet) const;
    // Progress back to 0 when a row is current.
    void ResetProgress(PlayerProfile& profile) const;

    // A results page's fish, landed or lost, counted toward the current row. Visit rows are
    // left alone: only a visit completes them.
    void RecordFishingResult(PlayerProfile& profile, bool caught, int32_t fishType, int32_t ounces,
                             bool perfectDoubleHookSet) const;
    // A visit to `network`'s page (a visit kind) from the achievements popup: completes a
    // current row of that kind and leaves every other row alone.
    void RecordVisit(PlayerProfile& profile, ACHIEVEMENT_TYPE network) const;
    // At the end of a tournament: a contest row not yet complete starts again from 0.
    void ResetContestProgressIfIncomplete(PlayerProfile& profile) const;
    // After login: the progress into 0..target of the current row (a row past the end keeps 0).
    void BoundProgress(PlayerProfile& profile) const;

    // The fishing screen's badge: a current row that is complete once the player has been shown
    // the achievements, or a visit row, which is ready at once.
    bool BadgeShown(const PlayerProfile& profile) const;

    // Pays a complete current row (coins or orbs; other currencies pay nothing) and makes the
    // next row current. False, changing nothing, when the current row is not complete.
    bool ClaimReward(PlayerProfile& profile) const;
    // Makes the row after a current visit row current, paying nothing. False, changing nothing,
    // for any other kind.
    bool SkipVisit(PlayerProfile& profile) const;

    // The player-facing description of a row; a default text for an index without a row.
    std::string GetDescription(int32_t index) const;

  private:
    static void AdvanceToNextRow(PlayerProfile& profile);

    std::vector<AchievementDefinition> definitions;
};
