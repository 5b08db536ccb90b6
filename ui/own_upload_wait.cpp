#include "ui/own_upload_wait.h"

#include "core/session_record.h"

void OwnUploadWait::Request(SessionRecord& session) {
    // A pending upload not yet queued is built when it goes out, so it carries the change.
    earlierTicket_ = session.statsUploadPending ? session.statsUploadTicket : -1;
    session.RequestStatsUpload(false, false, false, false);
}

int OwnUploadWait::Poll(SessionRecord& session) {
    if (earlierTicket_ != -1) {
        if (session.statsUploadPending && session.statsUploadTicket == earlierTicket_) return 0;
        earlierTicket_ = -1;
        // The earlier one ended and nothing followed it: this popup's change is still unsent.
        if (!session.statsUploadPending) session.RequestStatsUpload(false, false, false, false);
        return 0;
    }
    switch (session.statsUploadResult) {
        case -1:
            session.RequestStatsUpload(false, false, false, false);
            return -1;
        case 1:
            return session.statsUploadPending ? 0 : 1;
        default:
            return 0;
    }
}
