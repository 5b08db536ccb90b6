// The player's data folder: where it is by default, and making sure it exists.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
EnvironmentLookup ProcessEnvironment();

// $XDG_DATA_HOME/brindlecove, or ~/.local/share/brindlecove when XDG_DATA_HOME is unset, empty or
// relative (the base directory rules ignore a relative one). Empty when neither is usable.
std::optional<std::filesystem::path> DefaultDataFolder(const EnvironmentLookup& environment);

// Creates the folder and its parents when missing. False, with the reason in `error`, when it
// cannot be made or is not a folder.
bool EnsureDataFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace app
