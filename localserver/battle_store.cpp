// Battles in SQLite, every value a bound parameter; each side's standing is read at a moment.
#include "localserver/battle_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "engine/settings_store.h"

namespace localserver {
namespace {

// Read fetches these columns by position, so a change in their order must be made there too. The
// trailing space lets a WHERE clause follow directly.
constexpr const char* kColumns =
    "SELECT id, kind, contest_id, match_at, start_time, end_time, own_ounces, opponent_rival,"
    " opponent_nickname, paired_battle, closed, unfilled FROM battles ";

// Scrambles the bits so that neighbouring battle ids do not simply walk through the rivals in
// order. The same id gives the same result, and overflow wraps because the type is unsigned.
std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

constexpr std::int64_t kLongestBattleTime = 30LL * 86400;

// A missing store or key leaves the given value as it is; only stored values are clamped, so a
// stored -5 with a lowest of 0 becomes 0.
std::int64_t Setting(const engine::SettingsStore* settings, const char* key, std::int64_t value,
                     std::int64_t lowest) {
    if (settings == nullptr || !settings->HasKey(key)) return value;
    return std::clamp(settings->GetInt64(key, value), lowest, kLongestBattleTime);
}

}  // namespace

BattleTimes BattleTimesFromSettings(const engine::SettingsStore* settings, BattleTimes times) {
    times.waitSeconds = Setting(settings, kBattleWaitSetting, times.waitSeconds, 0);
    // The lowest length is 1, not 0, so that a battle's end stays after its start.
    times.lengthSeconds = Setting(settings, kBattleLengthSetting, times.lengthSeconds, 1);
    times.matchSeconds = Setting(settings, kBattleMatchSetting, times.matchSeconds, 0);
    return times;
}

// Shrinks the wait and the match delay along with the length. If the usual wait is 300, a length
// of 120 gives a wait of 120 and a match after at most 60. Halving keeps the match before the
// start, which Read requires, for any wait above 0.
BattleTimes ShortBattleTimes(std::int64_t lengthSeconds) {
    const BattleTimes usual;
    BattleTimes times;
    times.lengthSeconds = std::clamp(lengthSeconds, kShortestBattleSeconds, kLongestBattleSeconds);
    times.waitSeconds = std::min(usual.waitSeconds, times.lengthSeconds);
    times.matchSeconds = std::min(usual.matchSeconds, times.waitSeconds / 2);
    return times;
}

// Ids grow with each insert, which Current relies on to find the newest battle. A null
// opponent_rival or paired_battle means there is none, since 0 is a valid rival index. An existing
// table is left as it is, so a new column here does not reach old databases.
bool BattleStore::CreateTable() {
    return db_.Execute(
        "CREATE TABLE IF NOT EXISTS battles ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " user_id TEXT NOT NULL,"
        " kind INTEGER NOT NULL,"
        " contest_id INTEGER NOT NULL,"
        " created_at INTEGER NOT NULL,"
        " match_at INTEGER NOT NULL,"
        " start_time INTEGER NOT NULL,"
        " end_time INTEGER NOT NULL,"
        " own_ounces INTEGER NOT NULL DEFAULT 0,"
        " opponent_rival INTEGER,"
        " opponent_user TEXT,"
        " opponent_nickname TEXT NOT NULL DEFAULT '',"
        " paired_battle INTEGER,"
        " closed INTEGER NOT NULL DEFAULT 0,"
        " unfilled INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IF NOT EXISTS battles_by_user ON battles (user_id, id)");
}

// The clause passed in must use both ?1 and ?2, as both are bound. An empty result with failed
// false means no such battle. Failed can also be true beside a battle, when the paired side could
// not be read.
std::optional<BattleView> BattleStore::Read(const char* sql, std::string_view userId,
                                            std::int64_t id, std::int64_t now, bool& failed) const {
    failed = false;
    SqlStatement query(db_, (std::string(kColumns) + sql).c_str());
    query.Bind(1, userId).Bind(2, id);
    if (!query.Row()) {
        failed = query.Failed();
        return std::nullopt;
    }
    BattleView v;
    v.id = query.Int(0);
    v.kind = static_cast<BattleKind>(query.Int(1));
    v.contestId = query.Int(2);
    const std::int64_t matchAt = query.Int(3);
    v.startTime = query.Int(4);
    v.endTime = query.Int(5);
    v.ownOunces = query.Int(6);
    // Tested as text, because rival 0 and a null column would both read as 0.
    const bool rivalOpponent = !query.Text(7).empty();
    const auto rival = static_cast<std::size_t>(query.Int(7));
    const std::int64_t paired = query.Text(9).empty() ? -1 : query.Int(9);
    v.closed = query.Int(10) != 0;
    v.unfilled = query.Int(11) != 0;
    // A rival takes a battle up only before it starts; a friend is there from the entry.
    const bool matched = matchAt <= now && matchAt < v.startTime;
    // With a match at 1100 and a start at 1300, the state is 1 at 1099, 2 from 1100 on, and stays
    // 2 after the end. With the match at 1300 or later it stays 1 for good.
    v.state = matched ? 2 : 1;
    if (!matched) return v;
    v.opponentNickname = query.Text(8);
    if (rivalOpponent) {
        // Counts the current second but nothing outside the battle. For 1000 to 4600, the bound is
        // 1000 at time 900, 1001 at time 1000 and 4600 at time 5000.
        const std::int64_t upTo = std::clamp(now + 1, v.startTime, v.endTime);
        v.opponentOunces = rivals_.OuncesBetween(rival, v.startTime, upTo);
    } else if (paired >= 0) {
        // The other side's row holds its ounces as that player reported them, so both sides see
        // one set of figures.
        SqlStatement other(db_, "SELECT own_ounces FROM battles WHERE id = ?1");
        if (other.Bind(1, paired).Row()) v.opponentOunces = other.Int(0);
        failed = other.Failed();
    }
    return v;
}

std::optional<BattleView> BattleStore::Current(std::string_view userId, std::int64_t now,
                                               bool& failed) const {
    // The newest open battle counts, even one that has ended but was not closed. The test ?2 = ?2
    // is always true and only uses up the id that Read binds.
    return Read("WHERE user_id = ?1 AND closed = 0 AND ?2 = ?2 ORDER BY id DESC LIMIT 1", userId, 0,
                now, failed);
}

std::optional<BattleView> BattleStore::Find(std::string_view userId, std::int64_t id,
                                            std::int64_t now, bool& failed) const {
    return Read("WHERE user_id = ?1 AND id = ?2", userId, id, now, failed);
}

bool BattleStore::Busy(std::string_view userId, std::int64_t now, bool& failed) const {
    const auto current = Current(userId, now, failed);
    if (!current) return false;
    // A matched battle keeps the player busy until it is closed, even past its end. An unmatched
    // one stops counting at its start time, so the player can enter another.
    return current->state == 2 || now < current->startTime;
}

// Works in two steps because the rival is picked from the new row's id: insert first, then fill in
// the opponent.
std::optional<std::int64_t> BattleStore::Create(std::string_view userId, BattleKind kind,
                                                std::int64_t contestId, std::int64_t now,
                                                std::int64_t matchAt, std::int64_t start,
                                                std::int64_t end,
                                                const std::optional<BattleOpponent>& opponent) {
    SqlStatement insert(db_,
                        "INSERT INTO battles (user_id, kind, contest_id, created_at, match_at,"
                        " start_time, end_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!insert.Bind(1, userId)
             .Bind(2, static_cast<std::int64_t>(kind))
             .Bind(3, contestId)
             .Bind(4, now)
             .Bind(5, matchAt)
             .Bind(6, start)
             .Bind(7, end)
             .Run()) {
        return std::nullopt;
    }
    // SQLite keeps this id per connection, so no other insert may run on the connection between
    // the insert and this line.
    const std::int64_t id = sqlite3_last_insert_rowid(db_.Handle());
    BattleOpponent against;
    if (opponent) {
        against = *opponent;
    } else if (rivals_.Count() > 0) {
        against.rival =
            static_cast<std::size_t>(Mix(static_cast<std::uint64_t>(id)) % rivals_.Count());
    }
    // A rival's name comes from the list and replaces any name the caller gave.
    if (against.rival && *against.rival < rivals_.Count()) {
        against.nickname = rivals_.All()[*against.rival].nickname;
    }
    SqlStatement update(db_,
                        "UPDATE battles SET opponent_rival = ?2, opponent_user = ?3,"
                        " opponent_nickname = ?4 WHERE id = ?1");
    update.Bind(1, id);
    // Only one of ?2 and ?3 is bound; SQLite treats the unbound one as null, which marks the kind
    // of opponent that is not there.
    if (against.rival) {
        update.Bind(2, static_cast<std::int64_t>(*against.rival));
    } else {
        update.Bind(3, against.userId);
    }
    if (!update.Bind(4, against.nickname).Run()) return std::nullopt;
    return id;
}

// One statement sets both links, so they appear together: for 7 and 8, row 7 gets 8 and row 8 gets
// 7.
bool BattleStore::Pair(std::int64_t a, std::int64_t b) {
    SqlStatement pair(db_,
                      "UPDATE battles SET paired_battle = CASE id WHEN ?1 THEN ?2 ELSE ?1 END"
                      " WHERE id IN (?1, ?2)");
    return pair.Bind(1, a).Bind(2, b).Run();
}

bool BattleStore::RecordOunces(std::string_view userId, std::int64_t id, std::int64_t ounces) {
    // Keeps the figure between 0 and 2147483647, the range of a signed 32-bit number.
    const std::int64_t kept =
        std::clamp<std::int64_t>(ounces, 0, std::numeric_limits<std::int32_t>::max());
    SqlStatement update(
        db_, "UPDATE battles SET own_ounces = ?3 WHERE id = ?2 AND user_id = ?1 AND closed = 0");
    return update.Bind(1, userId).Bind(2, id).Bind(3, kept).Run();
}

// Takes the id alone, so the caller must first have found the battle through the player it belongs
// to.
bool BattleStore::Close(std::int64_t id) {
    SqlStatement update(db_, "UPDATE battles SET closed = 1 WHERE id = ?1");
    return update.Bind(1, id).Run();
}

// Leaves the battle open: Current still returns it until it is closed or a newer one exists.
bool BattleStore::MarkUnfilled(std::int64_t id) {
    SqlStatement update(db_, "UPDATE battles SET unfilled = 1 WHERE id = ?1");
    return update.Bind(1, id).Run();
}

}  // namespace localserver
