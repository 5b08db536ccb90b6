// A settings file that is damaged is said aloud, kept aside and never taken for a first start
// silently; the same player comes back when their id can still be read.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "app/game_host.h"
#include "returning_player.h"
#include "temp_folder.h"

namespace {

using app_test::LogIn;
using app_test::TempFolder;

namespace fs = std::filesystem;

// The files beside the settings file whose name says they were kept damaged.
std::vector<fs::path> KeptCopies(const fs::path& folder) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.db.damaged-") && !name.ends_with("-journal")) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

// A first session that leaves a saved profile; answers the player's user id.
std::string FirstSession(const fs::path& folder) {
    app::GameHost host({folder, {}});
    EXPECT_TRUE(LogIn(host));
    const std::string id = GameManagerScript::profile->userID;
    EXPECT_TRUE(host.Quit());
    return id;
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(DamagedSettings, TheMessageNamesTheFileAKeptCopyAndWhoPlaysNext) {
    const struct {
        const char* what;
        void (*damage)(const fs::path& file);
        bool samePlayer;  // the user id could still be read
    } cases[] = {
        {"an overwritten header",
         [](const fs::path& file) { Overwrite(file, 0, std::string(100, 'x')); }, false},
        {"a zero-length file", [](const fs::path& file) { fs::resize_file(file, 0); }, false},
        {"a table of the wrong shape",
         [](const fs::path& file) {
             fs::remove(file);
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE settings (name TEXT, number INTEGER)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder("damaged-settings");
        const std::string before = FirstSession(folder.path());
        const fs::path file = folder.path() / "settings.db";
        c.damage(file);

        app::GameHost host({folder.path(), {}});
        ASSERT_TRUE(LogIn(host));
        const std::string& notice = host.settingsNotice();
        EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
        const auto kept = KeptCopies(folder.path());
        ASSERT_EQ(kept.size(), 1u) << "moved aside, never deleted";
        EXPECT_NE(notice.find(kept[0].string()), std::string::npos) << notice;
        EXPECT_EQ(GameManagerScript::profile->userID == before, c.samePlayer);
    }
}

TEST(DamagedSettings, ADamagedPageWithTheUserIdStillReadableLogsTheSamePlayerIn) {
    TempFolder folder("damaged-page");
    const std::string before = FirstSession(folder.path());
    const fs::path file = folder.path() / "settings.db";
    // The schema page broken past repair for SQLite's own check, the rows left as they were:
    // a free-list count that cannot be.
    Overwrite(file, 36, std::string("\x7f\xff\xff\xff", 4));

    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host));
    EXPECT_FALSE(host.settingsNotice().empty());
    EXPECT_EQ(KeptCopies(folder.path()).size(), 1u);
    EXPECT_EQ(GameManagerScript::profile->userID, before) << host.settingsNotice();
}

TEST(DamagedSettings, AnEmptyFileWithoutAProfileBeforeIsAFirstStart) {
    TempFolder folder("empty-first");
    std::ofstream(folder.path() / "settings.db");
    app::GameHost host({folder.path(), {}});
    ASSERT_TRUE(LogIn(host));
    EXPECT_TRUE(host.settingsNotice().empty());
    EXPECT_TRUE(KeptCopies(folder.path()).empty());
}

}  // namespace
