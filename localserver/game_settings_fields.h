// The game settings the local server sends: tuned for play on one machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

// The 60 reply fields in position order, status code 0 first; docs/protocol.md lists them.
const std::vector<std::string>& GameSettingsFields();
// The length of a tournament, in seconds, as those settings tell the game.
std::int64_t ContestLengthSeconds();

}  // namespace localserver
