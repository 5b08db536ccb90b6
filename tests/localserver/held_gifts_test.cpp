// Gifts the local server holds for a player: parsed from the command line, offered by the login
// and the gift check until an upload with the gift flag says the player took them; and the
// update of the player's casts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "local_server_test_support.h"
#include "profile/stats_upload_snapshot.h"
#include "server/player_login_fill.h"
#include "server/player_stats_request.h"

namespace {

using namespace test_support;
using protocol::GiftLayout;
using protocol::PlayerLoginLayout;
using protocol::PlayerStatsLayout;
using protocol::UpdateHeartsLayout;

constexpr std::int64_t kNow = 1'700'000'000;

TEST(HeldGift, ParsesUserTypeAmountAndAMessageThatMayHoldColons) {
    const struct {
        const char* text;
        std::optional<localserver::HeldGift> gift;
    } cases[] = {
        {"u1:0:500:Thanks: for playing",
         localserver::HeldGift{"u1", 0, 500, "Thanks: for playing"}},
        {"u1:3:1:", localserver::HeldGift{"u1", 3, 1, " "}},
        {"u1:2:7:Line one\\nLine two", localserver::HeldGift{"u1", 2, 7, "Line one\\nLine two"}},
        {"u1:4:500:kind out of range", std::nullopt},
        {"u1:-1:500:kind out of range", std::nullopt},
        {"u1:0:0:nothing to give", std::nullopt},
        {"u1:0:1000001:too much", std::nullopt},
        {"u1:0:12x:not a number", std::nullopt},
        {":0:5:no player", std::nullopt},
        {"u1:0:5", std::nullopt},
        {"u1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto gift = localserver::ParseHeldGift(c.text);
        ASSERT_EQ(gift.has_value(), c.gift.has_value()) << c.text;
        if (!gift) continue;
        EXPECT_EQ(gift->userId, c.gift->userId) << c.text;
        EXPECT_EQ(gift->type, c.gift->type) << c.text;
        EXPECT_EQ(gift->amount, c.gift->amount) << c.text;
        EXPECT_EQ(gift->message, c.gift->message) << c.text;
    }
}

class HeldGiftServer : public ::testing::Test {
  protected:
    static localserver::LocalServerConfig Config() {
        localserver::LocalServerConfig config;
        config.clock = [] { return kNow; };
        return config;
    }

    PlayerDataReply Login(const Session& session) {
        const auto reply =
            Post(server, Target(PlayerLoginLayout()),
                 SignedForm(PlayerLoginLayout(), {session.userId, "Keeper"}, session.key));
        PlayerDataReply record;
        EXPECT_EQ(FillPlayerLoginReply(protocol::SplitReply(reply.body), record), 0);
        return record;
    }

    std::vector<std::string> AskForGift(const Session& session) {
        const auto reply = Post(server, Target(GiftLayout()),
                                SignedForm(GiftLayout(), {session.userId, "Keeper"}, session.key));
        return protocol::SplitReply(reply.body);
    }

    int Upload(const Session& session, bool giftFlag) {
        StatsUploadSnapshot s;
        s.userID = session.userId;
        s.updateGift = giftFlag;
        return Post(server, Target(PlayerStatsLayout()),
                    SignedForm(PlayerStatsLayout(), StatsUploadValues(s, kNow), session.key))
            .httpStatus;
    }

    localserver::LocalServer server{Config()};
};

TEST_F(HeldGiftServer, AHeldGiftIsOfferedUntilAnUploadWithTheGiftFlagSaysItWasTaken) {
    const Session session = OpenSession(server, "");
    Login(session);
    ASSERT_TRUE(server.Gifts().Hold({session.userId, 2, 25, "For the big one"}));

    const PlayerDataReply first = Login(session);
    EXPECT_EQ(first.giftAmount, 25);
    EXPECT_EQ(first.giftType, 2);
    EXPECT_EQ(first.giftMessage, "For the big one");
    EXPECT_EQ(AskForGift(session), (std::vector<std::string>{"0", "25", "2", "For the big one"}));

    // An upload without the flag is about something else: the gift still waits.
    EXPECT_EQ(Upload(session, false), 200);
    EXPECT_EQ(Login(session).giftAmount, 25);

    EXPECT_EQ(Upload(session, true), 200);
    EXPECT_EQ(Login(session).giftAmount, 0);
    EXPECT_EQ(AskForGift(session), (std::vector<std::string>{"0", "0", "0", " "}));
}

TEST_F(HeldGiftServer, GiftsAreHeldPerPlayerAndANewOneReplacesTheOld) {
    const Session a = OpenSession(server, "");
    const Session b = OpenSession(server, "");
    ASSERT_TRUE(server.Gifts().Hold({a.userId, 0, 100, " "}));
    ASSERT_TRUE(server.Gifts().Hold({a.userId, 3, 1, "Unlimited!"}));
    EXPECT_EQ(AskForGift(a), (std::vector<std::string>{"0", "1", "3", "Unlimited!"}));
    EXPECT_EQ(AskForGift(b), (std::vector<std::string>{"0", "0", "0", " "}));
}

TEST_F(HeldGiftServer, TheUpdateOfTheCastsIsKeptForTheNextLogin) {
    const Session session = OpenSession(server, "");
    Login(session);
    const struct {
        std::vector<std::string> values;
        int httpStatus;
    } cases[] = {
        {{session.userId, "4", "1699999000", "1"}, 200},
        {{session.userId, "-1", "1699999000", "0"}, 400},
        {{session.userId, "4", "1699999000", "2"}, 400},
        {{session.userId, "many", "1699999000", "0"}, 400},
    };
    for (const auto& c : cases) {
        const auto reply = Post(server, Target(UpdateHeartsLayout()),
                                SignedForm(UpdateHeartsLayout(), c.values, session.key));
        EXPECT_EQ(reply.httpStatus, c.httpStatus) << c.values[1] << " " << c.values[3];
        if (c.httpStatus == 200) {
            EXPECT_EQ(protocol::SplitReply(reply.body), (std::vector<std::string>{"0"}));
        }
    }
    const PlayerDataReply login = Login(session);
    EXPECT_EQ(login.castsRemaining, 4);
    EXPECT_EQ(login.heartsLostStartTime, 1699999000);
    EXPECT_TRUE(login.infiniteHearts);
}

}  // namespace
