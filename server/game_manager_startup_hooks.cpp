// Steps of the start-up handshake that belong to features built later: the tournament loops. Each
// ends at once until its feature lands; whoever defines one in its own folder deletes it here.
#include "core/game_manager_script.h"

// --- The periodic server loops: the tournament's closer and results ---
engine::Sequence GameManagerScript::ContestCloserLoop() {
    co_return;
}
engine::Sequence GameManagerScript::ContestResultsLoop() {
    co_return;
}
