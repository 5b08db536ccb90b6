// The player-login request as data for the runner.
#include "server/player_login_request.h"

#include "core/game_manager_script.h"
#include "server/player_login_fill.h"
#include "server/protocol/player_fields.h"
#include "server/server_script.h"

// Sends the profile's user id and nickname and stores the returned player data in the server's
// record. The fill step judges the reply by its status first and then makes one exception for a
// banned player.
const RequestKind& PlayerLoginRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::PlayerLoginLayout();
        k.gather = [](ServerScript&, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // Without a profile there is no id to log in with, so no values are returned.
            if (!profile) return std::optional<std::vector<std::string>>();
            return std::optional<std::vector<std::string>>({profile->userID, profile->nickname});
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillPlayerLoginReply(fields, server.messagePlayerData);
            if (!status) return ReplyOutcome::Malformed();
            ReplyOutcome outcome = ReplyOutcome::Status(*status);
            // Asked only after the fill, since it looks at the record just written. It replaces
            // the verdict alone; the rest of the outcome still comes from the status.
            if (server.messagePlayerData.IsBanned()) outcome.verdict = AttemptVerdict::kReady;
            return outcome;
        };
        k.expectedFieldCount = protocol::player_login::kFieldCount;
        return k;
    }();
    return kind;
}
