// Copies the local server's write-ahead log back into its database on a thread of its own.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "localserver/sql_statement.h"

struct sqlite3;

namespace localserver {

// The serving connection commits without waiting for the disk (WAL, synchronous NORMAL); what
// does wait for it is the checkpoint, which syncs the log and the database. Left to SQLite it
// runs inside whichever request's commit fills the log, and that request and every one queued
// behind it wait milliseconds for the sync. Here it runs beside the requests on a connection of
// its own, in the passive mode that never holds up a writer; a crash at any moment leaves what
// was committed, as the log is the authority until its pages are copied.
class WalCheckpointer {
  public:
    // Watches `served`'s commits; `path` is its database file. Nothing to do for a database
    // in memory.
    WalCheckpointer(SqlDatabase& served, const std::string& path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Log pages after which a checkpoint is due: SQLite's own default.
    static constexpr int kPagesPerCheckpoint = 1000;

  private:
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void Run();

    SqlDatabase own_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_;
    sqlite3* served_ = nullptr;
};

}  // namespace localserver
