// The base of every reply record: the status code and the server's time.
#pragma once

#include <cstdint>

struct ServerReplyRecord {
    std::int32_t statusCode = 0;  // reply field 0; 0 means success for most requests
    std::int64_t serverTime = 0;  // seconds, for the replies that carry it
};
