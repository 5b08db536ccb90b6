// The settings store kept in one SQLite file in the player's data folder.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/settings_store_cache.h"

struct sqlite3;

namespace engine {

// When a save reaches the file.
enum class SettingsWrites {
    // Save commits before it answers.
    kOnSave,
    // Save hands the changes to a writer thread that commits them (one transaction, as on save)
    // while the game goes on, and answers true once they are handed over; WaitForWrites waits
    // for the writer and tells how it went. Saves made while the writer is busy are folded into
    // its next commit. A failed write is kept and goes again with the next save.
    kInBackground,
};

// Opens (creating the file and its folders when missing) and loads at construction. A file that
// cannot be opened or read is reported through IsOpen and LastError, never thrown: the store
// then works from memory alone and every Save answers false.
class SqliteSettingsStore final : public CachedSettingsStore {
  public:
    explicit SqliteSettingsStore(std::filesystem::path file,
                                 SettingsWrites writes = SettingsWrites::kOnSave);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    // Why the latest open, load or save failed; empty after a success.
    std::string LastError() const;

    // Returns once every save made so far has been written or has failed; answers whether the
    // latest write reached the file (and nothing is left unwritten). Without a background
    // writer it answers at once, for the latest save.
    bool WaitForWrites();
    const std::filesystem::path& Path() const { return path_; }

    // Reads every entry from the file again, opening it first when an earlier open failed.
    // Pending changes are dropped. Answers false (entries untouched) when the file cannot be read.
    bool Load();

    // Called inside a save's transaction after each row is written, with the rows written so
    // far (on the writer thread when there is one); lets a test end the process in the middle
    // of a save, or hold the writer.
    void SetRowWrittenHookForTest(std::function<void(std::size_t rowsWritten)> hook) {
        rowWrittenHook_ = std::move(hook);
    }

  protected:
    bool Commit(const SettingsChanges& changes) override;

  private:
    // The transaction itself: the whole batch or nothing.
    bool WriteChanges(const SettingsChanges& changes);
    void HandToWriter(const SettingsChanges& changes);
    void WriterLoop();
    void StopWriter();
    bool Open();
    void Close();
    // Records the database's own message about `what` and answers false.
    bool Fail(const std::string& what);
    void SetError(std::string text);
    bool Execute(const char* sql);
    void RollBackIfOpen();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    mutable std::mutex errorMutex_;  // the writer thread reports into lastError_ too
    std::string lastError_;
    std::function<void(std::size_t)> rowWrittenHook_;

    // The background writer; what it shares with the main thread is under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;  // a batch to write, or the end
    std::condition_variable idle_;  // a write has ended
    std::optional<SettingsChanges> queued_;
    bool writing_ = false;
    bool held_ = false;  // the queued batch failed: it waits for the next save
    bool lastWriteFailed_ = false;
    bool stopping_ = false;
    std::thread writer_;  // last: started once everything above is there
};

}  // namespace engine
