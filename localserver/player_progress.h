// The local server's copy of each player's progress: one row per player, what the statistics
// upload sends and the login returns.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/sql_statement.h"

namespace localserver {

// One column of the row: its name, whether it holds text, its new-game value (an SQL literal)
// and where it travels: its position in the login reply and in the statistics request (-1 for
// a value the upload does not send plainly).
struct ProgressColumn {
    const char* name;
    bool text;
    const char* newGame;
    int loginField;
    int statsValue;
};

// Every column in row order.
std::span<const ProgressColumn> ProgressColumns();
// Position of a column by name, for the few values read and written by hand.
int ProgressColumnIndex(std::string_view name);

class PlayerProgress {
  public:
    explicit PlayerProgress(SqlDatabase& db) : db_(db) {}

    bool CreateTable();
    // The player's row as texts in column order; a player without one gets a new game's row,
    // named `nickname`. Nullopt when the database fails.
    std::optional<std::vector<std::string>> LoadOrCreate(std::string_view userId,
                                                         std::string_view nickname);
    // Writes every column from `values` (texts in column order; numbers as decimal text).
    bool Save(std::string_view userId, const std::vector<std::string>& values);
    // The player's nickname and the unique id other players find them by.
    bool SetNickname(std::string_view userId, std::string_view nickname, std::string_view uniqueId);
    // Whether any player holds `uniqueId` as theirs.
    bool UniqueIdTaken(std::string_view uniqueId) const;
    // The player whose unique id is `uniqueId`: their user id and nickname.
    struct FoundPlayer {
        std::string userId;
        std::string nickname;
    };
    std::optional<FoundPlayer> FindByUniqueId(std::string_view uniqueId) const;

  private:
    // The player's row; nullopt without one, and `failed` set when the database fails.
    std::optional<std::vector<std::string>> Load(std::string_view userId, bool& failed) const;

    SqlDatabase& db_;
};

}  // namespace localserver
