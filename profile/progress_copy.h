// The part of the player's record that the statistics upload carries: compared, kept and restored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/player_profile.h"
#include "profile/server_player_copy.h"

// The values an upload of `profile` would leave in the server's copy, in the shape the login
// returns; what the upload does not carry keeps the new-copy values.
ServerPlayerCopy ProgressOf(const PlayerProfile& profile);

// Whether two copies agree on the player's progression: level, experience, currencies, talents,
// gear, lakes, records and achievement. Values the server may move by itself (the day's catch,
// timers, the tournament) are left out, so only play elsewhere tells them apart.
bool SameProgress(const ServerPlayerCopy& a, const ServerPlayerCopy& b);

// Copies every upload-carried value of `progress` onto `onto`; the rest of `onto` stays.
void OverlayProgress(ServerPlayerCopy& onto, const ServerPlayerCopy& progress);

// One line of text for the settings store, and back; a text that does not read back whole
// (damaged, or from another version) gives nullopt.
std::string ProgressText(const ServerPlayerCopy& progress);
std::optional<ServerPlayerCopy> ParseProgressText(std::string_view text);
