// A small SQLite connection and prepared statement; every value goes in as a bound parameter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

class SqlDatabase {
  public:
    SqlDatabase() = default;
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    bool Open(const std::string& path);
    // Runs fixed SQL without parameters (the schema); false on error.
    bool Execute(const char* sql);
    // One transaction that takes the write lock at once, so that its reads and writes see one
    // state; a transaction that changed nothing commits without writing.
    bool Begin();
    bool Commit();
    void Rollback();
    // A part of the open transaction that can be undone alone: Savepoint, then Release to
    // keep it or Undo to drop its writes.
    bool Savepoint();
    // False once SQLite has undone the open transaction by itself (a full disk, an I/O error).
    bool InTransaction() const;
    void UndoSavepoint();
    void ReleaseSavepoint();
    // Rows changed by the last statement.
    int Changes() const;
    // Rows changed since the database was opened: what a caller can check to see that a
    // request wrote nothing.
    std::int64_t TotalChanges() const;
    sqlite3* Handle() const { return db_; }

  private:
    friend class SqlStatement;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // A request runs the same few statements again and again: each SQL text is parsed once,
    // and its statement is handed out again once reset. A statement in use is never handed
    // out twice; a text wanted twice at once gets a second one.
    sqlite3_stmt* TakeStatement(const char* sql) const;
    void ReturnStatement(sqlite3_stmt* stmt) const;

    sqlite3* db_ = nullptr;
    mutable std::mutex idleMutex_;
    mutable std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>>
        idle_;
};

class SqlStatement {
  public:
    SqlStatement(const SqlDatabase& db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    // Parameters count from 1, as in the SQL text's ?1, ?2 ...
    SqlStatement& Bind(int index, std::string_view text);
    SqlStatement& Bind(int index, std::int64_t value);
    // Steps once: true while a row is ready. False at the end and on an error; Failed() tells
    // them apart.
    bool Row();
    bool Failed() const { return stmt_ == nullptr || bindFailed_ || stepFailed_; }
    // Steps to the end: true when the statement completed.
    bool Run();
    std::string Text(int column) const;
    std::int64_t Int(int column) const;

  private:
    const SqlDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool bindFailed_ = false;
    bool stepFailed_ = false;
};

}  // namespace localserver
