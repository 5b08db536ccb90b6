// The local server's tournament entries: what each player landed in each tournament, from
// which the tournament, monthly and all-time standings are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/sql_statement.h"

namespace localserver {

// A player's place in a list: who, under which name, and how much they landed.
struct Standing {
    std::string userId;
    std::string nickname;
    std::int64_t ounces = 0;
    std::int64_t bassCount = 0;
};
using Standings = std::vector<Standing>;

class ContestEntries {
  public:
    explicit ContestEntries(SqlDatabase& db) : db_(db) {}

    bool CreateTable();
    // The player's catch in tournament `contestId` so far, as their latest upload tells it; an
    // upload with no fish landed changes nothing. Ounces are kept within 0 and 2^31 - 1, so no
    // total overflows.
    bool Record(std::string_view userId, std::int64_t contestId, std::int64_t bracketId, int month,
                std::int64_t bassCount, std::int64_t ounces);

    // Heaviest first, ties by user id; names come from the players' progress rows. Nullopt
    // when the database fails.
    std::optional<Standings> Tournament(std::int64_t contestId, std::int64_t bracketId) const;
    // Every tournament starting in `month` (year × 100 + month), summed per player.
    std::optional<Standings> Month(int month) const;
    std::optional<Standings> AllTime() const;

    // The player's own entry in one tournament.
    struct Entry {
        std::int64_t bracketId = 0;
        std::int64_t bassCount = 0;
        std::int64_t ounces = 0;
    };
    // Nullopt when the player has none (or the database fails; `failed` tells which).
    std::optional<Entry> EntryOf(std::string_view userId, std::int64_t contestId,
                                 bool* failed = nullptr) const;

  private:
    SqlDatabase& db_;
};

}  // namespace localserver
