// The send-nickname request: registers the nickname the player chose; the reply is the
// nickname's unique id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/request_kind.h"
#include "server/server_reply_records.h"

// Sends ServerScript::nicknameToSend for the profile's user id, as it stands when the request
// starts. A nickname that breaks the nickname rules is never sent: the ticket fails at once.
// Status 0 is accepted; any other status is a failed attempt and is retried.
const RequestKind& NicknameRequestKind();

// A reply of exactly two fields writes the unique id (also when the status refuses the
// nickname), then the status; it answers the status, or nullopt when the reply is malformed.
std::optional<std::int32_t> FillNicknameReply(const std::vector<std::string>& fields,
                                              NicknameReply& record);
