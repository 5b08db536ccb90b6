// Held gifts in SQLite, every value a bound parameter.
#include "localserver/player_gifts.h"

#include <charconv>

namespace localserver {

namespace {

// Parses the text form of a gift and keeps at most one gift per player, in a table whose primary
// key is the user id. ParseHeldGift checks the type and amount, Hold writes the result, Waiting
// reads it without removing it, and Taken deletes the row. Hold checks no ranges itself, so a
// HeldGift built by other means must already respect them. CreateTable has to succeed before the
// other statements can find their table.
constexpr std::int64_t kMaxGiftAmount = 1000000;

// The whole text must be the number: "12" gives 12, while "12x" stops at the x and fails. Empty
// text and values beyond 64 bits fail through the error code.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<HeldGift> ParseHeldGift(std::string_view text) {
    // Only the first three colons separate parts, so "u1:2:50:a:b" gives user u1, type 2, amount
    // 50 and message "a:b". A colon in first place would mean an empty user id and is refused.
    const auto first = text.find(':');
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    const auto second = text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto third = text.find(':', second + 1);
    if (third == std::string_view::npos) return std::nullopt;
    const auto type = WholeNumber(text.substr(first + 1, second - first - 1));
    const auto amount = WholeNumber(text.substr(second + 1, third - second - 1));
    if (!type || *type < 0 || *type > 3) return std::nullopt;
    if (!amount || *amount < 1 || *amount > kMaxGiftAmount) return std::nullopt;
    HeldGift gift;
    gift.userId = std::string(text.substr(0, first));
    gift.type = *type;
    gift.amount = *amount;
    const std::string_view message = text.substr(third + 1);
    gift.message = message.empty() ? " " : std::string(message);
    return gift;
}

bool PlayerGifts::CreateTable() {
    return db_.Execute(
        "CREATE TABLE IF NOT EXISTS player_gifts ("
        " user_id TEXT PRIMARY KEY,"
        " type INTEGER NOT NULL,"
        " amount INTEGER NOT NULL,"
        " message TEXT NOT NULL)");
}

bool PlayerGifts::Hold(const HeldGift& gift) {
    SqlStatement upsert(db_,
                        "INSERT INTO player_gifts (user_id, type, amount, message)"
                        " VALUES (?1, ?2, ?3, ?4)"
                        " ON CONFLICT(user_id) DO UPDATE SET type = ?2, amount = ?3, message = ?4");
    return upsert.Bind(1, gift.userId)
        .Bind(2, gift.type)
        .Bind(3, gift.amount)
        .Bind(4, gift.message)
        .Run();
}

std::optional<HeldGift> PlayerGifts::Waiting(std::string_view userId) const {
    SqlStatement query(db_, "SELECT type, amount, message FROM player_gifts WHERE user_id = ?1");
    query.Bind(1, userId);
    if (!query.Row()) return std::nullopt;
    HeldGift gift;
    gift.userId = std::string(userId);
    gift.type = query.Int(0);
    gift.amount = query.Int(1);
    gift.message = query.Text(2);
    return gift;
}

bool PlayerGifts::Taken(std::string_view userId) {
    SqlStatement remove(db_, "DELETE FROM player_gifts WHERE user_id = ?1");
    return remove.Bind(1, userId).Run();
}

}  // namespace localserver
