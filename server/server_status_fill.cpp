// Reading the server-status reply.
#include "server/server_status_fill.h"

#include "server/protocol/protocol_signing.h"
#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"

namespace ss = protocol::server_status;

// Validates the whole reply before touching the caller's data: the three leading numbers are
// parsed first, changes go into a copy of the record, and the copy replaces the record only after
// the session key, if one is due, has been derived. The key travels back in the result and not in
// the record, so the caller has to store it.
std::optional<ServerStatusFill> FillServerStatusReply(const std::vector<std::string>& fields,
                                                      std::string_view replyKey,
                                                      std::string_view sessionKeyMiddle,
                                                      ServerStatusReply& record) {
    if (fields.size() < static_cast<std::size_t>(ss::kMinFieldCount)) return std::nullopt;
    const auto statusCode = protocol::ParseInt32(fields[ss::kStatusCode]);
    const auto serverTime = protocol::ParseInt64(fields[ss::kServerTime]);
    const auto serverStatus = protocol::ParseInt64(fields[ss::kServerStatus]);
    if (!statusCode || !serverTime || !serverStatus) return std::nullopt;

    // Starting from the current record keeps its user id when the reply brings none.
    ServerStatusReply parsed = record;
    parsed.statusCode = *statusCode;
    parsed.serverTime = *serverTime;
    parsed.serverStatus = static_cast<std::int32_t>(*serverStatus);

    ServerStatusFill fill{*statusCode, std::nullopt};
    // The count must match exactly here: a reply of three to seven fields still succeeds, but
    // without a key or user id.
    if (parsed.serverStatus == static_cast<std::int32_t>(ServerStatus::SERVER_STATUS_SERVER_UP) &&
        fields.size() == static_cast<std::size_t>(ss::kFieldCount)) {
        // These two values are parsed only as a check on the reply's form and are then dropped.
        if (!protocol::ParseInt32(fields[ss::kReserved6]) ||
            !protocol::ParseInt32(fields[ss::kReserved7])) {
            return std::nullopt;
        }
        fill.sessionKey = protocol::SessionKeyFromEncryptedParts(
            fields[ss::kKeyPart1], fields[ss::kKeyPart2], replyKey, sessionKeyMiddle);
        if (!fill.sessionKey) return std::nullopt;
        parsed.assignedUserID = fields[ss::kAssignedUserId];
    }
    record = std::move(parsed);
    return fill;
}
