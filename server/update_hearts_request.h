// The update-hearts request: tells the server the casts the player holds now, so that its copy
// follows the refill without a whole statistics upload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/request_kind.h"
#include "server/server_reply_records.h"

// Sends the profile's user id, casts left, hearts-lost start time and unlimited-casts mark.
// Status 0 is accepted; any other status is a failed attempt.
const RequestKind& UpdateHeartsRequestKind();

// A reply of exactly one field writes its status into `record` (the send-nickname request's
// record, whose unique id it leaves alone). Answers the status, or nullopt when malformed.
std::optional<std::int32_t> FillUpdateHeartsReply(const std::vector<std::string>& fields,
                                                  NicknameReply& record);
