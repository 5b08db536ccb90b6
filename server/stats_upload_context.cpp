// The game's values of the statistics upload.
#include "server/stats_upload_context.h"

#include "core/game_manager_script.h"
#include "server/battle_record.h"

StatsUploadContext TakeStatsUploadContext(FishingMessageId messageID) {
    using enum FishingMessageId;
    StatsUploadContext context;
    context.updateContestData =
        messageID == FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA;
    context.updateBracket = messageID == FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET;
    context.updateGift = messageID == FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT;
    context.updateMissFish = messageID == FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH;
    context.missReason = static_cast<int32_t>(GameManagerScript::missReason);
    context.thisFishWeight = GameManagerScript::lastFishOunces;
    // A hearts video counts in one upload only.
    context.heartsAdWatched = GameManagerScript::heartsAdWatched;
    GameManagerScript::heartsAdWatched = 0;
    // The battle's two ids tell the server which battle the upload's battle weight belongs to.
    if (const auto& battle = GameManagerScript::currentBattle) {
        context.priorBattleID = battle->priorBattleID;
        context.battleID = battle->battleID;
    }
    context.updateBattleData = GameManagerScript::castDuringBattle;
    return context;
}
