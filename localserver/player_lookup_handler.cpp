// The player lookup: a friend found by the unique id of their nickname.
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
    const auto found = context.server.Progress().FindByUniqueId(context.values[kLookupUniqueId]);
    if (!found) {
        // No such player: the game fails the lookup at once.
        reply.Add(0).Add("").Add("").Add(0).Add(0);
        return {200, reply.Text()};
    }
    // This server keeps no version per player; everyone it serves plays this one.
    reply.Add(protocol::player_lookup::kFound)
        .Add(found->userId)
        .Add(found->nickname)
        .Add(protocol::kMajorVersion)
        .Add(protocol::kMinorVersion);
    return {200, reply.Text()};
}

}  // namespace

void AddPlayerLookupHandler(LocalServer& server) {
    server.AddHandler(protocol::PlayerLookupLayout(), LookupReply);
}

}  // namespace localserver
