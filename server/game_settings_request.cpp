// The game-settings request as data for the runner.
#include "server/game_settings_request.h"

#include "server/game_settings_bounds.h"
#include "server/game_settings_fill.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_layouts.h"
#include "server/server_script.h"

// Describes the game-settings exchange as one RequestKind, built on the first call and shared by
// reference after that. Its gather step puts the user id, the three version numbers and the
// start's argument into text in sending order, and its fill step parses the reply into the
// server's record and turns the result into an outcome.
const RequestKind& GameSettingsRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::GameSettingsLayout();
        k.gather = [](ServerScript& server, const RequestStart& start) {
            return std::optional<std::vector<std::string>>({
                server.ReadClientFacts().userID,
                std::to_string(protocol::kMajorVersion),
                std::to_string(protocol::kMinorVersion),
                std::to_string(protocol::kSubMinorVersion),
                std::to_string(start.argument),
            });
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillGameSettingsReply(fields, server.messageGameSettings);
            // Runs for any status that parses, not only 0, because the fill has by then replaced
            // the whole record.
            if (status) BoundGameSettings(server.messageGameSettings);
            return status ? ReplyOutcome::Status(*status) : ReplyOutcome::Malformed();
        };
        k.expectedFieldCount = protocol::game_settings::kFieldCount;
        k.marksSent = true;
        return k;
    }();
    return kind;
}
