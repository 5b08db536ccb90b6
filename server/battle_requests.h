// The battle requests as data for the runner: the three creates, the battle info and the closer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/request_kind.h"
#include "server/server_reply_records.h"

// The create for one of the three create message ids (tournament 25, friend 28, quick 29);
// any other id sends a tournament create.
const RequestKind& BattleCreateRequestKind(FishingMessageId messageID);
const RequestKind& BattleInfoRequestKind();
const RequestKind& BattleCloserRequestKind();

// What a create or info request sends, apart from the user id: read from the game when the
// request starts.
struct BattleRequestValues {
    std::string userID;
    std::int32_t requestType = 0;
    std::int64_t contestID = 0;
    std::int32_t curLevel = 0;
    std::int32_t orbs = 0;
    std::int32_t orbsToRemove = 0;
    std::int32_t battleID = 0;
    std::int64_t gameTime = 0;
    std::string friendUserID;
};
// The values of `messageID` (a create id, or the battle info) from the game's state now.
std::optional<BattleRequestValues> GatherBattleRequest(FishingMessageId messageID,
                                                       const ServerScript& server);
std::vector<std::string> BattleRequestForm(const BattleRequestValues& values);

// A reply of exactly nine fields writes the status; an accepted one (status 0) the battle too,
// and only when every value reads. Answers the status, or nullopt when malformed.
std::optional<std::int32_t> FillBattleInfoReply(const std::vector<std::string>& fields,
                                                BattleInfoReply& record);
// The same for the closer's four fields.
std::optional<std::int32_t> FillBattleCloserReply(const std::vector<std::string>& fields,
                                                  BattleCloserReply& record);
