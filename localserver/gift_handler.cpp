// The gift check: the gift this server holds for the player, or none.
#include "localserver/local_server.h"
#include "localserver/request_handlers.h"
#include "server/protocol/reply_text.h"

namespace localserver {
namespace {

// Positions of the request's values (its layout's field order).
constexpr int kUserId = 0;

Reply GiftReply(const HandlerContext& context) {
    // No gift held: amount 0 and a blank message, which the game reads as "none waits".
    const HeldGift gift =
        context.server.Gifts().Waiting(context.values[kUserId]).value_or(HeldGift{"", 0, 0, " "});
    protocol::ReplyBuilder reply;
    reply.Add(0).Add(gift.amount).Add(gift.type).Add(gift.message);
    return {200, reply.Text()};
}

}  // namespace

void AddGiftHandler(LocalServer& server) {
    server.AddHandler(protocol::GiftLayout(), GiftReply);
}

}  // namespace localserver
