// SQLite through prepared statements only.
#include "localserver/sql_statement.h"

#include <sqlite3.h>

namespace localserver {

namespace {
constexpr int kBusyTimeoutMilliseconds = 5000;
}  // namespace

SqlDatabase::~SqlDatabase() {
    sqlite3_close(db_);
}

bool SqlDatabase::Open(const std::string& path) {
    if (db_ != nullptr) return false;
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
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

int SqlDatabase::Changes() const {
    return db_ != nullptr ? sqlite3_changes(db_) : 0;
}

SqlStatement::SqlStatement(const SqlDatabase& db, const char* sql) {
    if (db.Handle() == nullptr ||
        sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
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
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

std::string SqlStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

}  // namespace localserver
