// What the statistics upload sends from outside the profile, read when its request starts.
#pragma once

#include "profile/stats_upload_snapshot.h"
#include "server/server_enums.h"

// The variant flags of `messageID` (one of the five statistics ids) and the game's values of
// the moment. Taking it hands over the hearts videos watched since the last upload.
StatsUploadContext TakeStatsUploadContext(FishingMessageId messageID);
