// Where the player's data goes by default, and a folder that cannot be used.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// Replaces the process environment with a map, so the default folder can be tested without
// changing real variables. The second test works on the real file system instead, below the test's
// temporary directory.
app::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
    // The closure owns the map and the returned pointers lead into it, so they last only as long
    // as the closure. An unset name gives nullptr, which keeps it distinct from a variable set to
    // an empty string.
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(DataFolder, DefaultFollowsTheBaseDirectoryRules) {
    const struct {
        std::map<std::string, std::string> environment;
        const char* folder;  // empty: none
    } cases[] = {
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/brindlecove"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/brindlecove"},
        // Empty and relative values are ignored.
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/brindlecove"},
        {{{"XDG_DATA_HOME", "rel/dir"}, {"HOME", "/home/p"}}, "/home/p/.local/share/brindlecove"},
        {{{"HOME", "relative"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const auto folder = app::DefaultDataFolder(Environment(c.environment));
        // An empty expected path stands for no folder at all, so the optional itself must be
        // empty.
        if (std::string(c.folder).empty()) {
            EXPECT_FALSE(folder) << *folder;
        } else {
            ASSERT_TRUE(folder) << c.folder;
            EXPECT_EQ(folder->string(), c.folder);
        }
    }
}

TEST(DataFolder, MadeWhenMissingAndRefusedWhenAFileIsInTheWay) {
    const auto base = std::filesystem::path(testing::TempDir()) / "bc-data-folder-test";
    // Clears what an aborted earlier run may have left, since the first check needs the folder to
    // be missing.
    std::filesystem::remove_all(base);
    std::string error;
    EXPECT_TRUE(app::EnsureDataFolder(base / "a" / "b", error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(base / "a" / "b"));
    // The same call again must succeed on a folder that already exists.
    EXPECT_TRUE(app::EnsureDataFolder(base / "a" / "b", error)) << error;

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next call meets it.
    std::ofstream(base / "file") << "x";
    EXPECT_FALSE(app::EnsureDataFolder(base / "file", error));
    EXPECT_NE(error.find((base / "file").string()), std::string::npos) << error;
    // Here the file blocks a parent of the wanted folder, not the folder itself.
    EXPECT_FALSE(app::EnsureDataFolder(base / "file" / "below", error));
    std::filesystem::remove_all(base);
}

}  // namespace
