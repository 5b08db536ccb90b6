/*
 * Chooses the default data folder from the environment, through a lookup the caller supplies, and
 * separately makes sure a folder exists on disk.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace {
constexpr const char* kFolderName = "brindlecove";

std::optional<std::filesystem::path> AbsoluteFrom(const char* value) {
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) { return std::getenv(name); };
}

std::optional<std::filesystem::path> DefaultDataFolder(const EnvironmentLookup& environment) {
    if (auto xdg = AbsoluteFrom(environment("XDG_DATA_HOME"))) return *xdg / kFolderName;
    if (auto home = AbsoluteFrom(environment("HOME"))) {
        return *home / ".local" / "share" / kFolderName;
    }
    return std::nullopt;
}

bool EnsureDataFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    // A second code keeps the check from overwriting the creation's reason, which the message
    // below needs.
    std::error_code checked;
    // What decides is whether a directory is there now; an error from create_directories does not
    // matter if one is.
    if (std::filesystem::is_directory(folder, checked)) return true;
    error = "cannot use " + folder.string() + " as the data folder";
    if (created) error += ": " + created.message();
    return false;
}

}  // namespace app
