// The contest top-players requests: the tournament, monthly and all-time leaderboards, one
// request kind per list, all filling the one ContestTopPlayersReply.
#pragma once

#include "server/request_kind.h"
#include "server/server_script.h"

// The kind for `type`; the server component plugs each in under its message id with the type
// as the argument. Sends the profile's user id, bracket and current contest. Failures count
// toward a lost server; an empty reply or a wrong field count is a failed attempt; a status
// other than 0 means the server has no list to give (NO_DATA).
const RequestKind& ContestTopPlayersRequestKind(ServerScript::ContestTopPlayersType type);
