// Battle tokens in SQLite: sixteen random bytes each, bound to one target for good.
#include "localserver/battle_tokens.h"

#include <charconv>

#include "localserver/random_text.h"

namespace localserver {
namespace {

// Gives each target one random token and turns tokens back into targets. TokenFor looks for a
// stored token first and makes one only when the target has none, so repeated lookups give the
// same text; TargetOf reads the same table the other way. Rivals share that table with players
// through the marked text that RivalTarget writes and RivalOfTarget parses.
constexpr std::size_t kTokenBytes = 16;
constexpr std::string_view kRivalMark = "rival:";

}  // namespace

bool BattleTokens::CreateTable() {
    return db_.Execute(
        "CREATE TABLE IF NOT EXISTS battle_tokens ("
        " token TEXT PRIMARY KEY,"
        " target TEXT NOT NULL UNIQUE)");
}

std::optional<std::string> BattleTokens::TokenFor(std::string_view target) {
    SqlStatement known(db_, "SELECT token FROM battle_tokens WHERE target = ?1");
    if (known.Bind(1, target).Row()) return known.Text(0);
    // Row is false for an error as well as for no match; only a true miss may go on to make a
    // token.
    if (known.Failed()) return std::nullopt;
    auto token = RandomHex(kTokenBytes);
    if (!token) return std::nullopt;
    SqlStatement insert(db_, "INSERT INTO battle_tokens (token, target) VALUES (?1, ?2)");
    if (!insert.Bind(1, *token).Bind(2, target).Run()) return std::nullopt;
    return token;
}

std::optional<std::string> BattleTokens::TargetOf(std::string_view token) const {
    if (token.empty()) return std::nullopt;
    SqlStatement query(db_, "SELECT target FROM battle_tokens WHERE token = ?1");
    if (!query.Bind(1, token).Row()) return std::nullopt;
    return query.Text(0);
}

std::string RivalTarget(std::size_t rival) {
    return std::string(kRivalMark) + std::to_string(rival);
}

std::optional<std::size_t> RivalOfTarget(std::string_view target) {
    if (!target.starts_with(kRivalMark)) return std::nullopt;
    target.remove_prefix(kRivalMark.size());
    std::size_t rival = 0;
    const auto [end, error] = std::from_chars(target.data(), target.data() + target.size(), rival);
    // The whole rest must be a number: "rival:7" gives 7, while "rival:" and "rival:7x" give
    // nullopt. The index is not checked against the number of rivals.
    if (error != std::errc() || end != target.data() + target.size()) return std::nullopt;
    return rival;
}

}  // namespace localserver
