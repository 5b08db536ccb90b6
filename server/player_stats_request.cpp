// The player-statistics request as data for the runner.
#include "server/player_stats_request.h"

#include <algorithm>
#include <limits>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"
#include "server/stats_upload_context.h"

namespace ps = protocol::player_stats;

namespace {

// Uploads the player's progress as a long list of text values and reads back a status and the
// server's time. The gather step takes one snapshot of the profile and StatsUploadValues lays it
// out by position; beforeAttempt then renews only the time in that list. FillPlayerStatsReply
// handles the answer, keeping a 32-bit status in the record while returning the full 64-bit one
// for the verdict.
std::string Flag(bool value) {
    return value ? "1" : "0";
}

// Two talents share one value, four bits each: a level that does not fit is sent as the most
// that does rather than spill into its neighbour.
std::int32_t PackTalents(std::int32_t low, std::int32_t high) {
    // With four bits each, levels 3 and 5 pack to 3 + 5 * 16 = 83, and a level of 20 is sent as
    // 15. The lower bound matters too: the set high bits of a negative level would overwrite the
    // other talent.
    const auto fit = [](std::int32_t level) { return std::clamp(level, 0, ps::kTalentPackMask); };
    return fit(low) | (fit(high) << ps::kTalentPackShift);
}

}  // namespace

// Lays the snapshot out in the order the protocol fixes. Each value is placed by its named
// position, so the order of the lines below is free. The time is a separate parameter because it
// belongs to the session, not to the snapshot.
std::vector<std::string> StatsUploadValues(const StatsUploadSnapshot& s,
                                           std::int64_t serverTimeNow) {
    using std::to_string;
    // All positions exist from the start as empty strings. One that no line below fills would be
    // sent empty, and nothing would report it.
    std::vector<std::string> v(ps::kValueCount);
    v[ps::kUserId] = s.userID;
    v[ps::kUpdateContestData] = Flag(s.updateContestData);
    v[ps::kUpdateBracket] = Flag(s.updateBracket);
    v[ps::kUpdateGift] = Flag(s.updateGift);
    v[ps::kBracketId] = to_string(s.bracketID);
    v[ps::kCurLevel] = to_string(s.curLevel);
    v[ps::kExperienceThisLevel] = to_string(s.experienceThisLevel);
    v[ps::kTotalExperience] = to_string(s.totalExperience);
    v[ps::kTodaysBassCount] = to_string(s.todaysBassCount);
    v[ps::kTodaysOunces] = to_string(s.todaysOunces);
    v[ps::kBiggestFish] = to_string(s.biggestFishPacked);
    v[ps::kCastsRemaining] = to_string(s.castsRemaining);
    v[ps::kCoins] = to_string(s.coins);
    v[ps::kOrbs] = to_string(s.orbs);
    v[ps::kFishFrenzyStartTime] = to_string(s.fishFrenzyStartTime);
    v[ps::kCurrentLake] = to_string(s.currentLake);
    v[ps::kHeartsLostStartTime] = to_string(s.heartsLostStartTime);
    v[ps::kCurrentTalentUpgrade] = to_string(s.currentTalentUpgrade);
    v[ps::kCurrentTalentUpgradeLevel] = to_string(s.currentTalentUpgradeLevel);
    v[ps::kCurrentTalentUpgradeStartTime] = to_string(s.currentTalentUpgradeStartTime);
    v[ps::kCurrentContestId] = to_string(s.currentContestID);
    // The flags take consecutive positions from the welcome tutorial on, in array order. The
    // array's size sets the loop's length, so a longer array would write into the positions after
    // the flags.
    for (std::size_t i = 0; i < s.tutorialFlags.size(); ++i) {
        v[ps::kWelcomeTutorialShown + i] = Flag(s.tutorialFlags[i]);
    }
    v[ps::kLakesUnlocked] = to_string(s.lakesUnlocked);
    v[ps::kThisFishWeight] = to_string(s.thisFishWeight);
    v[ps::kCatchemRewardsLevel] = to_string(s.catchemRewardsLevel);
    v[ps::kHeartsAdWatched] = to_string(s.heartsAdWatched);
    v[ps::kAchievementId] = to_string(s.achievementID);
    v[ps::kAchievementValue] = to_string(s.achievementValue);
    // Only the first talents have a value of their own; talents 9 to 12 share two values below.
    for (int i = 0; i < ps::kPlainTalentCount; ++i) {
        v[ps::kTalentLevel0 + i] = to_string(s.talentLevels[static_cast<std::size_t>(i)]);
    }
    // The pairs are crossed, 9 with 12 and 10 with 11, and the first of each pair takes the low
    // bits. Swapping the arguments would still give a valid number but exchange the two levels.
    v[ps::kTalents9And12] = to_string(PackTalents(s.talentLevels[9], s.talentLevels[12]));
    v[ps::kTalents10And11] = to_string(PackTalents(s.talentLevels[10], s.talentLevels[11]));
    for (int i = 0; i < ps::kPreviousContestCount; ++i) {
        v[ps::kPreviousContest0 + i] = to_string(s.previousContests[static_cast<std::size_t>(i)]);
    }
    v[ps::kHighestDailyBassCount] = to_string(s.highestDailyBassCount);
    v[ps::kHighestDailyOunces] = to_string(s.highestDailyOunces);
    v[ps::kLureLevel] = to_string(s.lureLevel);
    v[ps::kAttractantLevel] = to_string(s.attractantLevel);
    v[ps::kSonarLevel] = to_string(s.sonarLevel);
    v[ps::kAdWatchedGemsTime] = to_string(s.adWatchedGemsTime);
    // beforeAttempt overwrites this same position, so the time given here is only the starting
    // value.
    v[ps::kServerTimeNow] = to_string(serverTimeNow);
    v[ps::kUpdateMissFish] = to_string(s.updateMissFish);
    v[ps::kInfiniteHearts] = Flag(s.infiniteHearts);
    v[ps::kPriorBattleId] = to_string(s.priorBattleID);
    v[ps::kBattleId] = to_string(s.battleID);
    v[ps::kUpdateBattleData] = Flag(s.updateBattleData);
    v[ps::kNextGiftAvailableTic] = to_string(s.nextGiftAvailableTic);
    v[ps::kBattleOunces] = to_string(s.battleOunces);
    return v;
}

