// Writes a contest top-players reply into its record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/contest_top_players_reply.h"

// `boardKind` is the leaderboard asked for (protocol::contest_top). A reply with the field count
// of its kind and a status of 0 whose every number reads, whose entrant count is not negative
// and whose list holds no more rows than it has room for, is written (the tournament part, and
// the monthly or all-time part for those kinds), and 0 returned. A reply with another status
// writes only that status and returns it. Anything else writes nothing and answers nullopt.
std::optional<std::int32_t> FillContestTopPlayersReply(const std::vector<std::string>& fields,
                                                       int boardKind,
                                                       ContestTopPlayersReply& record);
