// The player-lookup request: another player found by the unique id of their nickname, for a
// battle against a friend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/request_kind.h"
#include "server/server_reply_records.h"

// Sends ServerScript::friendNicknameUniqueID with the app's version for the profile's user id.
// Each attempt first waits for the protocol tables (waits that are not attempts). Status 1 is a
// player found; any other status fails the ticket at once, whatever attempts remain.
const RequestKind& PlayerLookupRequestKind();

// Longest unique id a lookup sends; the player types it, so anything longer is no one's.
inline constexpr std::size_t kMaxLookupIdLength = 32;

// A reply of exactly five fields writes the status; a found player's four values too, and only
// when all of them read. Answers the status, or nullopt when the reply is malformed.
std::optional<std::int32_t> FillPlayerLookupReply(const std::vector<std::string>& fields,
                                                  PlayerLookupReply& record);
