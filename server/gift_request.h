// The gift request: whether a gift waits for the player; the answer refreshes the gift that the
// login reply's record holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/request_kind.h"
#include "server/server_reply_records.h"

// Sends the profile's user id and nickname. Status 0 is accepted; any other status is a failed
// attempt and is retried, and the gift keeps what it was.
const RequestKind& GiftRequestKind();

// A reply of exactly four fields writes the status into `record`; an accepted one (status 0)
// also the amount, type and message into `gift`, and only when all of them read. Answers the
// status, or nullopt when the reply is malformed.
std::optional<std::int32_t> FillGiftReply(const std::vector<std::string>& fields, GiftReply& record,
                                          PlayerDataReply& gift);
