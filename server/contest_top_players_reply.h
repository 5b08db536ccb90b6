// The leaderboards' reply record: the tournament list with its prize tiers, and the monthly and
// all-time lists, shared by the three top-players requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/server_reply_record.h"

// One line of a list. The rank is the row's place in its list, counted from 1.
struct LeaderboardRow {
    std::int32_t rank = 0;
    std::string name;
    std::int32_t ounces = 0;  // -1: a row the lists do not show

    bool Shown() const { return ounces != -1; }
};

// A reply rewrites the tournament part and the part of the list it asked for; the other lists
// keep what they held. Prize currency codes: 1 coins, 0 orbs.
struct ContestTopPlayersReply : ServerReplyRecord {
    std::int32_t tournamentNumber = 0;
    std::int32_t playerRank = 0;  // -1: not placed
    std::int32_t rowCount = 0;    // rows held: the smaller of entrantCount and the list's room
    std::int32_t entrantCount = 0;
    std::int32_t tier1Currency = 0;
    std::int32_t tier2Currency = 0;
    std::int32_t tier3Currency = 0;
    std::int32_t tier1Percent = 0;
    std::int32_t tier2Percent = 0;
    std::int32_t tier3Percent = 0;  // 100: everybody else
    std::int32_t tier1Prize = 0;    // the winner gets twice this
    std::int32_t tier2Prize = 0;
    std::int32_t tier3Prize = 0;
    std::vector<LeaderboardRow> tournamentRows;
    std::int32_t allTimeRank = 0;  // -1: not placed
    std::int32_t allTimeRowCount = 0;
    std::vector<LeaderboardRow> allTimeRows;
    std::int32_t monthlyRank = 0;  // -1: not placed
    std::int32_t monthlyOunces = 0;
    std::int32_t monthlyRowCount = 0;
    std::vector<LeaderboardRow> monthlyRows;
    std::string monthlyFeaturedName;
    std::int32_t monthlyFeaturedOunces = 0;  // 0 hides the featured line
};
