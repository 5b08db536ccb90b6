#include "ui/own_upload_wait.h"

#include "core/session_record.h"

void OwnUploadWait::Request(SessionRecord& session) {
    receipt_ = session.RequestStatsUpload(false, false, false, false);
}

int OwnUploadWait::Poll(SessionRecord& session) {
    const int result =
        receipt_ ? session.StatsUploadResultOf(*receipt_) : session.statsUploadResult;
    // A failure is asked for again at once, rather than after the upload's own back-off.
    if (result == -1) Request(session);
    return result == 1 || result == -1 ? result : 0;
}
