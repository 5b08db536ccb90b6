// The gift check: whether a gift waits for the player.
#include "localserver/local_server.h"
#include "localserver/request_handlers.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

Reply GiftReply(const HandlerContext& /*context*/) {
    // This server hands out no gifts of its own: none waits, and there is no message.
    protocol::ReplyBuilder reply;
    reply.Add(0).Add(0).Add(0).Add("");
    return {200, reply.Text()};
}

}  // namespace

void AddGiftHandler(LocalServer& server) {
    server.AddHandler(protocol::GiftLayout(), GiftReply);
}

}  // namespace localserver
