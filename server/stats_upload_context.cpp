// The game's values of the statistics upload.
#include "server/stats_upload_context.h"

#include "core/game_manager_script.h"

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
    // Hooks for the pieces still to come: the battle record gives its two ids and the fight's
    // battle-data flag. Until then they go out as 0.
    context.priorBattleID = 0;
    context.battleID = 0;
    context.updateBattleData = false;
    return context;
}
