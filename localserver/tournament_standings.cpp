// Players and rivals in one list.
#include "localserver/tournament_standings.h"

#include <algorithm>
#include <string>

#include "localserver/local_server.h"

namespace localserver {

// Ranks stored players and generated rivals together. TournamentStandings starts from the
// bracket's stored entries, appends the rivals' catches as of `now`, whatever the bracket, and
// sorts the whole; ShownName gives entries without a nickname a common one.
std::string_view ShownName(const Standing& standing) {
    return standing.nickname.empty() ? std::string_view("Angler")
                                     : std::string_view(standing.nickname);
}

std::optional<Standings> TournamentStandings(LocalServer& server, std::int64_t contestId,
                                             std::int64_t bracketId, std::int64_t now) {
    auto standings = server.Contests().Tournament(contestId, bracketId);
    if (!standings) return std::nullopt;
    const RivalAnglers& rivals = server.Rivals();
    const std::int64_t length = server.ContestLength();
    for (std::size_t i = 0; i < rivals.Count(); ++i) {
        const std::int64_t fish = rivals.ContestFish(i, contestId, length, now);
        // A rival with no fish yet, as before the tournament starts, stays off the list.
        if (fish <= 0) continue;
        const RivalAngler& rival = rivals.All()[i];
        standings->push_back({std::string(kRivalIdPrefix) + rival.uniqueId, rival.nickname,
                              rivals.ContestOunces(i, contestId, length, now), fish});
    }
    std::stable_sort(standings->begin(), standings->end(),
                     [](const Standing& a, const Standing& b) {
                         // Heaviest first. Equal weights go by user id: at 40 ounces each, "a1"
                         // stands before "b2" whichever was added first.
                         if (a.ounces != b.ounces) return a.ounces > b.ounces;
                         return a.userId < b.userId;
                     });
    return standings;
}

}  // namespace localserver
