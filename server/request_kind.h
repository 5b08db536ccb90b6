// A request kind as data: what the one request runner needs to send it and judge its reply.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/protocol/request_layout.h"
#include "server/server_enums.h"

class ServerScript;

// What an attempt's reply decides.
enum class AttemptVerdict {
    kReady,   // the ticket is ready; the sequence ends
    kNoData,  // the server has nothing to give; the sequence ends
    kRetry,   // a failed attempt: wait the retry delay and try again while attempts remain
    kEnd,     // give up now; the end step marks the ticket failed
};

// What filling a record from a reply found.
struct ReplyOutcome {
    bool wellFormed = false;
    std::int32_t statusCode = 0;
    // When set, decides the attempt instead of the status code.
    std::optional<AttemptVerdict> verdict;

    static ReplyOutcome Malformed() { return {}; }
    static ReplyOutcome Status(std::int32_t code) { return {true, code, std::nullopt}; }
};

// How the request entry started a sequence: the message id and its extra argument (the retry
// flag, a list kind or the message id itself, as each kind needs).
struct RequestStart {
    FishingMessageId messageID;
    std::int32_t argument = 0;
};

struct RequestKind {
    const protocol::RequestLayout* layout = nullptr;

    // Values read when the sequence starts, one per layout field, in field order. Nullopt gives
    // up before the line is taken: the ticket fails and the callback runs.
    std::function<std::optional<std::vector<std::string>>(ServerScript&, const RequestStart&)>
        gather;
    // Optional: refreshes values that change between attempts, before each post.
    std::function<void(ServerScript&, std::vector<std::string>&)> beforeAttempt;
    // Writes the split reply into the kind's record. Called only with the expected field count.
    std::function<ReplyOutcome(ServerScript&, const std::vector<std::string>&)> fill;

    // A reply with another number of fields is a failed attempt and writes nothing.
    std::optional<int> expectedFieldCount;
    std::int32_t successStatusCode = 0;
    AttemptVerdict onOtherStatus = AttemptVerdict::kRetry;
    AttemptVerdict onEmptyReply = AttemptVerdict::kRetry;

    bool marksSent = true;             // the ticket reads SENT once the line is taken
    // A notice the server answers nobody reads: the sequence posts it once and ends at once,
    // the ticket left as it is (SENT) and the post left to finish on its own.
    bool readsReply = true;
    bool waitsForTables = false;       // each attempt first waits for the protocol tables
    bool pollWaitsAroundPost = false;  // one poll interval before and after waiting for the post
    bool failuresCountAsServerIssue = false;
};
