// Two help links of the game manager's popup chain: the walk-through for a player back after a
// long absence, and the pro tip a landing left pending.
#include <cstdint>

#include "core/game_manager_script.h"
#include "engine/platform/analytics.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

bool GameManagerScript::LongAbsenceCheck() {
    if (lastPlayTime == 0 || gameState != GAME_STATE_FISHING_RUN || !session || !profile) {
        return false;
    }
    const std::int64_t away = session->GetClock() - lastPlayTime;
    const std::int32_t level = profile->GetLevel();
    const std::int32_t fishCaught = profile->totalBassCount;
    const char* event = nullptr;
    if (level < lowLevelLimit && away > lowLevelAbsence) {
        event = "HELP_PlayerAwayLongTime_LowLevel";
    } else if (level >= lowLevelLimit && level < highLevelLimit && away > midLevelAbsence) {
        event = "HELP_PlayerAwayLongTime_MidLevel";
    } else if (level >= highLevelLimit && away > highLevelAbsence) {
        event = "HELP_PlayerAwayLongTime_HighLevel";
    } else {
        return false;
    }
    // A beginner who never landed a fish has nothing to be reminded of: the check stays armed
    // for their first fish, and the absence is reported once rather than every frame.
    const bool waitsForAFish = level < lowLevelLimit && fishCaught <= 0;
    if (platform_.analytics && !(waitsForAFish && absenceWithoutFishReported)) {
        platform_.analytics->SendEvent(
            event, {{"Player Level", engine::AnalyticsValue(std::int64_t{level})},
                    {"Timespan in Days", engine::AnalyticsValue(away / kSecondsPerDay)},
                    {"Fish Caught", engine::AnalyticsValue(std::int64_t{fishCaught})}});
    }
    if (waitsForAFish) {
        absenceWithoutFishReported = true;
        return false;
    }
    lastPlayTime = 0;
    OpenTutorialPage(TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY);
    return true;
}

bool GameManagerScript::PendingProTipCheck() {
    if (!proTipPending || gameState != GAME_STATE_FISHING_RUN) return false;
    proTipPending = false;
    OpenTutorialPage(pendingProTipType);
    return true;
}
