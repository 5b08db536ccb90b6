#include "ui/own_upload_wait.h"

#include <gtest/gtest.h>

#include "core/session_record.h"

namespace {

// As the periodic save takes a pending upload up and ends it.
void Queue(SessionRecord& s, int ticket) {
    s.statsUploadTicket = ticket;
    s.statsUploadResult = 0;
}
void End(SessionRecord& s, int result) {
    s.statsUploadTicket = -1;
    s.statsUploadPending = false;
    s.statsUploadResult = result;
}

TEST(OwnUploadWait, WaitsForItsOwnUploadAndAsksAgainAfterAFailure) {
    SessionRecord s;
    OwnUploadWait wait;
    wait.Request(s);
    EXPECT_TRUE(s.statsUploadPending);
    EXPECT_EQ(wait.Poll(s), 0);
    Queue(s, 7);
    EXPECT_EQ(wait.Poll(s), 0);
    End(s, -1);
    EXPECT_EQ(wait.Poll(s), -1);
    EXPECT_TRUE(s.statsUploadPending);  // asked for again
    Queue(s, 8);
    End(s, 1);
    EXPECT_EQ(wait.Poll(s), 1);
}

TEST(OwnUploadWait, AnUploadAlreadyOnItsWayDoesNotCountAndAnotherFollowsIt) {
    SessionRecord s;
    s.RequestStatsUpload(false, false, false, false);
    Queue(s, 3);  // built before the change
    OwnUploadWait wait;
    wait.Request(s);
    EXPECT_EQ(wait.Poll(s), 0);
    End(s, 1);
    EXPECT_EQ(wait.Poll(s), 0);  // that one lacked the change: a new one is asked for
    EXPECT_TRUE(s.statsUploadPending);
    EXPECT_EQ(s.statsUploadResult, 0);
    Queue(s, 4);
    EXPECT_EQ(wait.Poll(s), 0);
    End(s, 1);
    EXPECT_EQ(wait.Poll(s), 1);
}

TEST(OwnUploadWait, APendingUploadNotYetBuiltCarriesTheChange) {
    SessionRecord s;
    s.RequestStatsUpload(false, false, false, false);  // pending, no ticket yet
    OwnUploadWait wait;
    wait.Request(s);
    Queue(s, 5);
    End(s, 1);
    EXPECT_EQ(wait.Poll(s), 1);
}

}  // namespace
