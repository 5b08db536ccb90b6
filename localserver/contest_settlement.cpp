// The settlement of one tournament for one player.
#include "localserver/contest_settlement.h"

#include <algorithm>

#include "localserver/contest_calendar.h"
#include "localserver/contest_prizes.h"
#include "localserver/local_server.h"
#include "localserver/tournament_standings.h"

namespace localserver {

Settlement SettleContest(LocalServer& server, std::string_view userId, std::int64_t contestId,
                         std::int64_t now) {
    const std::int64_t length = server.ContestLength();
    if (length <= 0 || contestId <= 0) return {SettleOutcome::kNoEntry, {}};
    if (contestId >= LiveContestId(now, length)) return {SettleOutcome::kNotFinished, {}};

    bool failed = false;
    if (auto kept = server.Results().Find(userId, contestId, &failed)) {
        return {SettleOutcome::kSettled, *kept};
    }
    if (failed) return {};
    const auto entry = server.Contests().EntryOf(userId, contestId, &failed);
    if (failed) return {};
    if (!entry || entry->bassCount <= 0) return {SettleOutcome::kNoEntry, {}};

    // The standings as the tournament's last second left them.
    const std::int64_t lastSecond = contestId * length + kContestStartHour * 3600 + length - 1;
    const auto standings = TournamentStandings(server, contestId, entry->bracketId, lastSecond);
    if (!standings) return {};
    const auto own = std::find_if(standings->begin(), standings->end(),
                                  [&](const Standing& s) { return s.userId == userId; });
    if (own == standings->end()) return {SettleOutcome::kNoEntry, {}};

    ContestResult r;
    r.rank = (own - standings->begin()) + 1;
    r.entrants = static_cast<std::int64_t>(standings->size());
    const Prize prize = PrizeFor(r.rank, r.entrants);
    r.prizeCurrency = prize.currency;
    r.prizeAmount = prize.amount;
    r.newBracketId = NextBracket(entry->bracketId, r.rank, r.entrants);
    r.playerOunces = own->ounces;
    r.playerFishCount = own->bassCount;
    // The angler shown beside the player: the winner, or the runner-up when the player won.
    const auto featured = std::find_if(standings->begin(), standings->end(),
                                       [&](const Standing& s) { return s.userId != userId; });
    if (featured != standings->end()) {
        r.featuredName = std::string(ShownName(*featured));
        r.featuredOunces = featured->ounces;
        r.featuredFishCount = featured->bassCount;
    }
    if (!server.Results().Keep(userId, contestId, r)) return {};
    // Whoever settled it first, the kept result is the one every answer gives.
    auto kept = server.Results().Find(userId, contestId, &failed);
    if (!kept) return {};
    return {SettleOutcome::kSettled, *kept};
}

}  // namespace localserver
