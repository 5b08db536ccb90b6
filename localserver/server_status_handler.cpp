// The server-status request: who the player is from now on, and their session key.
#include "localserver/local_server.h"
#include "localserver/random_text.h"
#include "localserver/request_handlers.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

// Positions of the request's values (its layout's field order).
constexpr int kUserId = 0;
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 2;

constexpr std::int64_t kServerUp = 0;
constexpr std::int64_t kGameUpdateAvailable = 2;

Reply StatusReply(const HandlerContext& context) {
    const auto major = protocol::ParseInt32(context.values[kMajorVersion]);
    const auto minor = protocol::ParseInt32(context.values[kMinorVersion]);
    protocol::ReplyBuilder reply;
    reply.Add(0).Add(context.now);
    // An older game is told to update; it gets no key, so it cannot play with this server.
    if (major != protocol::kMajorVersion || minor < protocol::kMinorVersion) {
        reply.Add(kGameUpdateAvailable);
        return {200, reply.Text()};
    }

    auto& players = context.server.Players();
    std::string userId = context.values[kUserId];
    // A returning player's status stores nothing: they keep their id and key, and the requests
    // that follow it record their visit. Only a new player is written, with a key of their own.
    if (!players.Exists(userId)) {
        const auto fresh = RandomHex(16);
        if (!fresh) return Refused(kRefusedStorage, "no random source");
        userId = *fresh;
        if (!players.Touch(userId, context.now)) return Refused(kRefusedStorage, "storage");
    }
    const auto parts = context.server.Keys().PartsFor(userId);
    if (!parts) return Refused(kRefusedStorage, "storage");

    reply.Add(kServerUp).Add(userId).Add(parts->part1).Add(parts->part2).Add(0).Add(0);
    return {200, reply.Text()};
}

}  // namespace

void AddServerStatusHandler(LocalServer& server) {
    server.AddHandler(protocol::ServerStatusLayout(), StatusReply);
}

}  // namespace localserver
