// The contest-closer request: a notice that asks the server to close the player's finished
// tournaments.
#pragma once

#include "server/request_kind.h"

// Sends the profile's user id alone. The sequence posts it and ends at once: the callback runs
// with the ticket still SENT and nobody reads the answer.
const RequestKind& ContestCloserRequestKind();