// Returns the status in full width, or nullopt for a wrong field count or a field that is not a
// whole number. In the latter case the record is not changed.
std::optional<std::int64_t> FillPlayerStatsReply(const std::vector<std::string>& fields,
                                                 PlayerStatsReply& record) {
    if (fields.size() != static_cast<std::size_t>(ps::kReplyFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int64_t status = in.Int64(ps::kReplyStatusCode);
    const std::int64_t serverTime = in.Int64(ps::kReplyServerTime);
    if (!in.ok()) return std::nullopt;
    // The record keeps 32 bits of the status; a status beyond them is still not 0.
    record.statusCode = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(status, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    record.serverTime = serverTime;
    return status;
}

// Ties the steps together: gather runs on the profile and session, beforeAttempt works on the list
// that gather made, and fill writes to the server's statistics record.
const RequestKind& PlayerStatsRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::PlayerStatsLayout();
        k.gather = [](ServerScript&, const RequestStart& start) {
            const auto& profile = GameManagerScript::profile;
            const auto& session = GameManagerScript::session;
            // The session is required as well as the profile, because its time is read below.
            if (!profile || !session) return std::optional<std::vector<std::string>>();
            // The snapshot is turned into text here, so progress made after this point is not part
            // of this upload.
            const auto snapshot =
                TakeStatsUploadSnapshot(*profile, TakeStatsUploadContext(start.messageID));
            return std::optional<std::vector<std::string>>(
                StatsUploadValues(snapshot, session->serverTimeNow));
        };
        // Keeps the time current from one attempt to the next while the other values stay as
        // gathered. If the session is gone by then, the earlier time is left in place.
        k.beforeAttempt = [](ServerScript&, std::vector<std::string>& values) {
            if (const auto& session = GameManagerScript::session) {
                values[ps::kServerTimeNow] = std::to_string(session->serverTimeNow);
            }
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillPlayerStatsReply(fields, server.messagePlayerStats);
            if (!status) return ReplyOutcome::Malformed();
            // The outcome carries the clamped status from the record, while the test below uses
            // the full one. They agree on success, as the clamp gives 0 only for 0.
            ReplyOutcome outcome = ReplyOutcome::Status(server.messagePlayerStats.statusCode);
            // Any status but 0 ends the request. A malformed reply has already returned above with
            // its own outcome.
            if (*status != 0) outcome.verdict = AttemptVerdict::kEnd;
            return outcome;
        };
        // Counts the fields of the reply, which is separate from `kValueCount`, the size of the
        // list that is sent.
        k.expectedFieldCount = ps::kReplyFieldCount;
        return k;
    }();
    return kind;
}
