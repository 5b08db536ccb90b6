// Writes a player-login reply into its record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/server_reply_records.h"

// Only a reply of exactly 77 fields whose every number is whole (and whose contest list reads)
// is written, and its login status returned; anything else writes nothing and answers nullopt.
std::optional<std::int32_t> FillPlayerLoginReply(const std::vector<std::string>& fields,
                                                 PlayerDataReply& record);
