// The local server's settled tournaments: each player's result in each finished tournament,
// made once and kept, and whether the player has collected it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/sql_statement.h"

namespace localserver {

struct ContestResult {
    std::int64_t rank = -1;
    std::int64_t entrants = 0;
    int prizeCurrency = 0;  // 1 coins, 0 orbs
    std::int64_t prizeAmount = 0;
    std::int64_t newBracketId = 0;
    std::int64_t playerOunces = 0;
    std::int64_t playerFishCount = 0;
    std::string featuredName;
    std::int64_t featuredOunces = 0;
    std::int64_t featuredFishCount = 0;
    bool collected = false;
};

class ContestResults {
  public:
    explicit ContestResults(SqlDatabase& db) : db_(db) {}

    bool CreateTable();
    // The player's result in the tournament; nullopt when there is none yet (or the database
    // fails; `failed` tells which).
    std::optional<ContestResult> Find(std::string_view userId, std::int64_t contestId,
                                      bool* failed = nullptr) const;
    // Keeps the result unless the player already has one for the tournament: a result, once
    // made, never changes.
    bool Keep(std::string_view userId, std::int64_t contestId, const ContestResult& result);
    // The player's uncollected results of every tournament no longer among `stillListed` count
    // as collected: the game drops a tournament from its list once it has paid the prize.
    bool CollectAllBut(std::string_view userId, const std::vector<std::int64_t>& stillListed);

  private:
    SqlDatabase& db_;
};

}  // namespace localserver
