// Positions of the contest replies (results and top players), and the leaderboard kinds the
// top-players request names.
#pragma once

namespace protocol {

namespace contest_top {
// The leaderboard the request asks for, as it travels in the request.
inline constexpr int kTournament = 0;
inline constexpr int kMonthly = 1;
inline constexpr int kAllTime = 2;
inline constexpr int kBoardKindCount = 3;

// Every reply starts with the status, the tournament part and the prize tiers.
inline constexpr int kStatusCode = 0;
inline constexpr int kListFlag = 1;  // 0: the tournament list follows; anything else: none
inline constexpr int kTournamentNumber = 2;
inline constexpr int kTier1Currency = 3;  // a prize currency: 1 coins, 0 orbs
inline constexpr int kTier1Percent = 4;
inline constexpr int kTier1Prize = 5;
inline constexpr int kTier2Currency = 6;
inline constexpr int kTier2Percent = 7;
inline constexpr int kTier2Prize = 8;
inline constexpr int kTier3Currency = 9;
inline constexpr int kTier3Percent = 10;
inline constexpr int kTier3Prize = 11;
inline constexpr int kPlayerRank = 12;  // -1: not placed
inline constexpr int kEntrantCount = 13;
inline constexpr int kTournamentFirstRow = 14;  // row i: name at 14 + 2i, ounces at 15 + 2i

// Each list has room for this many rows of two fields (a name, then ounces; -1 hides a row).
inline constexpr int kMaxRows = 100;
inline constexpr int kFieldsPerRow = 2;
inline constexpr int kTournamentFieldCount = kTournamentFirstRow + kMaxRows * kFieldsPerRow;

// The monthly and all-time replies go on after the tournament part.
inline constexpr int kBoardOunces = 214;  // the player's weight this month; not read for all-time
inline constexpr int kBoardRank = 215;
inline constexpr int kBoardRowCount = 216;
inline constexpr int kFeaturedName = 217;    // monthly only
inline constexpr int kFeaturedOunces = 218;  // monthly only; 0 hides the line
inline constexpr int kBoardFirstRow = 219;
inline constexpr int kBoardFieldCount = kBoardFirstRow + kMaxRows * kFieldsPerRow;

static_assert(kTournamentFieldCount == 214 && kBoardOunces == kTournamentFieldCount);
static_assert(kBoardFieldCount == 419);

// The reply's field count for a leaderboard kind.
constexpr int FieldCountFor(int boardKind) {
    return boardKind == kTournament ? kTournamentFieldCount : kBoardFieldCount;
}
}  // namespace contest_top

namespace contest_results {
// The outcome of one finished tournament for the player who asks.
inline constexpr int kStatusCode = 0;
inline constexpr int kOutcome = 1;  // kSettled: the result follows; kNoResult: there is none
inline constexpr int kPlayerRank = 2;  // -1: no result either
inline constexpr int kPrizeCurrency = 3;  // a prize currency: 1 coins, 0 orbs
inline constexpr int kPrizeAmount = 4;  // before any doubling
inline constexpr int kTournamentNumber = 5;
inline constexpr int kNewBracketId = 6;
inline constexpr int kNewBracketName = 7;
inline constexpr int kPlayerOunces = 8;
inline constexpr int kFeaturedName = 9;
inline constexpr int kFeaturedOunces = 10;
inline constexpr int kPlayerFishCount = 11;
inline constexpr int kFeaturedFishCount = 12;
inline constexpr int kFieldCount = 13;

inline constexpr int kSettled = 2;
inline constexpr int kNoResult = -1;
// The prize currency codes of both contest replies.
inline constexpr int kPrizeOrbs = 0;
inline constexpr int kPrizeCoins = 1;
}  // namespace contest_results

}  // namespace protocol
