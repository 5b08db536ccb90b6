// The player lookup: a friend found by the unique id of their nickname.
#include <optional>
#include <utility>

#include "localserver/battle_tokens.h"
#include "localserver/local_server.h"
#include "localserver/player_progress.h"
#include "localserver/request_handlers.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

// Position of the unique id among the request's values (its layout's field order).
constexpr int kLookupUniqueId = 4;

Reply LookupReply(const HandlerContext& context) {
    protocol::ReplyBuilder reply;
    LocalServer& server = context.server;
    const std::string& uniqueId = context.values[kLookupUniqueId];
    // Whom the id names, as a battle token's target, and the name they go by.
    std::optional<std::pair<std::string, std::string>> found;
    if (const auto rival = server.Rivals().FindByUniqueId(uniqueId)) {
        found = {RivalTarget(*rival), server.Rivals().All()[*rival].nickname};
    } else if (const auto player = server.Progress().FindByUniqueId(uniqueId)) {
        found = {player->userId, player->nickname};
    }
    if (!found) {
        // No such player: the game fails the lookup at once.
        reply.Add(0).Add("").Add("").Add(0).Add(0);
        return {200, reply.Text()};
    }
    // The token stands in for the user id, so no game ever learns another player's.
    const auto token = server.Tokens().TokenFor(found->first);
    if (!token) return Refused(kRefusedStorage, "storage");
    // This server keeps no version per player; everyone it serves plays this one.
    reply.Add(protocol::player_lookup::kFound)
        .Add(*token)
        .Add(found->second)
        .Add(protocol::kMajorVersion)
        .Add(protocol::kMinorVersion);
    return {200, reply.Text()};
}

}  // namespace

void AddPlayerLookupHandler(LocalServer& server) {
    server.AddHandler(protocol::PlayerLookupLayout(), LookupReply);
}

}  // namespace localserver
