// The local server's battles in SQLite: who battles whom, in which window, and how each stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/rival_anglers.h"
#include "localserver/sql_statement.h"

namespace engine {
class SettingsStore;
}

namespace localserver {

// The clock of quick and friend battles; a tournament battle fills the next tournament.
struct BattleTimes {
    std::int64_t waitSeconds = 300;     // from the entry to the start
    std::int64_t lengthSeconds = 3600;  // from the start to the end
    // A rival takes up a waiting quick or tournament battle this long after the entry; a battle
    // whose start comes first is never filled.
    std::int64_t matchSeconds = 60;
};

// The settings entries that replace the battle times (whole seconds), so that a test or a demo
// can run short battles.
inline constexpr const char* kBattleWaitSetting = "localserver.battle_wait_seconds";
inline constexpr const char* kBattleLengthSetting = "localserver.battle_length_seconds";
inline constexpr const char* kBattleMatchSetting = "localserver.battle_match_seconds";
// `times` with any entries of `settings` in their place, each kept within 0 (1 for a length)
// and thirty days.
BattleTimes BattleTimesFromSettings(const engine::SettingsStore* settings, BattleTimes times);

// Quick and friend battles that run `lengthSeconds` (brindlecove-server --battle-length, the
// game's own local server likewise): the wait from the entry to the start is as long as the
// battle, at most the usual wait, and a rival takes a battle up halfway through that wait, at
// most as late as usual.
inline constexpr std::int64_t kShortestBattleSeconds = 30;
inline constexpr std::int64_t kLongestBattleSeconds = 86400;
BattleTimes ShortBattleTimes(std::int64_t lengthSeconds);

// What `requestType` of a create asked for, kept as the battle's kind.
enum class BattleKind : std::int64_t { kTournament = 0, kFriend = 2, kQuick = 3 };

// One battle seen from one side at one moment.
struct BattleView {
    std::int64_t id = 0;
    BattleKind kind = BattleKind::kQuick;
    std::int64_t contestId = 0;
    std::int64_t state = 0;  // 1 waiting for an opponent, 2 matched
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t ownOunces = 0;
    std::string opponentNickname;
    std::int64_t opponentOunces = 0;
    bool closed = false;
    // Nobody filled it and the game was told so after its start.
    bool unfilled = false;
};

// Who a battle is against: a rival anglers' index, or a player's user id.
struct BattleOpponent {
    std::optional<std::size_t> rival;
    std::string userId;
    std::string nickname;
};

class BattleStore {
  public:
    BattleStore(SqlDatabase& db, const RivalAnglers& rivals) : db_(db), rivals_(rivals) {}

    bool CreateTable();

    // The player's battle that still counts at `now`: the newest one not closed. Nullopt when
    // there is none; an error leaves `failed` set.
    std::optional<BattleView> Current(std::string_view userId, std::int64_t now,
                                      bool& failed) const;
    // The battle `id` of the player, closed or not.
    std::optional<BattleView> Find(std::string_view userId, std::int64_t id, std::int64_t now,
                                   bool& failed) const;
    // Whether the player is in a battle that has not been settled: one still to run, running,
    // or ended and not closed. A battle nobody filled is over once its start has passed.
    bool Busy(std::string_view userId, std::int64_t now, bool& failed) const;

    // A new battle of `kind` in [start, end). A rival opponent for quick and tournament battles
    // comes from the battle's id; `opponent` names a friend. Answers the new battle's id.
    std::optional<std::int64_t> Create(std::string_view userId, BattleKind kind,
                                       std::int64_t contestId, std::int64_t now,
                                       std::int64_t matchAt, std::int64_t start, std::int64_t end,
                                       const std::optional<BattleOpponent>& opponent);
    // Links two battles as the two sides of one (a friend battle between players).
    bool Pair(std::int64_t a, std::int64_t b);
    // The player's ounces in the battle, from the game's latest upload; nothing once closed.
    bool RecordOunces(std::string_view userId, std::int64_t id, std::int64_t ounces);
    bool Close(std::int64_t id);
    // A battle nobody filled, answered after its start: it stops counting for the login.
    bool MarkUnfilled(std::int64_t id);

  private:
    std::optional<BattleView> Read(const char* sql, std::string_view userId, std::int64_t id,
                                   std::int64_t now, bool& failed) const;
    SqlDatabase& db_;
    const RivalAnglers& rivals_;
};

}  // namespace localserver
