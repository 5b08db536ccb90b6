// Writes a game-settings reply into its record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/game_settings_reply.h"

// Only a reply of exactly 60 fields, every number among them whole, is written: then every
// field in order (and the two values each parse sets), and the status code is returned.
// Anything else writes nothing and answers nullopt.
std::optional<std::int32_t> FillGameSettingsReply(const std::vector<std::string>& fields,
                                                  GameSettingsReply& record);
