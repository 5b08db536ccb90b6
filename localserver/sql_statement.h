// A small SQLite connection and prepared statement; every value goes in as a bound parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    // Rows changed by the last statement.
    int Changes() const;
    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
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
    sqlite3_stmt* stmt_ = nullptr;
    bool bindFailed_ = false;
    bool stepFailed_ = false;
};

}  // namespace localserver
