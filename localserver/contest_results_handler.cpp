// The contest results and the contest closer: a finished tournament's result for the player who
// asks, settled once and answered the same until the game has collected it; the closer settles
// every finished tournament the player's list still holds.
#include <string>

#include "localserver/contest_prizes.h"
#include "localserver/contest_settlement.h"
#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/request_handlers.h"
#include "server/protocol/contest_fields.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

namespace cr = protocol::contest_results;

// Positions of the results request's values.
constexpr int kUserId = 0;
constexpr int kContestId = 1;

// A reply of the full length whose outcome carries no result: "no result" (status 0) or a
// refusal to settle yet (another status), which the game asks about again later.
Reply WithoutResult(int status) {
    protocol::ReplyBuilder reply;
    reply.Add(status).Add(cr::kNoResult);
    while (reply.FieldCount() < cr::kFieldCount) reply.Add(-1);
    return {200, reply.Text()};
}

// The tournament still runs here: not a result the game may drop.
constexpr int kStatusNotFinished = 1;

Reply ResultsReply(const HandlerContext& context) {
    const auto contest = protocol::ParseInt64(context.values[kContestId]);
    if (!contest) return Refused(kRefusedMalformed, "malformed values");
    const std::string& userId = context.values[kUserId];
    const Settlement settled = SettleContest(context.server, userId, *contest, context.now);
    switch (settled.outcome) {
        case SettleOutcome::kFailed:
            return Refused(kRefusedStorage, "storage");
        case SettleOutcome::kNotFinished:
            return WithoutResult(kStatusNotFinished);
        case SettleOutcome::kNoEntry:
            return WithoutResult(0);
        case SettleOutcome::kSettled:
            break;
    }
    const ContestResult& r = settled.result;
    // A prize is paid once: what the game has collected has no result any more.
    if (r.collected) return WithoutResult(0);
    protocol::ReplyBuilder reply;
    reply.Add(0)
        .Add(cr::kSettled)
        .Add(r.rank)
        .Add(r.prizeCurrency)
        .Add(r.prizeAmount)
        .Add(*contest)
        .Add(r.newBracketId)
        .Add(BracketName(r.newBracketId))
        .Add(r.playerOunces)
        .Add(r.featuredName)
        .Add(r.featuredOunces)
        .Add(r.playerFishCount)
        .Add(r.featuredFishCount);
    return {200, reply.Text()};
}

Reply CloserReply(const HandlerContext& context) {
    const std::string& userId = context.values[kUserId];
    auto row = context.server.Progress().LoadOrCreate(userId, "");
    if (!row) return Refused(kRefusedStorage, "storage");
    const auto listed = protocol::ParseIdList(
        (*row)[static_cast<std::size_t>(ProgressColumnIndex("previous_contests"))],
        protocol::player_login::kMaxPreviousContests);
    if (listed) {
        for (const std::int64_t contest : *listed) {
            if (SettleContest(context.server, userId, contest, context.now).outcome ==
                SettleOutcome::kFailed) {
                return Refused(kRefusedStorage, "storage");
            }
        }
    }
    protocol::ReplyBuilder reply;
    reply.Add(0);
    return {200, reply.Text()};
}

}  // namespace

void AddContestResultsHandler(LocalServer& server) {
    server.AddHandler(protocol::ContestResultsLayout(), ResultsReply);
}

void AddContestCloserHandler(LocalServer& server) {
    server.AddHandler(protocol::ContestCloserLayout(), CloserReply);
}

}  // namespace localserver
