// Every request the local server answers; each adds its handler to the server's table.
#pragma once

namespace localserver {

class LocalServer;

// The server status: a known player keeps their id, anyone else gets a new one; every
// player up to date gets a fresh session key.
void AddServerStatusHandler(LocalServer& server);
// The game settings: the 60 values of GameSettingsFields().
void AddGameSettingsHandler(LocalServer& server);

// The login: the player's row, made with a new game's values at the first login.
void AddPlayerLoginHandler(LocalServer& server);
// The statistics upload: its values replace the player's row, and the day's catch counts
// toward the player's entry in their tournament.
void AddPlayerStatsHandler(LocalServer& server);
// The contest top players: the tournament standings of the player's bracket with the prize
// tiers, then the month's or the all-time standings over every bracket.
void AddContestTopPlayersHandler(LocalServer& server);
// The contest results: the player's settled result in a finished tournament (rank, prize, new
// bracket) until the game has collected it; "no result" for a tournament the player landed
// nothing in or has collected; status 1 while the tournament still runs.
void AddContestResultsHandler(LocalServer& server);
// The contest closer: settles every finished tournament the player's list holds.
void AddContestCloserHandler(LocalServer& server);

// The nickname: kept in the player's row with the unique id other players find them by, made
// at the player's first nickname and kept for life. A nickname outside the nickname rules is
// refused with status 1.
void AddNicknameHandler(LocalServer& server);
// The player lookup: the player holding the unique id asked for (status 1), or status 0.
void AddPlayerLookupHandler(LocalServer& server);
// The battle create and battle info: a quick battle against a rival, a friend battle against
// the player or rival behind a lookup's token, a tournament battle in the next tournament; one
// battle at a time. The info answers the player's current battle as it stands now.
void AddBattleHandler(LocalServer& server);
// The battle closer: a finished battle's final weights, the same at every asking.
void AddBattleCloserHandler(LocalServer& server);
// The gift check: the gift held for the player (brindlecove-server --gift), or none; the
// statistics upload with the gift flag tells the server the player took it.
void AddGiftHandler(LocalServer& server);
// The casts the player holds now: casts left, the hearts-lost start time and the unlimited mark
// go into the player's row; status 0.
void AddUpdateHeartsHandler(LocalServer& server);

// All of the above; the server's constructor calls it.
void AddCoreHandlers(LocalServer& server);

}  // namespace localserver
