// The game settings the local server sends: tuned for play on one machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

// The 60 reply fields in position order, status code 0 first; docs/protocol.md lists them. The
// tournament length among them is the default one.
const std::vector<std::string>& GameSettingsFields();
// The same with the tournament length the server runs.
std::vector<std::string> GameSettingsFields(std::int64_t contestLengthSeconds);

}  // namespace localserver
