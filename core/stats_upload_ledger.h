// Bookkeeping of the statistics uploads: which request each upload carries and how it ended.
#pragma once

#include <array>
#include <cstdint>

#include "server/server_enums.h"

// What a caller of `RequestStatsUpload` keeps to learn how the upload that carries its change
// ended: the kind that carries it and the serial it was asked under.
struct StatsUploadReceipt {
    FishingMessageId kind = FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS;
    std::int64_t serial = 0;
};

// Every upload sends the newest values, so an upload of any kind carries every plain request
// made before it was taken up; a variant request is carried only by an upload of its own kind.
struct StatsUploadLedger {
    // The five kinds, in the order of their message ids: plain, contest data, bracket, gift,
    // missed fish.
    static constexpr std::size_t kKinds = 5;
    static std::size_t KindIndex(FishingMessageId kind);

    std::int64_t serial = 0;       // the newest request's serial
    std::int64_t takenSerial = 0;  // the newest serial the upload in flight carries
    FishingMessageId takenKind = FishingMessageId::FISHING_MESSAGE_ID_SEND_PLAYER_STATS;
    bool plainWanted = false;  // a plain request not yet carried by any upload taken up
    // Per kind: the newest serial carried by an upload that the server accepted, and by one
    // that failed.
    std::array<std::int64_t, kKinds> accepted{};
    std::array<std::int64_t, kKinds> failed{};
    // After a failure the upload waits before it tries again by itself; the wait doubles with
    // each failure in a row, up to a cap, and a new request ends it at once.
    float retryWaitSeconds = 0.0f;
    float retryDelaySeconds = 0.0f;
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kLongestRetrySeconds = 60.0f;
};
