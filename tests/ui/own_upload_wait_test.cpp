/*
 * Follows one change through the session's upload states, as a popup does while it waits for its
 * save. Poll answers 0 while waiting, 1 once an upload carrying the change has succeeded and -1
 * when it failed.
 */
#include "ui/own_upload_wait.h"

#include <gtest/gtest.h>

#include "core/session_record.h"

namespace {

// The failure is reported a single time; the same poll asks again, so the caller need not call
// Request twice.
TEST(OwnUploadWait, WaitsForItsOwnUploadAndAsksAgainAfterAFailure) {
    SessionRecord s;
    OwnUploadWait wait;
    wait.Request(s);
    EXPECT_TRUE(s.statsUploadPending);
    EXPECT_EQ(wait.Poll(s), 0);
    s.StatsUploadTaken(7);
    EXPECT_EQ(wait.Poll(s), 0);
    s.StatsUploadFinished(false);
    EXPECT_EQ(wait.Poll(s), -1);
    EXPECT_EQ(wait.Poll(s), 0);  // asked for again: a new upload is awaited
    s.StatsUploadTaken(8);
    s.StatsUploadFinished(true);
    EXPECT_EQ(wait.Poll(s), 1);
}

TEST(OwnUploadWait, AnUploadAlreadyOnItsWayDoesNotCountAndTheNextOneCarriesTheChange) {
    SessionRecord s;
    s.RequestStatsUpload(false, false, false, false);
    s.StatsUploadTaken(3);  // built before the change
    OwnUploadWait wait;
    wait.Request(s);
    EXPECT_EQ(wait.Poll(s), 0);
    s.StatsUploadFinished(true);
    EXPECT_EQ(wait.Poll(s), 0);  // that one lacked the change
    EXPECT_TRUE(s.statsUploadPending);
    s.StatsUploadTaken(4);
    EXPECT_EQ(wait.Poll(s), 0);
    s.StatsUploadFinished(true);
    EXPECT_EQ(wait.Poll(s), 1);
}

// The data is gathered when the upload is taken up, so one still pending includes the change and
// no second upload is needed.
TEST(OwnUploadWait, APendingUploadNotYetBuiltCarriesTheChange) {
    SessionRecord s;
    s.RequestStatsUpload(false, false, false, false);  // asked for, not taken up yet
    OwnUploadWait wait;
    wait.Request(s);
    s.StatsUploadTaken(5);
    s.StatsUploadFinished(true);
    EXPECT_EQ(wait.Poll(s), 1);
}

}  // namespace
