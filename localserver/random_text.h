// Unpredictable texts for new user ids and session-key parts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace localserver {

// `bytes` random bytes from the system's secure generator, as lower-case hexadecimal;
// nullopt when the generator fails.
std::optional<std::string> RandomHex(std::size_t bytes);

}  // namespace localserver
