/*
 * Stores the settings in a SQLite table and commits each batch of changes as one transaction. Load
 * fills the in-memory entries from the table, and Commit sends a batch either straight to
 * WriteChanges or, with a background writer, into queued_. WriterLoop takes that batch out under
 * mutex_, writes it with the mutex released, and puts it back if the write fails. The connection
 * is shared by both threads, so Load waits for the writer and the destructor joins it before
 * closing.
 */
#include "engine/sqlite_settings_store.h"

#include <sqlite3.h>

#include <bit>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/settings_row.h"

namespace engine {

namespace {

// Owns one prepared statement.
class Statement {
  public:
    // A failed prepare leaves stmt_ null, which operator bool reports; the reason stays with the
    // connection.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Used with std::visit: the alternative held picks the overload, which binds the type tag as
// parameter 2 and the value as parameter 3 of the upsert.
struct Binder {
    sqlite3_stmt* stmt;

    int operator()(int32_t value) const { return Bind(StoredType::kInt32, value); }
    int operator()(int64_t value) const { return Bind(StoredType::kInt64, value); }
    int operator()(float value) const {
        // Going through uint32_t keeps the pattern from being sign-extended: 1.0f is stored as
        // 1065353216 and -0.0f as 2147483648, never as a negative number, which ReadSettingValue
        // would reject.
        return Bind(StoredType::kFloat, static_cast<int64_t>(std::bit_cast<uint32_t>(value)));
    }
    int operator()(const std::string& value) const {
        const int rc = sqlite3_bind_int64(stmt, 2, static_cast<int64_t>(StoredType::kText));
        if (rc != SQLITE_OK) return rc;
        // SQLITE_STATIC means SQLite does not copy the bytes, so the string must outlive the step.
        // The explicit size keeps any embedded zero bytes.
        return sqlite3_bind_text64(stmt, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    int Bind(StoredType type, int64_t value) const {
        const int rc = sqlite3_bind_int64(stmt, 2, static_cast<int64_t>(type));
        if (rc != SQLITE_OK) return rc;
        return sqlite3_bind_int64(stmt, 3, value);
    }
};

int BindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, SettingsWrites writes)
    : path_(std::move(file)) {
    Load();
    // Started after Load, so the first read needs no waiting. It starts even if Load failed;
    // Commit then hands over nothing while db_ is null.
    if (writes == SettingsWrites::kInBackground) writer_ = std::thread([this] { WriterLoop(); });
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // Must come before Close, as the writer may still be using db_ for its last batch.
    StopWriter();
    Close();
}

std::string SqliteSettingsStore::LastError() const {
    const std::lock_guard lock(errorMutex_);
    return lastError_;
}

bool SqliteSettingsStore::Load() {
    // The writer is done with the file before it is read again.
    WaitForWrites();
    if (db_ == nullptr && !Open()) return false;

    Statement select(db_, "SELECT key, type, value FROM settings");
    if (!select) return Fail("reading the settings");
    SettingsEntries stored;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const int64_t tag = sqlite3_column_int64(select.get(), 1);
        if (auto value = ReadSettingValue(select.get(), 2, tag)) {
            stored.insert_or_assign(std::string(SettingColumnBytes(select.get(), 0)),
                                    std::move(*value));
        }
    }
    if (rc != SQLITE_DONE) return Fail("reading the settings");

