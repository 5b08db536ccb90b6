/*
 * Checks the function that turns the split fields of a status reply into a stored reply and an
 * optional session key. The first three fields are needed in any case, and the rest are used when
 * there are eight and the server status is 0. A reply that cannot be read gives an empty result
 * and leaves the earlier values in place.
 */
#include "server/server_status_fill.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

const std::string kKey = "0123456789abcdef";
const std::string kAlpha = "AhtZoloicNd3TgnGDpmzmQ==";  // "alpha" under kKey
const std::string kBeta = "l/D+b44L+fTuXuBpvA5/5w==";   // "beta" under kKey

// Stands for what a previous reply left behind. Code 9, time 1 and old-id do not occur in those
// fields of the tested replies, so a field that was not written shows.
ServerStatusReply Earlier() {
    ServerStatusReply r;
    r.statusCode = 9;
    r.serverTime = 1;
    r.serverStatus = 2;
    r.assignedUserID = "old-id";
    return r;
}

TEST(ServerStatusFill, FullReplyFromAnUpServerYieldsTheKey) {
    auto r = Earlier();
    const auto fill = FillServerStatusReply(
        {"0", "1700000000", "0", "new-id", kAlpha, kBeta, "0", "0"}, kKey, "-mid-", r);
    ASSERT_TRUE(fill.has_value());
    EXPECT_EQ(fill->statusCode, 0);
    // Derived by hashing alpha, the middle part -mid- and beta, joined in that order.
    EXPECT_EQ(fill->sessionKey, "50a41d6c85034814");
    EXPECT_EQ(r.serverTime, 1700000000);
    EXPECT_EQ(r.serverStatus, 0);
    EXPECT_EQ(r.assignedUserID, "new-id");
}

TEST(ServerStatusFill, OnlyTheFirstThreeFieldsOtherwise) {
    const struct {
        const char* what;
        Fields fields;
        std::int32_t serverStatus;
    } cases[] = {
        {"three fields", {"0", "50", "0"}, 0},
        {"seven fields", {"0", "50", "0", "new-id", kAlpha, kBeta, "0"}, 0},
        {"server down", {"0", "50", "1", "new-id", kAlpha, kBeta, "0", "0"}, 1},
        {"update waiting", {"0", "50", "2", "not-read", "not Base64", "x", "y", "z"}, 2},
    };
    // The update-waiting row has eight fields with text that is not Base64 and still succeeds, so
    // fields past the third are not decoded while the server status is not 0.
    for (const auto& c : cases) {
        auto r = Earlier();
        const auto fill = FillServerStatusReply(c.fields, kKey, "-mid-", r);
        ASSERT_TRUE(fill.has_value()) << c.what;
        EXPECT_FALSE(fill->sessionKey.has_value()) << c.what;
        EXPECT_EQ(r.statusCode, 0) << c.what;
        EXPECT_EQ(r.serverTime, 50) << c.what;
        EXPECT_EQ(r.serverStatus, c.serverStatus) << c.what;
        EXPECT_EQ(r.assignedUserID, "old-id") << c.what;
    }
}

TEST(ServerStatusFill, RefusedReplyStillSetsTheKey) {
    auto r = Earlier();
    const auto fill =
        FillServerStatusReply({"5", "50", "0", "id", kAlpha, kBeta, "0", "0"}, kKey, "-mid-", r);
    ASSERT_TRUE(fill.has_value());
    EXPECT_EQ(fill->statusCode, 5);
    EXPECT_TRUE(fill->sessionKey.has_value());
}

TEST(ServerStatusFill, MalformedRepliesWriteNothing) {
    const struct {
        const char* what;
        Fields fields;
    } cases[] = {
        {"empty", {}},
        {"two fields", {"0", "50"}},
        {"status not a number", {"ok", "50", "0"}},
        {"time not a number", {"0", "noon", "0"}},
        {"bad Base64", {"0", "50", "0", "id", "***", kBeta, "0", "0"}},
        {"bad padding", {"0", "50", "0", "id", "hWJ98EUed0DrJgsd8fT8ZA==", kBeta, "0", "0"}},
        {"field 7 not a number", {"0", "50", "0", "id", kAlpha, kBeta, "0", "x"}},
    };
    // The rows with a bad later field have a valid time of 50, yet the time stays 1: parsing has
    // to finish before the first write.
    for (const auto& c : cases) {
        auto r = Earlier();
        EXPECT_FALSE(FillServerStatusReply(c.fields, kKey, "-mid-", r).has_value()) << c.what;
        EXPECT_EQ(r.statusCode, 9) << c.what;
        EXPECT_EQ(r.serverTime, 1) << c.what;
        EXPECT_EQ(r.assignedUserID, "old-id") << c.what;
    }
}

TEST(ServerStatusFill, ServerStatusIsKeptInThirtyTwoBits) {
    auto r = Earlier();
    // 4294967297 is 2^32 + 1, so its low 32 bits hold 1.
    ASSERT_TRUE(FillServerStatusReply({"0", "50", "4294967297"}, kKey, "-", r).has_value());
    EXPECT_EQ(r.serverStatus, 1);
}

}  // namespace
