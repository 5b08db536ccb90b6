// The player login: the server's copy of the player, made with a new game's values on the
// player's first login.
#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/request_handlers.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

namespace pl = protocol::player_login;

// Positions of the request's values (its layout's field order).
constexpr int kUserId = 0;
constexpr int kNickname = 1;

// The battle that still counts, so that a restart finds it again; one told to be unfilled is
// refunded by now. The battle's kind goes out as the game keeps it (0 tournament, 1 quick,
// 2 friend).
bool AddBattle(const HandlerContext& context, std::vector<std::string>& fields) {
    bool failed = false;
    const auto battle =
        context.server.Battles().Current(context.values[kUserId], context.now, failed);
    if (failed) return false;
    if (!battle || battle->unfilled) return true;
    fields[pl::kBattleContestId] = std::to_string(battle->contestId);
    fields[pl::kBattleId] = std::to_string(battle->id);
    fields[pl::kBattleState] = std::to_string(battle->state);
    fields[pl::kBattleStartTime] = std::to_string(battle->startTime);
    fields[pl::kBattleEndTime] = std::to_string(battle->endTime);
    fields[pl::kOpponentNickname] = battle->opponentNickname;
    fields[pl::kOpponentOunces] = std::to_string(battle->opponentOunces);
    fields[pl::kBattleOunces] = std::to_string(battle->ownOunces);
    fields[pl::kBattleJoined] = battle->kind == BattleKind::kTournament ? "0"
                                : battle->kind == BattleKind::kQuick    ? "1"
                                                                        : "2";
    return true;
}

Reply LoginReply(const HandlerContext& context) {
    const std::string& userId = context.values[kUserId];
    const auto row = context.server.Progress().LoadOrCreate(userId, context.values[kNickname]);
    if (!row || !context.server.Players().Touch(userId, context.now)) {
        return Refused(kRefusedStorage, "storage");
    }

    // What this server keeps no record of goes out as "nothing": no battle, no popup asked
    // for; a gift only when one is held for the player.
    std::vector<std::string> fields(pl::kFieldCount, "0");
    fields[pl::kUserId] = userId;
    fields[pl::kOpponentNickname] = "";
    fields[pl::kPriorBattleId] = "-1";
    fields[pl::kForcedPopup] = "-1";
    fields[pl::kGiftMessage] = "";
    const auto columns = ProgressColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) fields[columns[i].loginField] = (*row)[i];
    if (!AddBattle(context, fields)) return Refused(kRefusedStorage, "storage");
    if (const auto gift = context.server.Gifts().Waiting(userId)) {
        fields[pl::kGiftAmount] = std::to_string(gift->amount);
        fields[pl::kGiftType] = std::to_string(gift->type);
        fields[pl::kGiftMessage] = gift->message;
    }

    protocol::ReplyBuilder reply;
    for (const auto& field : fields) reply.Add(field);
    return {200, reply.Text()};
}

}  // namespace

void AddPlayerLoginHandler(LocalServer& server) {
    server.AddHandler(protocol::PlayerLoginLayout(), LoginReply);
}

}  // namespace localserver
