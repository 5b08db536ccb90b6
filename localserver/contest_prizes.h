// The local server's tournament rules: the prize tiers every tournament pays, the brackets a
// player moves between, and what a place in a tournament earns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace localserver {

// A prize tier: its currency (1 coins, 0 orbs), its upper bound in percent of the entrants and
// its prize. The winner gets twice the first tier's prize.
struct PrizeTier {
    int currency;
    int percent;
    int prize;
};
inline constexpr std::array<PrizeTier, 3> kPrizeTiers{{{0, 10, 5}, {1, 30, 500}, {1, 100, 100}}};

// Brackets from the first (0), where every new player starts, up.
inline constexpr int kBracketCount = 5;
// The name of a bracket; an id outside the brackets names the nearest one.
std::string BracketName(std::int64_t bracketId);

struct Prize {
    int currency = 0;
    std::int64_t amount = 0;
};
// What place `rank` (from 1) among `entrants` pays; nothing outside 1..entrants.
Prize PrizeFor(std::int64_t rank, std::int64_t entrants);

// Where place `rank` among `entrants` sends a player of `bracketId`: the first tier moves up a
// bracket, the last quarter of a field of four or more down one, everybody else stays.
std::int64_t NextBracket(std::int64_t bracketId, std::int64_t rank, std::int64_t entrants);

}  // namespace localserver
