// A popup's wait for the statistics upload that carries its own change: an upload already on its
// way when the change was made went out without it, so its end does not count.
#pragma once

#include <optional>

#include "core/stats_upload_ledger.h"

class SessionRecord;

class OwnUploadWait {
  public:
    // Asks for a plain upload carrying the change made just before.
    void Request(SessionRecord& session);
    // 1 once the upload with the change is accepted, -1 when it failed (it is asked for again
    // at once), 0 while it is awaited. Before any Request it reads the session's last result.
    int Poll(SessionRecord& session);

  private:
    std::optional<StatsUploadReceipt> receipt_;
};
