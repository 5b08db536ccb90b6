// The send-nickname request: the player's chosen nickname is kept, and the player gets the unique
// id other players find them by (the same one for life, made at their first nickname).
#include <cctype>
#include <optional>
#include <string>

#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/random_text.h"
#include "localserver/request_handlers.h"
#include "server/protocol/nickname_rules.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

// Positions of the request's values (its layout's field order).
constexpr int kUserId = 0;
constexpr int kNickname = 1;

// The status of a nickname this server does not take; the game tries again and then gives up.
constexpr int kNicknameRefused = 1;
// Eight hexadecimal digits leave room for billions of players; a clash is drawn again.
constexpr std::size_t kUniqueIdBytes = 4;
constexpr int kUniqueIdDraws = 16;

std::optional<std::string> NewUniqueId(PlayerProgress& progress) {
    for (int draw = 0; draw < kUniqueIdDraws; ++draw) {
        auto id = RandomHex(kUniqueIdBytes);
        if (!id) return std::nullopt;
        for (char& c : *id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!progress.UniqueIdTaken(*id)) return id;
    }
    return std::nullopt;
}

Reply NicknameReply(const HandlerContext& context) {
    const std::string& userId = context.values[kUserId];
    const std::string& nickname = context.values[kNickname];
    if (!protocol::IsValidNickname(nickname)) {
        protocol::ReplyBuilder refused;
        refused.Add(kNicknameRefused).Add("");
        return {200, refused.Text()};
    }
    PlayerProgress& progress = context.server.Progress();
    const auto row = progress.LoadOrCreate(userId, nickname);
    if (!row) return Refused(kRefusedStorage, "storage");
    std::optional<std::string> uniqueId =
        (*row)[static_cast<std::size_t>(ProgressColumnIndex("friend_code"))];
    if (uniqueId->empty()) uniqueId = NewUniqueId(progress);
    if (!uniqueId || !progress.SetNickname(userId, nickname, *uniqueId) ||
        !context.server.Players().Touch(userId, context.now)) {
        return Refused(kRefusedStorage, "storage");
    }
    protocol::ReplyBuilder reply;
    reply.Add(0).Add(*uniqueId);
    return {200, reply.Text()};
}

}  // namespace

void AddNicknameHandler(LocalServer& server) {
    server.AddHandler(protocol::NicknameLayout(), NicknameReply);
}

}  // namespace localserver
