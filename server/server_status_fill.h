// Writes a server-status reply into its record and derives the session key it carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/server_reply_records.h"

struct ServerStatusFill {
    std::int32_t statusCode = 0;
    // Set when the reply has all eight fields and reports the server up, whatever its status.
    std::optional<std::string> sessionKey;
};

// Fields 0 to 2 are always read; the user id, the two key parts and fields 6 and 7 only in a
// reply of eight fields from a server that is up. A reply of fewer than three fields, a number
// that does not parse or a key part that does not decrypt writes nothing and answers nullopt.
std::optional<ServerStatusFill> FillServerStatusReply(const std::vector<std::string>& fields,
                                                      std::string_view replyKey,
                                                      std::string_view sessionKeyMiddle,
                                                      ServerStatusReply& record);
