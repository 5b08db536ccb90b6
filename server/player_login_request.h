// The player-login request: the player's user id and nickname; the reply is the server's copy
// of the player.
#pragma once

#include "server/request_kind.h"

// Sends the game manager's profile. A status of 0 is a good login; a status that marks the
// player banned is a good reply too (the start-up step shows the ban); anything else is a
// failed attempt.
const RequestKind& PlayerLoginRequestKind();
