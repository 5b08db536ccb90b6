// The game-settings request: the server's tuning values, at start-up and on refresh.
#pragma once

#include "server/request_kind.h"

// The argument of its start is the retry flag (0 or 1).
const RequestKind& GameSettingsRequestKind();
