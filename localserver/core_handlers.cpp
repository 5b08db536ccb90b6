// The handlers every local server starts with.
#include "localserver/request_handlers.h"

namespace localserver {

void AddCoreHandlers(LocalServer& server) {
    AddServerStatusHandler(server);
    AddGameSettingsHandler(server);
    AddPlayerLoginHandler(server);
    AddPlayerStatsHandler(server);
    AddNicknameHandler(server);
    AddPlayerLookupHandler(server);
    AddGiftHandler(server);
    AddUpdateHeartsHandler(server);
    AddContestTopPlayersHandler(server);
    AddBattleHandler(server);
    AddBattleCloserHandler(server);
    AddContestResultsHandler(server);
    AddContestCloserHandler(server);
}

}  // namespace localserver
