// The server-status request: the first of every session; its reply yields the session key.
#pragma once

#include "server/request_kind.h"

// The argument of its start is the retry flag (0 or 1).
const RequestKind& ServerStatusRequestKind();

// The platform value sent: the three known stores as they are, any other as 99.
std::int32_t PlatformValueSent(MarketplaceType platform);
