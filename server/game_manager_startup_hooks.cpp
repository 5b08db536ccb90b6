// Steps of the start-up handshake that belong to features built later: the battle record, the
// first-catch helpers and the daily checks, and the periodic server loops still to come. Each does
// nothing (a loop ends at once) until its feature lands; whoever defines one in its own folder
// deletes it here.
#include "core/game_manager_script.h"


// --- The profile's daily-gift and version checks, with their notifications ---
void GameManagerScript::DailyHousekeeping() {}

// --- The periodic server loops: contests, battles, the settings refresh and the gift ---
engine::Sequence GameManagerScript::ContestCloserLoop() {
    co_return;
}
engine::Sequence GameManagerScript::ContestResultsLoop() {
    co_return;
}
engine::Sequence GameManagerScript::GiftCheckLoop() {
    co_return;
}
