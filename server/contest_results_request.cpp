// The contest-results request as data for the runner.
#include "server/contest_results_request.h"

#include "core/game_manager_script.h"
#include "server/protocol/contest_fields.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace cr = protocol::contest_results;

std::optional<AttemptVerdict> FillContestResultsReply(const std::vector<std::string>& fields,
                                                      ContestResultsReply& record) {
    // The count is checked before any field is read, so the reads by position below cannot run
    // past the end of a short reply.
    if (fields.size() != static_cast<std::size_t>(cr::kFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(cr::kStatusCode);
    const std::int64_t outcome = in.Int64(cr::kOutcome);
    // Status and outcome must both read before the record is touched, even though the outcome
    // plays no part when the status is not 0.
    if (!in.ok()) return std::nullopt;
    record.statusCode = status;
    if (status != 0) return AttemptVerdict::kEnd;
    if (outcome == cr::kNoResult) return AttemptVerdict::kNoData;
    if (outcome != cr::kSettled) return AttemptVerdict::kEnd;

    // The values are collected in a copy and moved in together, so the record never holds half of
    // a new result.
    ContestResultsReply r = record;
    r.playerRank = in.SaturatedInt(cr::kPlayerRank);
    r.prizeCurrency = in.SaturatedInt(cr::kPrizeCurrency);
    r.prizeAmount = in.SaturatedInt(cr::kPrizeAmount);
    r.tournamentNumber = in.SaturatedInt(cr::kTournamentNumber);
    r.newBracketID = in.SaturatedInt(cr::kNewBracketId);
    r.newBracketName = in.Text(cr::kNewBracketName);
    r.playerOunces = in.SaturatedInt(cr::kPlayerOunces);
    r.featuredName = in.Text(cr::kFeaturedName);
    r.featuredOunces = in.SaturatedInt(cr::kFeaturedOunces);
    r.playerFishCount = in.SaturatedInt(cr::kPlayerFishCount);
    r.featuredFishCount = in.SaturatedInt(cr::kFeaturedFishCount);
    // One check covers the eleven reads above.
    if (!in.ok()) return std::nullopt;
    record = std::move(r);
    // Status 0, outcome 2 and rank 4 give READY. With rank -1 the answer is NO_DATA, yet the other
    // ten values have still been written to the record.
    return record.playerRank == -1 ? AttemptVerdict::kNoData : AttemptVerdict::kReady;
}

const RequestKind& ContestResultsRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::ContestResultsLayout();
        k.gather = [](ServerScript&, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // The empty test has to come first, because front() on an empty list is undefined.
            if (!profile || profile->previousContests.empty()) {
                return std::optional<std::vector<std::string>>();
            }
            return std::optional<std::vector<std::string>>(
                {profile->userID, std::to_string(profile->previousContests.front())});
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto verdict = FillContestResultsReply(fields, server.messageContestResults);
            if (!verdict) return ReplyOutcome::Malformed();
            // The status is read from the record only after the fill. A verdict is returned only
            // once this reply's status has been written, so it cannot be one left by an earlier
            // reply.
            return ReplyOutcome{true, server.messageContestResults.statusCode, *verdict};
        };
        k.expectedFieldCount = cr::kFieldCount;
        // An empty body may be a reply cut short: asking again must not lose the result.
        k.onEmptyReply = AttemptVerdict::kRetry;
        return k;
    }();
    return kind;
}
