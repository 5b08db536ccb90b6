// The contest top players: the player's tournament standings with the prize tiers, and the
// month's or the all-time standings, from the tournament entries the statistics uploads made.
#include <algorithm>
#include <array>

#include "localserver/contest_calendar.h"
#include "localserver/contest_prizes.h"
#include "localserver/game_settings_fields.h"
#include "localserver/local_server.h"
#include "localserver/request_handlers.h"
#include "localserver/tournament_standings.h"
#include "server/protocol/contest_fields.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

namespace ct = protocol::contest_top;

// Positions of the request's values (its layout's field order).
constexpr int kUserId = 0;
constexpr int kBracketId = 1;
constexpr int kContestId = 2;
constexpr int kBoardKind = 3;

// The player's place in `standings`, counted from 1; -1 when not there.
std::int64_t RankOf(const Standings& standings, const std::string& userId) {
    const auto it = std::find_if(standings.begin(), standings.end(),
                                 [&](const Standing& s) { return s.userId == userId; });
    return it == standings.end() ? -1 : (it - standings.begin()) + 1;
}

std::int64_t OuncesOf(const Standings& standings, const std::string& userId) {
    const std::int64_t rank = RankOf(standings, userId);
    return rank < 0 ? 0 : standings[static_cast<std::size_t>(rank - 1)].ounces;
}

// The list's room filled from the top; the rows past the standings are hidden ones.
void AddRows(protocol::ReplyBuilder& reply, const Standings& standings) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(ct::kMaxRows); ++i) {
        if (i < standings.size()) {
            reply.Add(ShownName(standings[i])).Add(standings[i].ounces);
        } else {
            reply.Add("").Add(-1);
        }
    }
}

std::int64_t RowCount(const Standings& standings) {
    return std::min<std::int64_t>(static_cast<std::int64_t>(standings.size()), ct::kMaxRows);
}

Reply TopPlayersReply(const HandlerContext& context) {
    const auto bracket = protocol::ParseInt64(context.values[kBracketId]);
    const auto requestedContest = protocol::ParseInt64(context.values[kContestId]);
    const auto kind = protocol::ParseInt32(context.values[kBoardKind]);
    if (!bracket || !requestedContest || !kind || *kind < 0 || *kind >= ct::kBoardKindCount) {
        return Refused(kRefusedMalformed, "malformed values");
    }
    const std::string& userId = context.values[kUserId];
    // A game that does not know the running tournament yet (id 0) asks for the live one.
    const std::int64_t contest = *requestedContest > 0
                                     ? *requestedContest
                                     : LiveContestId(context.now, context.server.ContestLength());
    const ContestEntries& entries = context.server.Contests();
    const auto tournament = entries.Tournament(contest, *bracket);
    if (!tournament) return Refused(kRefusedStorage, "storage");

    protocol::ReplyBuilder reply;
    reply.Add(0).Add(0).Add(contest);
    for (const PrizeTier& tier : kPrizeTiers)
        reply.Add(tier.currency).Add(tier.percent).Add(tier.prize);
    reply.Add(RankOf(*tournament, userId)).Add(static_cast<std::int64_t>(tournament->size()));
    AddRows(reply, *tournament);
    if (*kind == ct::kTournament) return {200, reply.Text()};

    const int month = MonthOf(context.now);
    const auto board = *kind == ct::kMonthly ? entries.Month(month) : entries.AllTime();
    if (!board) return Refused(kRefusedStorage, "storage");
    reply.Add(OuncesOf(*board, userId)).Add(RankOf(*board, userId)).Add(RowCount(*board));
    if (*kind == ct::kMonthly) {
        // The featured line names last month's leader; 0 ounces hides it.
        const auto last = entries.Month(PreviousMonth(month));
        if (!last) return Refused(kRefusedStorage, "storage");
        if (last->empty()) {
            reply.Add("").Add(0);
        } else {
            reply.Add(ShownName(last->front())).Add(last->front().ounces);
        }
    } else {
        reply.Add("").Add(0);
    }
    AddRows(reply, *board);
    return {200, reply.Text()};
}

}  // namespace

void AddContestTopPlayersHandler(LocalServer& server) {
    server.AddHandler(protocol::ContestTopPlayersLayout(), TopPlayersReply);
}

}  // namespace localserver
