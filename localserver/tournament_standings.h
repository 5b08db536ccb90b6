// The standings of one bracket's tournament: the players' entries and the rival anglers who have
// landed a fish in it, heaviest first.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "localserver/contest_entries.h"

namespace localserver {

class LocalServer;

// A rival's place in the standings carries this prefix before the rival's code as its user id,
// so no player's id can match it.
inline constexpr const char* kRivalIdPrefix = "rival:";

// The name a list shows: a player who has not chosen a nickname still shows.
std::string_view ShownName(const Standing& standing);

// As of `now` (the rivals' catches grow with the clock); ties go to the earlier user id. Nullopt
// when the database fails.
std::optional<Standings> TournamentStandings(LocalServer& server, std::int64_t contestId,
                                             std::int64_t bracketId, std::int64_t now);

}  // namespace localserver
