// Steps of the game manager that belong to features built later: the aiming hint,
// the rate dialog, battles and bonus rounds. Each does nothing (or
// answers false, for a link of the popup-check chain) until its feature lands; whoever defines one
// in its own folder deletes it here.
#include "core/game_manager_script.h"

// --- Wake-up and scene start ---
void GameManagerScript::CreateBattleRecord() {}
void GameManagerScript::BuildRateDialog() {}

// --- The full battle page, which the server's forced popup may ask for ---
void GameManagerScript::GotoFullBattlePage() {}

// --- Links of the popup-check chain ---
bool GameManagerScript::CheckDailyGiftPopup() {
    return false;
}
bool GameManagerScript::PopupCheckForBattleBegins() {
    return false;
}
bool GameManagerScript::PopupCheckForBattleComplete() {
    return false;
}
bool GameManagerScript::PopupCheckForBattleResults() {
    return false;
}
bool GameManagerScript::PopupCheckForBattleRefund() {
    return false;
}
bool GameManagerScript::CheckRatePrompt() {
    return false;
}
