// The settings store kept in one SQLite file in the player's data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/settings_store_cache.h"

struct sqlite3;

namespace engine {

// Opens (creating the file and its folders when missing) and loads at construction. A file that
// cannot be opened or read is reported through IsOpen and LastError, never thrown: the store
// then works from memory alone and every Save answers false.
class SqliteSettingsStore final : public CachedSettingsStore {
  public:
    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    // Why the latest open, load or save failed; empty after a success.
    const std::string& LastError() const { return lastError_; }
    const std::filesystem::path& Path() const { return path_; }

    // Reads every entry from the file again, opening it first when an earlier open failed.
    // Pending changes are dropped. Answers false (entries untouched) when the file cannot be read.
    bool Load();

    // Called inside a save's transaction after each row is written, with the rows written so
    // far; lets a test end the process in the middle of a save.
    void SetRowWrittenHookForTest(std::function<void(std::size_t rowsWritten)> hook) {
        rowWrittenHook_ = std::move(hook);
    }

  protected:
    bool Commit(const SettingsChanges& changes) override;

  private:
    bool Open();
    void Close();
    // Records the database's own message about `what` and answers false.
    bool Fail(const std::string& what);
    bool Execute(const char* sql);
    void RollBackIfOpen();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::string lastError_;
    std::function<void(std::size_t)> rowWrittenHook_;
};

}  // namespace engine
