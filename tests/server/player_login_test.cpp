/*
 * Checks the player login at two levels: the fill that turns a list of reply fields into a
 * PlayerDataReply, and the whole request from queueing to ticket status. The fill tests take a
 * good field list from LoginReplyFields and alter it. The request tests join such lists into reply
 * texts, and Login plays them through a fresh server world and returns the ticket status, the
 * posts and the player data. The shared profile supplies the user id and nickname that are sent,
 * so it is set up before each request test.
 */
#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "login_reply_fields.h"
#include "server/player_login_fill.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/request_layout.h"
#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
using enum TicketStatus;
namespace pl = protocol::player_login;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

// The altered fields carry values unlike the baseline, so a read from the wrong position is likely
// to show. Fields left alone, such as the nickname "Reeler", are checked against the baseline
// itself.
TEST(PlayerLoginFill, ReadsEveryPosition) {
    auto fields = test_support::LoginReplyFields();
    fields[pl::kBracketId] = "7";
    // Talent levels stand at consecutive positions, so offset 12 has to arrive in
    // talentLevels[12].
    fields[pl::kTalentLevel0 + 12] = "2";
    fields[pl::kBiggestFish] = "1023";
    fields[pl::kCastsRemaining] = "5";
    // This value does not fit in 32 bits, so it also shows that the time is read and kept as a
    // 64-bit number.
    fields[pl::kFishFrenzyStartTime] = "1700000000123";
    // A contest list is a single reply field whose ids are parted by commas, so it does not change
    // the field count.
    fields[pl::kPreviousContests] = "41,42,43";
    fields[pl::kBuyGemsTutorialShown] = "1";
    fields[pl::kLakesUnlocked] = "9";
    fields[pl::kInfiniteHearts] = "1";
    fields[pl::kBattleEndTime] = "1700009999";
    fields[pl::kOpponentNickname] = "Rival";
    fields[pl::kPriorBattleId] = "12";
    fields[pl::kForcedPopup] = "2";
    fields[pl::kGiftAmount] = "50";
    fields[pl::kGiftType] = "3";
    PlayerDataReply r;
    ASSERT_EQ(FillPlayerLoginReply(fields, r), 0);
    EXPECT_EQ(r.userID, "u-1");
    EXPECT_EQ(r.nickname, "Reeler");
    EXPECT_EQ(r.friendCode, "") << "a single blank is an empty text";
    EXPECT_EQ(r.bracketID, 7);
    EXPECT_EQ(r.talentLevels[12], 2);
    EXPECT_EQ(r.biggestFishPacked, 1023u);
    EXPECT_EQ(r.castsRemaining, 5);
    EXPECT_EQ(r.fishFrenzyStartTime, 1700000000123);
    EXPECT_EQ(r.previousContests, (std::vector<std::int64_t>{41, 42, 43}));
    EXPECT_TRUE(r.buyGemsTutorialShown);
    EXPECT_EQ(r.lakesUnlockedMask, 9);
    EXPECT_TRUE(r.infiniteHearts);
    EXPECT_EQ(r.battleEndTime, 1700009999);
    EXPECT_EQ(r.opponentNickname, "Rival");
    EXPECT_EQ(r.priorBattleID, 12);
    EXPECT_EQ(r.forcedPopup, 2);
    EXPECT_EQ(r.giftAmount, 50);
    EXPECT_EQ(r.giftType, 3);
    EXPECT_EQ(r.giftMessage, " ") << "the gift's blank means no message, as sent";
    EXPECT_FALSE(r.IsBanned());
}

// The fill is all or nothing: each case spoils one thing in a good reply, and the record must stay
// as it was. Even a reserved field must hold a number, and 99999999999999999999 is refused because
// a signed 64-bit value ends near 9.2 * 10^18.
TEST(PlayerLoginFill, AMalformedReplyWritesNothing) {
    const struct {
        const char* what;
        void (*spoil)(std::vector<std::string>&);
    } cases[] = {
        {"one field short", [](std::vector<std::string>& f) { f.pop_back(); }},
        {"one field more", [](std::vector<std::string>& f) { f.push_back("0"); }},
        {"a number that is not one", [](std::vector<std::string>& f) { f[pl::kCoins] = "12x"; }},
        {"a reserved field that is not a number",
         [](std::vector<std::string>& f) { f[pl::kLastReserved] = "?"; }},
        {"a 64-bit value past its range",
         [](std::vector<std::string>& f) { f[pl::kCastsRemaining] = "99999999999999999999"; }},
        {"a negative packed weight",
         [](std::vector<std::string>& f) { f[pl::kBiggestFish] = "-1"; }},
        {"a contest list with a word",
         [](std::vector<std::string>& f) { f[pl::kPreviousContests] = "4,x"; }},
    };
    for (const auto& c : cases) {
        auto fields = test_support::LoginReplyFields();
        c.spoil(fields);
        PlayerDataReply r;
        // Both presets differ from the 0 that the reply carries for coins and status, so a partial
        // write before the failure would be noticed.
        r.coins = 77;
        r.statusCode = 9;
        EXPECT_FALSE(FillPlayerLoginReply(fields, r).has_value()) << c.what;
        EXPECT_EQ(r.coins, 77) << c.what;
        EXPECT_EQ(r.statusCode, 9) << c.what;
    }
}

