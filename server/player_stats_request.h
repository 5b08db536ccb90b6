// The player-statistics request: the profile's server-kept values, in five variants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/stats_upload_snapshot.h"
#include "server/request_kind.h"
#include "server/server_reply_records.h"

// One kind for the five statistics ids; the message id it is started with says the variant.
// Sends the game manager's profile and session; the server time is taken again at every
// attempt. Status 0 is accepted; any other status gives up without another attempt.
const RequestKind& PlayerStatsRequestKind();

// The request's 64 values in signing order, with `serverTimeNow` as the attempt's time.
std::vector<std::string> StatsUploadValues(const StatsUploadSnapshot& snapshot,
                                           std::int64_t serverTimeNow);

// Writes a two-field reply (status, server time) into the record and answers its status;
// any other reply writes nothing and answers nullopt.
std::optional<std::int64_t> FillPlayerStatsReply(const std::vector<std::string>& fields,
                                                 PlayerStatsReply& record);
