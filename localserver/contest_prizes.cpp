// Prize tiers and brackets.
#include "localserver/contest_prizes.h"

#include <algorithm>

namespace localserver {
namespace {

// Turns a place in a field into a prize and a next bracket. PrizeFor and NextBracket share the
// percent test in Within, and bracket ids pass through Bounded, so neither a name lookup nor a
// move leaves the table.
constexpr std::array<const char*, kBracketCount> kBracketNames = {
    "Minnow Bracket", "Bluegill Bracket", "Crappie Bracket", "Walleye Bracket", "Lunker Bracket"};

std::int64_t Bounded(std::int64_t bracketId) {
    return std::clamp<std::int64_t>(bracketId, 0, kBracketCount - 1);
}

// Whether place `rank` lies within the top `percent` of the field.
bool Within(std::int64_t rank, std::int64_t entrants, int percent) {
    // Multiplying avoids the rounding of a division: place 2 of 10 is outside the top 10 percent,
    // as 200 > 100.
    return rank * 100 <= std::int64_t{percent} * entrants;
}

}  // namespace

std::string BracketName(std::int64_t bracketId) {
    return kBracketNames[static_cast<std::size_t>(Bounded(bracketId))];
}

Prize PrizeFor(std::int64_t rank, std::int64_t entrants) {
    if (rank < 1 || rank > entrants) return {};
    const PrizeTier& first = kPrizeTiers.front();
    // The winner is handled first, since in a field of 5 even place 1 misses the 10 percent tier
    // (100 > 50).
    if (rank == 1) return {first.currency, std::int64_t{first.prize} * 2};
    for (const PrizeTier& tier : kPrizeTiers) {
        if (Within(rank, entrants, tier.percent)) return {tier.currency, tier.prize};
    }
    return {kPrizeTiers.back().currency, kPrizeTiers.back().prize};
}

std::int64_t NextBracket(std::int64_t bracketId, std::int64_t rank, std::int64_t entrants) {
    const std::int64_t bracket = Bounded(bracketId);
    if (rank < 1 || rank > entrants) return bracket;
    if (rank == 1 || Within(rank, entrants, kPrizeTiers.front().percent)) {
        return Bounded(bracket + 1);
    }
    // Of 4 entrants only place 4 drops (16 > 12); place 3 stays (12 is not above 12).
    if (entrants >= 4 && rank * 4 > entrants * 3) return Bounded(bracket - 1);
    return bracket;
}

}  // namespace localserver
