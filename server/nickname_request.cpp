// The send-nickname request as data for the runner.
#include "server/nickname_request.h"

#include "core/game_manager_script.h"
#include "server/protocol/nickname_rules.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace nr = protocol::nickname;

// Registers the chosen nickname and stores the unique id that comes back. The gather step refuses
// to build a request without a profile or with a nickname that breaks the rules, and
// FillNicknameReply feeds the reply into the server's nickname record.
std::optional<std::int32_t> FillNicknameReply(const std::vector<std::string>& fields,
                                              NicknameReply& record) {
    if (fields.size() != static_cast<std::size_t>(nr::kFieldCount)) return std::nullopt;
    protocol::FieldReader in(fields);
    // Written straight into the record, ahead of the check on the status. The stored id alone
    // therefore does not prove success; the returned status does.
    record.nicknameUniqueID = in.Text(nr::kUniqueId);
    const std::int32_t status = in.Int(nr::kStatusCode);
    // A status that is not a number leaves the record's earlier `statusCode` in place.
    if (!in.ok()) return std::nullopt;
    record.statusCode = status;
    return status;
}

const RequestKind& NicknameRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::NicknameLayout();
        k.gather = [](ServerScript& server, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // The nickname is checked here, when the values are gathered, and not when it is
            // assigned to `nicknameToSend`, so each new request tests the current text.
            if (!profile || !protocol::IsValidNickname(server.nicknameToSend)) {
                return std::optional<std::vector<std::string>>();
            }
            return std::optional<std::vector<std::string>>(
                {profile->userID, server.nicknameToSend});
        };
        k.fill = [](ServerScript& server, const std::vector<std::string>& fields) {
            const auto status = FillNicknameReply(fields, server.messageNickname);
            if (!status) return ReplyOutcome::Malformed();
            return ReplyOutcome::Status(*status);
        };
        k.expectedFieldCount = nr::kFieldCount;
        k.marksSent = false;
        return k;
    }();
    return kind;
}
