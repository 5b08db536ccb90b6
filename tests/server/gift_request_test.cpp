/*
 * Runs the gift request against scripted replies and checks the form that is posted, how the
 * ticket ends and what becomes of the gift already held in the player data. Ask seeds a waiting
 * gift, lets RunRequest play the replies, and copies the player data and reply status out for the
 * test to judge.
 */
#include "server/gift_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "request_run_support.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;

class GiftRequestTest : public test_support::RequestKindTest {
  protected:
    void SetUp() override {
        RequestKindTest::SetUp();
        // Has to follow the base SetUp, since it dereferences the shared profile. The blank and
        // the ampersand have a meaning in form encoding, so a nickname escaped before signing, or
        // not restored on reading, would show.
        GameManagerScript::profile->nickname = "Reel & Co";
    }

    struct Run : test_support::RequestOutcome {
        PlayerDataReply gift;
        std::int32_t replyStatus = -1;
    };
    // The login left a gift of 40 of type 2 waiting.
    static Run Ask(const std::vector<std::string>& replies, int retries) {
        Run run;
        // Assigning through a base reference replaces only the RequestOutcome part, so what the
        // last callback stores in gift and replyStatus is kept.
        static_cast<test_support::RequestOutcome&>(run) = test_support::RunRequest(
            FISHING_MESSAGE_ID_GET_GIFT, replies, retries,
            [](ServerScript& server) {
                server.messagePlayerData.giftAmount = 40;
                server.messagePlayerData.giftType = 2;
                server.messagePlayerData.giftMessage = "Welcome!";
            },
            [&](ServerScript& server) {
                run.gift = server.messagePlayerData;
                run.replyStatus = server.messageGift.statusCode;
            });
        return run;
    }
};

TEST_F(GiftRequestTest, SendsTheUserIdAndNicknameAndAnEmptyGiftClearsThePendingOne) {
    const auto run = Ask({"0\t0\t0\t "}, 0);
    ASSERT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_FALSE(run.markedSent);
    ASSERT_EQ(run.posts.size(), 1u);
    const auto names = protocol::BuildFormFieldNames();
    EXPECT_NE(run.posts[0].url.find("live/bc/v0.72/gift"), std::string::npos);
    EXPECT_EQ(run.posts[0].Field(names[protocol::field::kNickname]), "Reel & Co");
    // The signed text is the user id, the raw nickname and the session key, joined without
    // separators.
    EXPECT_EQ(run.posts[0].Field(names[protocol::field::kSignature]),
              protocol::ServerHash("u-1Reel & Co0123456789abcdef"));
    EXPECT_EQ(run.gift.giftAmount, 0);
    EXPECT_EQ(run.gift.giftType, 0);
    EXPECT_EQ(run.gift.giftMessage, " ") << "a single blank: no message, as the login keeps it";
}

TEST_F(GiftRequestTest, RetriesAreBoundedByTheRetryCountAndARefusalKeepsTheGift) {
    struct Case {
        int retries;
        std::size_t posts;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}}) {
        // Five replies are more than either case can use, so the retry count alone sets the bound:
        // 0 retries give one post, 1 gives two. The refused 99 differs from the seeded 40, so a
        // stray write would be seen.
        const auto run = Ask(std::vector<std::string>(5, "2\t99\t1\tx"), c.retries);
        EXPECT_EQ(run.status, TICKET_STATUS_FAILED) << c.retries;
        EXPECT_EQ(run.posts.size(), c.posts) << c.retries;
        EXPECT_EQ(run.gift.giftAmount, 40) << "a refusal leaves the gift as it was";
        EXPECT_EQ(run.gift.giftMessage, "Welcome!");
        EXPECT_EQ(run.replyStatus, 2);
    }
    // A malformed reply writes nothing either, and the next attempt may succeed.
    const auto run = Ask({"0\t12\tthree\tx", "0\t12\t3\tMore"}, 1);
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.gift.giftAmount, 12);
    EXPECT_EQ(run.gift.giftType, 3);
    EXPECT_EQ(run.gift.giftMessage, "More");
}

}  // namespace
