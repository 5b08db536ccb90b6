// Tournament entries in SQLite, every value a bound parameter.
#include "localserver/contest_entries.h"

#include <algorithm>
#include <limits>

namespace localserver {
namespace {

// What the three lists select: who, their name (the progress row may be missing) and ounces.
constexpr const char* kTournamentSql =
    "SELECT e.user_id, COALESCE(p.nickname, ''), e.ounces, e.bass_count"
    " FROM contest_entries e LEFT JOIN player_progress p ON p.user_id = e.user_id"
    " WHERE e.contest_id = ?1 AND e.bracket_id = ?2"
    " ORDER BY e.ounces DESC, e.user_id";
// Sums a player's entries of the month across all brackets. The columns keep the order of the
// tournament list, because ReadStandings reads all three lists by position.
constexpr const char* kMonthSql =
    "SELECT e.user_id, COALESCE(p.nickname, ''), SUM(e.ounces) AS total, SUM(e.bass_count)"
    " FROM contest_entries e LEFT JOIN player_progress p ON p.user_id = e.user_id"
    " WHERE e.month = ?1 GROUP BY e.user_id ORDER BY total DESC, e.user_id";
constexpr const char* kAllTimeSql =
    "SELECT e.user_id, COALESCE(p.nickname, ''), SUM(e.ounces) AS total, SUM(e.bass_count)"
    " FROM contest_entries e LEFT JOIN player_progress p ON p.user_id = e.user_id"
    " GROUP BY e.user_id ORDER BY total DESC, e.user_id";

// Takes a query whose parameters are already bound and keeps the rows in the order SQL gives them.
// No rows make an empty list, which is a success and distinct from nullopt.
std::optional<Standings> ReadStandings(SqlStatement& query) {
    Standings standings;
    while (query.Row())
        standings.push_back({query.Text(0), query.Text(1), query.Int(2), query.Int(3)});
    // The loop also ends on an error, so without this check a list cut short would pass for the
    // full standings.
    if (query.Failed()) return std::nullopt;
    return standings;
}

}  // namespace

bool ContestEntries::CreateTable() {
    return db_.Execute(
        "CREATE TABLE IF NOT EXISTS contest_entries ("
        " user_id TEXT NOT NULL,"
        " contest_id INTEGER NOT NULL,"
        " bracket_id INTEGER NOT NULL,"
        " month INTEGER NOT NULL,"
        " bass_count INTEGER NOT NULL,"
        " ounces INTEGER NOT NULL,"
        " PRIMARY KEY (user_id, contest_id))");
}

bool ContestEntries::Record(std::string_view userId, std::int64_t contestId, std::int64_t bracketId,
                            int month, std::int64_t bassCount, std::int64_t ounces) {
    // Answers true because there is nothing to store; an entry from an earlier upload stays as it
    // was.
    if (bassCount <= 0) return true;
    // The primary key leaves one row per player and tournament, and a later upload replaces its
    // numbers instead of adding to them, so sending the same totals twice counts once. The WHERE
    // skips the write when nothing differs.
    SqlStatement upsert(db_,
                        "INSERT INTO contest_entries"
                        " (user_id, contest_id, bracket_id, month, bass_count, ounces)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                        " ON CONFLICT(user_id, contest_id) DO UPDATE SET"
                        " bracket_id = ?3, month = ?4, bass_count = ?5, ounces = ?6"
                        " WHERE bracket_id <> ?3 OR month <> ?4 OR bass_count <> ?5"
                        " OR ounces <> ?6");
    // An upload of -5 is kept as 0 and one of 3000000000 as 2147483647. A 64-bit SUM would need
    // more than four billion such entries to overflow.
    const std::int64_t kept =
        std::clamp<std::int64_t>(ounces, 0, std::numeric_limits<std::int32_t>::max());
    return upsert.Bind(1, userId)
        .Bind(2, contestId)
        .Bind(3, bracketId)
        .Bind(4, std::int64_t{month})
        .Bind(5, bassCount)
        .Bind(6, kept)
        .Run();
}

std::optional<Standings> ContestEntries::Tournament(std::int64_t contestId,
                                                    std::int64_t bracketId) const {
    // Only entries last recorded in this bracket appear: Record overwrites the bracket, so a
    // player is never listed in two brackets of one tournament.
    SqlStatement query(db_, kTournamentSql);
    query.Bind(1, contestId).Bind(2, bracketId);
    return ReadStandings(query);
}

std::optional<Standings> ContestEntries::Month(int month) const {
    SqlStatement query(db_, kMonthSql);
    query.Bind(1, std::int64_t{month});
    return ReadStandings(query);
}

std::optional<Standings> ContestEntries::AllTime() const {
    SqlStatement query(db_, kAllTimeSql);
    return ReadStandings(query);
}

std::optional<ContestEntries::Entry> ContestEntries::EntryOf(std::string_view userId,
                                                             std::int64_t contestId,
                                                             bool* failed) const {
    SqlStatement query(db_,
                       "SELECT bracket_id, bass_count, ounces FROM contest_entries"
                       " WHERE user_id = ?1 AND contest_id = ?2");
    query.Bind(1, userId).Bind(2, contestId);
    std::optional<Entry> entry;
    if (query.Row()) entry = Entry{query.Int(0), query.Int(1), query.Int(2)};
    // Written on success too, so a caller can reuse the flag without resetting it.
    if (failed != nullptr) *failed = query.Failed();
    return entry;
}

}  // namespace localserver
