// Looks at a settings file before the game opens it: damaged files are found, salvaged and
// moved aside, never deleted.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/settings_store_cache.h"

namespace engine {

// What a look at the settings file found.
struct SettingsFileCheck {
    // Empty when the file is missing (a first start) or reads whole; otherwise what is wrong,
    // in plain words.
    std::string damage;
    // The entries that could still be read from a damaged file (none from an empty one).
    SettingsEntries salvaged;
};

// Opens `file` (rolling back a save a crash left half-done) and reads it whole. A file that is not
// a database, whose pages do not pass SQLite's check, whose settings table has the wrong shape or
// cannot be read is damaged; so is a zero-length file when its marker says it held settings before.
// A missing file is not.
SettingsFileCheck CheckSettingsFile(const std::filesystem::path& file);

// Moves `file` (and its journal, when there is one) to a free name beside it that says it was
// damaged and when; answers the new path, or nullopt with the reason in `error`.
std::optional<std::filesystem::path> MoveDamagedSettingsFileAside(const std::filesystem::path& file,
                                                                  std::string& error);

// The marker beside the settings file that says it has held settings: written once a save
// succeeded, so that a file found empty later is known to have lost them.
std::filesystem::path SettingsMarkerPath(const std::filesystem::path& file);
bool WriteSettingsMarker(const std::filesystem::path& file);

}  // namespace engine
