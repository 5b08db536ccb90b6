// Settled tournaments in SQLite, every value a bound parameter.
#include "localserver/contest_results.h"

#include <algorithm>

namespace localserver {

// Stores one row per player and tournament and tracks whether its prize has been collected. Keep
// writes a result as uncollected, Find reads it back, and CollectAllBut later sets the flag on
// those the caller no longer lists. Nothing here clears the flag or changes the other columns once
// a row exists.
bool ContestResults::CreateTable() {
    return db_.Execute(
        "CREATE TABLE IF NOT EXISTS contest_results ("
        " user_id TEXT NOT NULL,"
        " contest_id INTEGER NOT NULL,"
        " rank INTEGER NOT NULL,"
        " entrants INTEGER NOT NULL,"
        " prize_currency INTEGER NOT NULL,"
        " prize_amount INTEGER NOT NULL,"
        " new_bracket_id INTEGER NOT NULL,"
        " player_ounces INTEGER NOT NULL,"
        " player_fish INTEGER NOT NULL,"
        " featured_name TEXT NOT NULL,"
        " featured_ounces INTEGER NOT NULL,"
        " featured_fish INTEGER NOT NULL,"
        " collected INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY (user_id, contest_id))");
}

std::optional<ContestResult> ContestResults::Find(std::string_view userId, std::int64_t contestId,
                                                  bool* failed) const {
    SqlStatement query(db_,
                       "SELECT rank, entrants, prize_currency, prize_amount, new_bracket_id,"
                       " player_ounces, player_fish, featured_name, featured_ounces,"
                       " featured_fish, collected FROM contest_results"
                       " WHERE user_id = ?1 AND contest_id = ?2");
    query.Bind(1, userId).Bind(2, contestId);
    std::optional<ContestResult> result;
    if (query.Row()) {
        // The values fill ContestResult by position, so the SELECT's columns and the struct's
        // fields must stay in the same order; a new field needs its place in both.
        result = ContestResult{query.Int(0), query.Int(1),      static_cast<int>(query.Int(2)),
                               query.Int(3), query.Int(4),      query.Int(5),
                               query.Int(6), query.Text(7),     query.Int(8),
                               query.Int(9), query.Int(10) != 0};
    }
    // A missing row and an error both leave the result empty; this flag is what tells them apart.
    if (failed != nullptr) *failed = query.Failed();
    return result;
}

bool ContestResults::Keep(std::string_view userId, std::int64_t contestId, const ContestResult& r) {
    // OR IGNORE leaves an existing row untouched, its collected flag included, so settling again
    // cannot reopen a paid prize. The caller's r.collected is not stored: a new row starts at 0.
    // To learn which result stands, read it with Find.
    SqlStatement insert(db_,
                        "INSERT OR IGNORE INTO contest_results (user_id, contest_id, rank,"
                        " entrants, prize_currency, prize_amount, new_bracket_id, player_ounces,"
                        " player_fish, featured_name, featured_ounces, featured_fish, collected)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, 0)");
    return insert.Bind(1, userId)
        .Bind(2, contestId)
        .Bind(3, r.rank)
        .Bind(4, r.entrants)
        .Bind(5, std::int64_t{r.prizeCurrency})
        .Bind(6, r.prizeAmount)
        .Bind(7, r.newBracketId)
        .Bind(8, r.playerOunces)
        .Bind(9, r.playerFishCount)
        .Bind(10, r.featuredName)
        .Bind(11, r.featuredOunces)
        .Bind(12, r.featuredFishCount)
        .Run();
}

bool ContestResults::CollectAllBut(std::string_view userId,
                                   const std::vector<std::int64_t>& stillListed) {
    // One statement per result keeps every value a bound parameter whatever the list's length.
    SqlStatement query(db_,
                       "SELECT contest_id FROM contest_results"
                       " WHERE user_id = ?1 AND collected = 0");
    query.Bind(1, userId);
    // The ids are gathered before any update, so the table is not changed while the SELECT is
    // still stepping through it.
    std::vector<std::int64_t> open;
    while (query.Row()) open.push_back(query.Int(0));
    // Stops before anything is marked if the list of open results could not be read in full.
    if (query.Failed()) return false;
    for (const std::int64_t contest : open) {
        // With 4, 5 and 6 open and only 5 still listed, 4 and 6 are marked. An empty list marks
        // every open result, so a caller must not pass one in place of a list it failed to read.
        if (std::find(stillListed.begin(), stillListed.end(), contest) != stillListed.end()) {
            continue;
        }
        SqlStatement update(db_,
                            "UPDATE contest_results SET collected = 1"
                            " WHERE user_id = ?1 AND contest_id = ?2");
        // A failure here leaves the results already marked as they are, unless the caller runs
        // this in a transaction. Calling again is harmless, since the SELECT then finds only those
        // still uncollected.
        if (!update.Bind(1, userId).Bind(2, contest).Run()) return false;
    }
    return true;
}

}  // namespace localserver
