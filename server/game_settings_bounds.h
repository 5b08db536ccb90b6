// Keeps every number of the game settings inside what its use allows.
#pragma once

#include "server/game_settings_reply.h"

// The server's settings are outside input: a length or a divisor of 0, a percent past 100, a
// price below 0 or a reward that would overflow a balance is brought to the nearest value its
// use allows. Values the game only passes on keep what the server sent.
void BoundGameSettings(GameSettingsReply& settings);
