// Reading the contest top-players reply.
#include "server/contest_top_players_fill.h"

#include <algorithm>

#include "server/protocol/contest_fields.h"
#include "server/protocol/reply_text.h"

namespace ct = protocol::contest_top;

namespace {

// `count` rows from `first` on, ranked from 1; the caller has bounded the count.
std::vector<LeaderboardRow> ReadRows(protocol::FieldReader& in, int first, std::int32_t count) {
    // A row is a name followed by its ounces, starting kFieldsPerRow fields after the row before.
    // The rank is not in the reply but comes from the position: the third row (i = 2) gets rank 3
    // and its name from first + 2 * kFieldsPerRow.
    std::vector<LeaderboardRow> rows(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        LeaderboardRow& row = rows[static_cast<std::size_t>(i)];
        row.rank = i + 1;
        row.name = in.Text(first + ct::kFieldsPerRow * i);
        row.ounces = in.SaturatedInt(first + ct::kFieldsPerRow * i + 1);
    }
    return rows;
}

// A list's own row count: more rows than the list has room for would be read from past its end.
std::optional<std::int32_t> BoardRowCount(protocol::FieldReader& in) {
    const std::int64_t count = in.Int64(ct::kBoardRowCount);
    // The range is tested in 64 bits, so a count too large for 32 bits is refused here instead of
    // being cut down by the cast below to one that looks valid.
    if (count < 0 || count > ct::kMaxRows) return std::nullopt;
    return static_cast<std::int32_t>(count);
}

}  // namespace

std::optional<std::int32_t> FillContestTopPlayersReply(const std::vector<std::string>& fields,
                                                       int boardKind,
                                                       ContestTopPlayersReply& record) {
    // The kind is checked first, so FieldCountFor is only asked about a board that exists.
    if (boardKind < 0 || boardKind >= ct::kBoardKindCount) return std::nullopt;
    if (fields.size() != static_cast<std::size_t>(ct::FieldCountFor(boardKind))) {
        return std::nullopt;
    }
    protocol::FieldReader in(fields);
    const std::int32_t status = in.Int(ct::kStatusCode);
    if (!in.ok()) return std::nullopt;
    if (status != 0) {
        record.statusCode = status;
        return status;
    }

    // Starting from the present record keeps the lists this reply does not carry: a monthly reply
    // leaves the all-time rows as they were.
    ContestTopPlayersReply r = record;
    r.statusCode = status;
    r.tournamentNumber = in.SaturatedInt(ct::kTournamentNumber);
    r.tier1Currency = in.SaturatedInt(ct::kTier1Currency);
    r.tier1Percent = in.SaturatedInt(ct::kTier1Percent);
    r.tier1Prize = in.SaturatedInt(ct::kTier1Prize);
    r.tier2Currency = in.SaturatedInt(ct::kTier2Currency);
    r.tier2Percent = in.SaturatedInt(ct::kTier2Percent);
    r.tier2Prize = in.SaturatedInt(ct::kTier2Prize);
    r.tier3Currency = in.SaturatedInt(ct::kTier3Currency);
    r.tier3Percent = in.SaturatedInt(ct::kTier3Percent);
    r.tier3Prize = in.SaturatedInt(ct::kTier3Prize);
    // Reset before the list flag is looked at, because a flag other than 0 skips the block below
    // and the copy would otherwise keep the rank and rows of an earlier tournament reply.
    r.playerRank = -1;
    r.rowCount = 0;
    r.entrantCount = 0;
    r.tournamentRows.clear();
    if (in.Int64(ct::kListFlag) == 0) {
        r.playerRank = in.SaturatedInt(ct::kPlayerRank);
        const std::int64_t entrants = in.Int64(ct::kEntrantCount);
        // A negative count would turn into a huge vector size in ReadRows.
        if (entrants < 0) return std::nullopt;
        r.entrantCount = in.SaturatedInt(ct::kEntrantCount);
        // The smaller value is taken in 64 bits and only then narrowed, so the result lies between
        // 0 and kMaxRows however many entrants the server reports.
        r.rowCount = static_cast<std::int32_t>(std::min<std::int64_t>(entrants, ct::kMaxRows));
        r.tournamentRows = ReadRows(in, ct::kTournamentFirstRow, r.rowCount);
    }

    if (boardKind == ct::kAllTime) {
        in.Int64(ct::kBoardOunces);  // the all-time reply carries it, but nothing shows it
        r.allTimeRank = in.SaturatedInt(ct::kBoardRank);
        const auto count = BoardRowCount(in);
        // This must return before ReadRows, which trusts the count both to size the vector and to
        // work out field positions.
        if (!count) return std::nullopt;
        r.allTimeRowCount = *count;
        r.allTimeRows = ReadRows(in, ct::kBoardFirstRow, *count);
    } else if (boardKind == ct::kMonthly) {
        r.monthlyOunces = in.SaturatedInt(ct::kBoardOunces);
        r.monthlyRank = in.SaturatedInt(ct::kBoardRank);
        const auto count = BoardRowCount(in);
        if (!count) return std::nullopt;
        r.monthlyRowCount = *count;
        r.monthlyFeaturedName = in.Text(ct::kFeaturedName);
        r.monthlyFeaturedOunces = in.SaturatedInt(ct::kFeaturedOunces);
        r.monthlyRows = ReadRows(in, ct::kBoardFirstRow, *count);
    }
    // Checked after the last read, so a bad number in either part discards the whole copy.
    if (!in.ok()) return std::nullopt;
    record = std::move(r);
    return record.statusCode;
}
