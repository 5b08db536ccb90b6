// The game-settings request.
#include "localserver/game_settings_fields.h"
#include "localserver/local_server.h"
#include "localserver/request_handlers.h"
#include "server/protocol/reply_text.h"

namespace localserver {

void AddGameSettingsHandler(LocalServer& server) {
    server.AddHandler(protocol::GameSettingsLayout(), [](const HandlerContext& context) {
        context.server.Players().Touch(context.values[0], context.now);
        protocol::ReplyBuilder reply;
        for (const auto& field : GameSettingsFields(context.server.ContestLength())) {
            reply.Add(field);
        }
        return Reply{200, reply.Text()};
    });
}

}  // namespace localserver
