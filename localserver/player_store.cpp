// Player rows of the local server.
#include "localserver/player_store.h"

namespace localserver {

// Opens the database and keeps one row per player with the times first and last seen and an
// optional pair of key parts. Touch creates the row; StoreKeyParts only updates an existing one,
// so Touch must come first for a new player. KeyParts returns the pair only when both halves are
// set.
bool PlayerStore::Open(const std::string& path) {
    return db_.Open(path) && db_.Execute(
                                 "CREATE TABLE IF NOT EXISTS players ("
                                 " user_id TEXT PRIMARY KEY,"
                                 " created_at INTEGER NOT NULL,"
                                 " last_seen INTEGER NOT NULL,"
                                 " key_part1 TEXT,"
                                 " key_part2 TEXT)");
}

bool PlayerStore::Exists(std::string_view userId) const {
    SqlStatement query(db_, "SELECT 1 FROM players WHERE user_id = ?1");
    return query.Bind(1, userId).Row();
}

// The last-seen time only moves forward: with 100 stored, a call with 90 changes nothing and one
// with 120 stores 120. The creation time is set by the insert alone.
bool PlayerStore::Touch(std::string_view userId, std::int64_t now) {
    SqlStatement upsert(db_,
                        "INSERT INTO players (user_id, created_at, last_seen) VALUES (?1, ?2, ?2)"
                        " ON CONFLICT(user_id) DO UPDATE SET last_seen = ?2 WHERE last_seen < ?2");
    return upsert.Bind(1, userId).Bind(2, now).Run();
}

std::int64_t PlayerStore::LatestSeen() const {
    // MAX over an empty table is NULL, which COALESCE turns into 0.
    SqlStatement query(db_, "SELECT COALESCE(MAX(last_seen), 0) FROM players");
    return query.Row() ? query.Int(0) : 0;
}

bool PlayerStore::StoreKeyParts(std::string_view userId, const EncryptedKeyParts& parts) {
    SqlStatement update(db_,
                        "UPDATE players SET key_part1 = ?2, key_part2 = ?3 WHERE user_id = ?1");
    // The change count makes an unknown player a failure, as the UPDATE alone would succeed
    // without storing anything.
    return update.Bind(1, userId).Bind(2, parts.part1).Bind(3, parts.part2).Run() &&
           db_.Changes() == 1;
}

std::optional<EncryptedKeyParts> PlayerStore::KeyParts(std::string_view userId) const {
    SqlStatement query(db_,
                       "SELECT key_part1, key_part2 FROM players"
                       " WHERE user_id = ?1 AND key_part1 IS NOT NULL AND key_part2 IS NOT NULL");
    if (!query.Bind(1, userId).Row()) return std::nullopt;
    return EncryptedKeyParts{query.Text(0), query.Text(1)};
}

}  // namespace localserver
