// SQLite through prepared statements only.
#include "localserver/sql_statement.h"

#include <sqlite3.h>

namespace localserver {

namespace {
// Wraps one SQLite connection and lends out its prepared statements. An SqlStatement takes one
// from the idle pool in its constructor, or has it prepared, and its destructor gives it back
// reset. The transaction calls are such statements too, run as temporaries. The pool is shared by
// all users of the connection and guarded by a mutex.
constexpr int kBusyTimeoutMilliseconds = 5000;
// Idle statements kept per SQL text: as many as are ever in use at once, within reason.
constexpr std::size_t kMostIdlePerText = 4;
}  // namespace

// Idle statements are finalized before the close, because sqlite3_close refuses while any
// statement of the connection is left. An SqlStatement must therefore be gone before its database.
SqlDatabase::~SqlDatabase() {
    for (auto& [sql, statements] : idle_) {
        for (sqlite3_stmt* stmt : statements) sqlite3_finalize(stmt);
    }
    sqlite3_close(db_);
}

bool SqlDatabase::Open(const std::string& path) {
    if (db_ != nullptr) return false;
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed; the
        // null then lets Open be called again.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Another connection on the same file (a second server, a tool) makes a write wait its
    // turn rather than fail; in WAL mode readers never wait for a writer.
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    return true;
}

bool SqlDatabase::Execute(const char* sql) {
    return db_ != nullptr && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlDatabase::Begin() {
    return SqlStatement(*this, "BEGIN IMMEDIATE").Run();
}

bool SqlDatabase::Commit() {
    return SqlStatement(*this, "COMMIT").Run();
}

void SqlDatabase::Rollback() {
    SqlStatement(*this, "ROLLBACK").Run();
}

bool SqlDatabase::Savepoint() {
    return SqlStatement(*this, "SAVEPOINT part").Run();
}

bool SqlDatabase::InTransaction() const {
    return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

void SqlDatabase::UndoSavepoint() {
    // The savepoint itself stays open after ROLLBACK TO; a release or the end of the transaction
    // removes it.
    SqlStatement(*this, "ROLLBACK TO part").Run();
}

void SqlDatabase::ReleaseSavepoint() {
    SqlStatement(*this, "RELEASE part").Run();
}

int SqlDatabase::Changes() const {
    return db_ != nullptr ? sqlite3_changes(db_) : 0;
}

std::int64_t SqlDatabase::TotalChanges() const {
    return db_ != nullptr ? sqlite3_total_changes64(db_) : 0;
}

sqlite3_stmt* SqlDatabase::TakeStatement(const char* sql) const {
    if (db_ == nullptr) return nullptr;
    {
        const std::lock_guard lock(idleMutex_);
        if (const auto it = idle_.find(std::string_view(sql));
            it != idle_.end() && !it->second.empty()) {
            sqlite3_stmt* stmt = it->second.back();
            it->second.pop_back();
            return stmt;
        }
    }
    // Parsed with the lock already released, so other threads can take and return idle statements
    // meanwhile.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

void SqlDatabase::ReturnStatement(sqlite3_stmt* stmt) const {
    if (stmt == nullptr) return;
    // Reset ends the statement's read of the database; the next user binds afresh.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    {
        const std::lock_guard lock(idleMutex_);
        // Filed under SQLite's own copy of its text: the caller's may be gone by now.
        const std::string_view sql = sqlite3_sql(stmt);
        auto it = idle_.find(sql);
        if (it == idle_.end()) it = idle_.try_emplace(std::string(sql)).first;
        // With four idle statements already filed under this text, a fifth falls through and is
        // finalized.
        if (it->second.size() < kMostIdlePerText) {
            it->second.push_back(stmt);
            return;
        }
    }
    sqlite3_finalize(stmt);
}

SqlStatement::SqlStatement(const SqlDatabase& db, const char* sql)
    : db_(db), stmt_(db.TakeStatement(sql)) {}

SqlStatement::~SqlStatement() {
    db_.ReturnStatement(stmt_);
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the first
    // step. A failed bind is remembered rather than returned, which keeps calls chainable: Row and
    // Run then refuse to step.
    if (stmt_ == nullptr ||
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        bindFailed_ = true;
    }
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::int64_t value) {
    if (stmt_ == nullptr || sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
        bindFailed_ = true;
    }
    return *this;
}

bool SqlStatement::Row() {
    if (stmt_ == nullptr || bindFailed_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) stepFailed_ = true;
    return rc == SQLITE_ROW;
}

bool SqlStatement::Run() {
    if (stmt_ == nullptr || bindFailed_) return false;
    int rc;
    // Rows are passed over unread, so a statement that yields some still runs to its end.
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

std::string SqlStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    // A NULL column reads as an empty string. The length is asked for after the text, because
    // fetching the text may convert the value and change its size.
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

}  // namespace localserver
