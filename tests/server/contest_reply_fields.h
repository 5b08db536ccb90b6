// Contest top-players replies as the server sends them, field by field, for tests to change;
// test_support::Joined makes the reply text.
#pragma once

#include <string>
#include <vector>

#include "server/protocol/contest_fields.h"
#include "tests/server/login_reply_fields.h"

namespace test_support {

namespace ct = protocol::contest_top;

// A good reply of `boardKind` with empty lists: tournament 77, the winner and the top 10% win
// orbs (5 each, the winner twice), the top 30% 500 coins, everybody else 100 coins.
inline std::vector<std::string> ContestReplyFields(int boardKind) {
    std::vector<std::string> f(static_cast<std::size_t>(ct::FieldCountFor(boardKind)), "0");
    const char* head[] = {"0",  "0",   "77", "0",   "10",  "5",  "1",
                          "30", "500", "1",  "100", "100", "-1", "0"};
    for (std::size_t i = 0; i < std::size(head); ++i) f[i] = head[i];
    const auto hideRows = [&f](int first) {
        for (int i = 0; i < ct::kMaxRows; ++i) {
            f[static_cast<std::size_t>(first + ct::kFieldsPerRow * i)] = " ";
            f[static_cast<std::size_t>(first + ct::kFieldsPerRow * i + 1)] = "-1";
        }
    };
    hideRows(ct::kTournamentFirstRow);
    if (boardKind != ct::kTournament) {
        f[ct::kBoardOunces] = "0";
        f[ct::kBoardRank] = "-1";
        f[ct::kBoardRowCount] = "0";
        f[ct::kFeaturedName] = " ";
        f[ct::kFeaturedOunces] = "0";
        hideRows(ct::kBoardFirstRow);
    }
    return f;
}

// Rows from `first` on: "<prefix><n>" for the n-th row, weighing `topOunces` less one a row.
inline void SetRows(std::vector<std::string>& f, int first, int count, const std::string& prefix,
                    int topOunces) {
    for (int i = 0; i < count; ++i) {
        f[static_cast<std::size_t>(first + ct::kFieldsPerRow * i)] = prefix + std::to_string(i + 1);
        f[static_cast<std::size_t>(first + ct::kFieldsPerRow * i + 1)] =
            std::to_string(topOunces - i);
    }
}

// The tournament part: `entrants` anglers, the first min(entrants, 100) of them listed.
inline void SetTournament(std::vector<std::string>& f, int entrants, int playerRank) {
    f[ct::kEntrantCount] = std::to_string(entrants);
    f[ct::kPlayerRank] = std::to_string(playerRank);
    SetRows(f, ct::kTournamentFirstRow, entrants < ct::kMaxRows ? entrants : ct::kMaxRows, "T",
            5000);
}

// The monthly or all-time part: `count` rows, the player at `rank` with `ounces`.
inline void SetBoard(std::vector<std::string>& f, int count, int rank, int ounces,
                     const std::string& prefix) {
    f[ct::kBoardRowCount] = std::to_string(count);
    f[ct::kBoardRank] = std::to_string(rank);
    f[ct::kBoardOunces] = std::to_string(ounces);
    SetRows(f, ct::kBoardFirstRow, count, prefix, 9000);
}

}  // namespace test_support
