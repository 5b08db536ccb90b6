// The local server's tournament calendar: which tournament a moment falls in, and the month a
// tournament counts toward.
#pragma once

#include <cstdint>
#include <optional>

namespace localserver {

// Tournaments start at this hour (UTC) and last the game settings' contest length, as the game
// counts them.
inline constexpr std::int64_t kContestStartHour = 5;
// A day, unless the server is told otherwise.
inline constexpr std::int64_t kDefaultContestLengthSeconds = 86400;

// The tournament running at `now` (seconds); 0 while the length is not positive.
std::int64_t LiveContestId(std::int64_t now, std::int64_t lengthSeconds);

// A month as year × 100 + month (UTC), for example 202612.
int MonthOf(std::int64_t seconds);
int PreviousMonth(int month);

// The month in which tournament `contestId` starts; nullopt for an id that names no time this
// calendar can place (not positive, or past the year 9999).
std::optional<int> ContestMonth(std::int64_t contestId, std::int64_t lengthSeconds);

}  // namespace localserver
