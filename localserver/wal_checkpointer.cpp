// Checkpoints off the request path.
#include "localserver/wal_checkpointer.h"

#include <sqlite3.h>

namespace localserver {

WalCheckpointer::WalCheckpointer(SqlDatabase& served, const std::string& path) {
    if (path.empty() || path == ":memory:" || served.Handle() == nullptr || !own_.Open(path)) {
        return;
    }
    served_ = served.Handle();
    // Our hook replaces SQLite's automatic checkpoint on the serving connection.
    sqlite3_wal_hook(served_, &WalCheckpointer::OnCommit, this);
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (served_ == nullptr) return;
    // Back to SQLite's own checkpoints for whatever the connection still commits.
    sqlite3_wal_autocheckpoint(served_, kPagesPerCheckpoint);
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages < kPagesPerCheckpoint) return SQLITE_OK;
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    {
        const std::lock_guard lock(checkpointer->mutex_);
        checkpointer->due_ = true;
    }
    checkpointer->wake_.notify_one();
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) return;
        due_ = false;
        lock.unlock();
        // A busy or failed checkpoint is tried again after the next commit that finds the
        // log long.
        sqlite3_wal_checkpoint_v2(own_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
        lock.lock();
    }
}

}  // namespace localserver
