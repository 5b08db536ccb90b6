// Steps of the start-up handshake that belong to features built later: the battle record, the
// first-catch helpers and the daily checks, and the periodic server loops still to come. Each does
// nothing (a loop ends at once) until its feature lands; whoever defines one in its own folder
// deletes it here.
#include "core/game_manager_script.h"

// --- The battle record: takes the login's battle fields; answers whether a battle runs ---
bool GameManagerScript::FillBattleFromLogin(const PlayerDataReply& /*reply*/) {
    return false;
}

// --- The profile's daily-gift and version checks, with their notifications ---
void GameManagerScript::DailyHousekeeping() {}

// --- The periodic server loops: battles and the gift ---
engine::Sequence GameManagerScript::BattleInfoLoop() {
    co_return;
}
engine::Sequence GameManagerScript::BattleCloserLoop() {
    co_return;
}
engine::Sequence GameManagerScript::GiftCheckLoop() {
    co_return;
}
