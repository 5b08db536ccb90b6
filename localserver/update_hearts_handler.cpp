// The update of the player's casts: what the refill gave back, kept in the player's row.
#include <array>

#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/request_handlers.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

// Positions of the request's values (its layout's field order).
constexpr int kUserId = 0;
constexpr int kCastsRemaining = 1;
constexpr int kHeartsLostStartTime = 2;
constexpr int kInfiniteHearts = 3;

// The request is checked in full before the player's row is loaded. The three columns are then
// overwritten in that loaded row, so every other column is saved with the value it was read with.
Reply UpdateHeartsReply(const HandlerContext& context) {
    protocol::FieldReader in(context.values);
    const std::int64_t casts = in.Int64(kCastsRemaining);
    const std::int64_t lostStart = in.Int64(kHeartsLostStartTime);
    const std::int64_t unlimited = in.Int64(kInfiniteHearts);
    // One test judges all three reads. A count of -1 or a flag of 2 is refused here, while the
    // start time has no range of its own.
    if (!in.ok() || casts < 0 || (unlimited != 0 && unlimited != 1)) {
        return Refused(kRefusedMalformed, "malformed values");
    }
    const std::string& userId = context.values[kUserId];
    auto row = context.server.Progress().LoadOrCreate(userId, "");
    if (!row) return Refused(kRefusedStorage, "storage");
    const std::array<std::pair<const char*, std::int64_t>, 3> values{{
        {"casts_remaining", casts},
        {"hearts_lost_start_time", lostStart},
        {"infinite_hearts", unlimited},
    }};
    for (const auto& [column, value] : values) {
        const int index = ProgressColumnIndex(column);
        // A column name without a place in the row gives a negative index and is skipped; cast to
        // size_t, that index would land far outside the row.
        if (index >= 0) (*row)[static_cast<std::size_t>(index)] = std::to_string(value);
    }
    if (!context.server.Progress().Save(userId, *row)) return Refused(kRefusedStorage, "storage");
    protocol::ReplyBuilder reply;
    reply.Add(0);
    return {200, reply.Text()};
}

}  // namespace

void AddUpdateHeartsHandler(LocalServer& server) {
    server.AddHandler(protocol::UpdateHeartsLayout(), UpdateHeartsReply);
}

}  // namespace localserver