    // Reached only after a complete read, so a failure half-way leaves the entries in memory as
    // they were.
    ResetTo(std::move(stored));
    SetError({});
    return true;
}

bool SqliteSettingsStore::Commit(const SettingsChanges& changes) {
    // The reason the file could not be opened stays in LastError.
    if (db_ == nullptr) return false;
    if (writer_.joinable()) {
        // After this answer the base class forgets its changes, so the queue holds the only record
        // of what is still unwritten.
        HandToWriter(changes);
        return true;
    }
    const bool written = WriteChanges(changes);
    const std::lock_guard lock(mutex_);
    lastWriteFailed_ = !written;
    return written;
}

void SqliteSettingsStore::HandToWriter(const SettingsChanges& changes) {
    const std::lock_guard lock(mutex_);
    if (!changes.Empty()) {
        if (queued_) {
            MergeSettingsChanges(*queued_, changes);
        } else {
            queued_ = changes;
        }
    }
    // Done even for an empty batch: a Save with nothing new still releases a failed batch for
    // another try.
    held_ = false;
    wake_.notify_one();
}

bool SqliteSettingsStore::WaitForWrites() {
    std::unique_lock lock(mutex_);
    if (!writer_.joinable()) return !lastWriteFailed_;
    // A held batch counts as idle, because it cannot move until the next save and waiting for it
    // would never end.
    idle_.wait(lock, [this] { return !writing_ && (!queued_ || held_); });
    return !lastWriteFailed_ && !queued_;
}

void SqliteSettingsStore::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping does not skip work: a queued batch that is not held is still written, and the
        // loop ends on a later pass.
        wake_.wait(lock, [this] { return stopping_ || (queued_ && !held_); });
        if (!queued_ || held_) return;  // stopping, with nothing left to try
        SettingsChanges batch = std::move(*queued_);
        // Moving from an optional leaves it engaged, so it is reset; a save made during the write
        // then starts a new batch.
        queued_.reset();
        writing_ = true;
        // Released for the slow disk work so that Save can queue more meanwhile; writing_ tells
        // WaitForWrites that a batch is still out.
        lock.unlock();
        const bool written = batch.Empty() || WriteChanges(batch);
        lock.lock();
        writing_ = false;
        if (written) {
            lastWriteFailed_ = false;
        } else {
            // Kept, under whatever was saved meanwhile, until the next save tries again.
            if (queued_) MergeSettingsChanges(batch, std::move(*queued_));
            // Newer values win: if the failed batch had x=3 and x=5 was saved during the write,
            // x=5 is queued.
            queued_ = std::move(batch);
            // Without this the loop would retry a failing write over and over.
            held_ = true;
            lastWriteFailed_ = true;
        }
        idle_.notify_all();
    }
}

void SqliteSettingsStore::StopWriter() {
    if (!writer_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // If that try fails too, the batch is held again and the loop returns, so the join below
        // does not wait for endless retries.
        held_ = false;  // one last try for a write that failed
        wake_.notify_one();
    }
    writer_.join();
}

bool SqliteSettingsStore::WriteChanges(const SettingsChanges& changes) {
    if (changes.Empty()) return true;

    // IMMEDIATE takes the write lock up front, so a second game on the same folder makes this
    // save fail cleanly instead of half-way through.
    if (!Execute("BEGIN IMMEDIATE")) return Fail("starting a save");
    if (changes.clearAll && !Execute("DELETE FROM settings")) {
        // Recorded before the rollback, which would replace the connection's error message.
        Fail("clearing the settings");
        RollBackIfOpen();
        return false;
    }

    Statement upsert(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?1");
    if (!upsert || !remove) {
        Fail("preparing a save");
        RollBackIfOpen();
        return false;
    }

    std::size_t rowsWritten = 0;
    for (const auto& [key, value] : changes.writes) {
        sqlite3_stmt* stmt = value ? upsert.get() : remove.get();
        // A statement must be reset before it can be bound again.
        sqlite3_reset(stmt);
        int rc = BindKey(stmt, key);
        if (rc == SQLITE_OK && value) rc = std::visit(Binder{stmt}, *value);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        // The outcome is already in rc. Clearing the bindings also drops the pointers to this
        // row's key and value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        // A failed bind ends up here too, since rc then holds its error code and the step is
        // skipped.
        if (rc != SQLITE_DONE) {
            Fail("writing the setting \"" + key + "\"");
            RollBackIfOpen();
            return false;
        }
        ++rowsWritten;
        if (rowWrittenHook_) rowWrittenHook_(rowsWritten);
    }

    if (!Execute("COMMIT")) {
        Fail("finishing a save");
        // A commit can fail with the transaction still open, for instance on a busy file, and the
        // next BEGIN would then fail.
        RollBackIfOpen();
        return false;
    }
    SetError({});
    return true;
}

bool SqliteSettingsStore::Open() {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        SetError("settings folder " + path_.parent_path().string() + ": " + ec.message());
        return false;
    }

    const int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even for a failed open; without one, only the result code
        // can be turned into text.
        SetError("settings file " + path_.string() + ": " +
                 (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        Close();
        return false;
    }
    // Waits up to half a second for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 500);

    // A rollback journal leaves one file at rest; with FULL sync a save is on disk when
    // Save answers, and a crash mid-save is rolled back the next time the file is opened.
    if (!Execute("PRAGMA journal_mode = DELETE") || !Execute("PRAGMA synchronous = FULL") ||
        !Execute("CREATE TABLE IF NOT EXISTS settings ("
                 "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")) {
        // Comes before Close, because the message is read from db_.
        Fail("opening");
        Close();
        return false;
    }
    return true;
}

void SqliteSettingsStore::Close() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    // IsOpen, Commit and Load all take null to mean not open, and Load then tries to open the file
    // again.
    db_ = nullptr;
}

bool SqliteSettingsStore::Fail(const std::string& what) {
    SetError("settings file " + path_.string() + ", " + what + ": " + sqlite3_errmsg(db_));
    return false;
}

void SqliteSettingsStore::SetError(std::string text) {
    const std::lock_guard lock(errorMutex_);
    lastError_ = std::move(text);
}

bool SqliteSettingsStore::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteSettingsStore::RollBackIfOpen() {
    // Autocommit is off only inside a transaction. Some errors make SQLite roll back by itself,
    // and a second ROLLBACK would be an error.
    if (sqlite3_get_autocommit(db_) == 0) Execute("ROLLBACK");
}

}  // namespace engine
