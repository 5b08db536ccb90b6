// Opaque battle tokens: what the player lookup hands out in place of another player's user id,
// and what a friend battle's create names its opponent by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localserver/sql_statement.h"

namespace localserver {

class BattleTokens {
  public:
    explicit BattleTokens(SqlDatabase& db) : db_(db) {}

    bool CreateTable();
    // The token of `target` (a player's user id, or a rival's mark), made at its first lookup
    // and kept; nullopt when the database or the random source fails.
    std::optional<std::string> TokenFor(std::string_view target);
    // Whom `token` stands for; nullopt for a token this server never gave.
    std::optional<std::string> TargetOf(std::string_view token) const;

  private:
    SqlDatabase& db_;
};

// How a rival is named as a token's target: never a user id, which is hexadecimal.
std::string RivalTarget(std::size_t rival);
std::optional<std::size_t> RivalOfTarget(std::string_view target);

}  // namespace localserver
