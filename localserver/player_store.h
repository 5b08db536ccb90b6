// The local server's players in SQLite: who they are and the session key last issued to each.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/sql_statement.h"

namespace localserver {

// The session key is kept only as the two encrypted parts that were sent to the player, never
// in clear.
struct EncryptedKeyParts {
    std::string part1;
    std::string part2;
};

class PlayerStore {
  public:
    // Opens (creating when needed) the database at `path`; ":memory:" keeps it in memory.
    bool Open(const std::string& path);

    bool Exists(std::string_view userId) const;
    // Adds the player when new and records the time it was last seen; a time no later than
    // the one kept writes nothing.
    bool Touch(std::string_view userId, std::int64_t now);
    // The latest time any player was seen; 0 with none.
    std::int64_t LatestSeen() const;
    bool StoreKeyParts(std::string_view userId, const EncryptedKeyParts& parts);
    std::optional<EncryptedKeyParts> KeyParts(std::string_view userId) const;
    // The same database holds the players' progress rows.
    SqlDatabase& Database() { return db_; }

  private:
    SqlDatabase db_;
};

}  // namespace localserver