// The popup and the prior battle start at -1, the same value the baseline reply sends for them,
// while the status and gift amount start at 0.
TEST(PlayerLoginRecord, StartsWithItsPresets) {
    const PlayerDataReply r;
    EXPECT_EQ(r.forcedPopup, -1);
    EXPECT_EQ(r.priorBattleID, -1);
    EXPECT_TRUE(r.previousContests.empty());
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_EQ(r.giftAmount, 0);
}

class PlayerLoginRequestTest : public ::testing::Test {
  protected:
    // The profile is a static shared by the whole program, so it is cleared before and after each
    // test to keep one test's player out of the next.
    void SetUp() override {
        GameManagerScript::ResetStatics();
        GameManagerScript::profile = std::make_shared<PlayerProfile>();
        GameManagerScript::profile->userID = "u-1";
        GameManagerScript::profile->nickname = "Reel & Co";
    }
    void TearDown() override { GameManagerScript::ResetStatics(); }

    // A fresh server component that answers the login with `replies`, one per post.
    struct Run {
        TicketStatus status;
        std::vector<engine::FakeHttpPost> posts;
        PlayerDataReply record;
    };
    // The key, the mode and the replies are in place before the request is queued. The results are
    // copied into Run before the local world is destroyed, so the caller can read them after the
    // return. With the default of 2 retries, up to three posts are possible.
    static Run Login(const std::vector<std::string>& replies, int retries = 2) {
        test_support::ServerWorld w;
        w.server->SetSessionKey("0123456789abcdef");
        w.server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
        for (const auto& r : replies) w.http.QueueReply(FakeHttpReply::Ok(r));
        const auto id =
            w.server->ServerQueueRequest(FISHING_MESSAGE_ID_SEND_PLAYER_LOGIN, kRetry, retries);
        w.RunFor(30.0);
        return {w.server->ServerGetTicketStatus(id), w.http.Posts(), w.server->messagePlayerData};
    }

    // Changes only the login status, so any difference in the ticket comes from that field.
    static std::string WithStatus(const char* status) {
        auto fields = test_support::LoginReplyFields();
        fields[pl::kLoginStatus] = status;
        return test_support::Joined(fields);
    }
};

TEST_F(PlayerLoginRequestTest, SendsTheUserIdAndNicknameSignedWithTheSessionKey) {
    const auto run = Login({WithStatus("0")});
    ASSERT_EQ(run.status, TICKET_STATUS_READY);
    ASSERT_EQ(run.posts.size(), 1u);
    const auto& post = run.posts[0];
    EXPECT_NE(post.url.find("live/bc/v0.72/login"), std::string::npos) << post.url;
    const auto names = protocol::BuildFormFieldNames();
    EXPECT_EQ(post.Field(names[protocol::field::kUserId]), "u-1");
    EXPECT_EQ(post.Field(names[protocol::field::kNickname]), "Reel & Co");
    EXPECT_EQ(post.Field(names[protocol::field::kSignature]),
              protocol::ServerHash("u-1Reel & Co0123456789abcdef"));
    // The reply's nickname differs from the one posted, which shows that the record is filled from
    // the reply and not from the profile.
    EXPECT_EQ(run.record.nickname, "Reeler");
}

// Statuses 0, 1 and 3 end the ticket ready after one post. The others count as failed attempts, so
// 2 and -4 use the first attempt and both retries, three posts in all.
TEST_F(PlayerLoginRequestTest, StatusDecidesTheTicket) {
    const struct {
        const char* status;
        TicketStatus ticket;
        std::size_t posts;
    } cases[] = {
        {"0", TICKET_STATUS_READY, 1},
        // The start-up step shows a ban: it must see the reply.
        {"1", TICKET_STATUS_READY, 1},
        {"3", TICKET_STATUS_READY, 1},
        {"2", TICKET_STATUS_FAILED, 3},
        {"-4", TICKET_STATUS_FAILED, 3},
    };
    for (const auto& c : cases) {
        const auto run = Login({WithStatus(c.status), WithStatus(c.status), WithStatus(c.status)});
        EXPECT_EQ(run.status, c.ticket) << c.status;
        EXPECT_EQ(run.posts.size(), c.posts) << c.status;
    }
}

// One missing field makes the first reply unreadable, which costs an attempt but does not end the
// ticket while a retry is left.
TEST_F(PlayerLoginRequestTest, AMalformedReplyIsRetried) {
    auto shortReply = test_support::LoginReplyFields();
    shortReply.pop_back();
    const auto run = Login({test_support::Joined(shortReply), WithStatus("0")});
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.posts.size(), 2u);
}

TEST_F(PlayerLoginRequestTest, NoProfileFailsWithoutAPost) {
    // Undoes part of SetUp. A good reply is still queued, so the failure can only come from the
    // missing profile.
    GameManagerScript::profile.reset();
    const auto run = Login({WithStatus("0")});
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    EXPECT_TRUE(run.posts.empty());
}

}  // namespace
