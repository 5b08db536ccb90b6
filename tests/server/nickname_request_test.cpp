/*
 * Covers the nickname request from three sides: filling the reply record from split text, the
 * rules a nickname must meet, and whole request runs with scripted replies. The runs go through
 * Send, which sets the nickname on the server component, lets RunRequest play the replies and
 * copies the reply record out. The rules matter to the runs too, because a nickname that breaks
 * them ends its ticket without a post.
 */
#include "server/nickname_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "request_run_support.h"
#include "server/protocol/nickname_rules.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"

namespace {

using enum FishingMessageId;
using enum TicketStatus;

// The order inside the fill is what counts here. The number of fields is checked first, then the
// id is stored, and only then is the status read. A wrong count therefore leaves "old" in place,
// while "ok\tAB12" stores AB12 and still returns no status.
TEST(NicknameReplyFill, TheUniqueIdIsWrittenBeforeTheStatusIsJudged) {
    const struct {
        const char* what;
        std::string text;
        std::optional<std::int32_t> status;
        const char* uniqueId;  // what the record holds afterwards
    } cases[] = {
        {"accepted", "0\tAB12CD34", 0, "AB12CD34"},
        {"refused: the text is kept all the same", "3\tTaken", 3, "Taken"},
        {"empty pieces are dropped before counting", "0\t\tAB12CD34", 0, "AB12CD34"},
        {"a blank id reads as empty", "0\t ", 0, ""},
        {"one field short", "0", std::nullopt, "old"},
        {"one field more", "0\tAB\tCD", std::nullopt, "old"},
        {"a status that is not a number", "ok\tAB12", std::nullopt, "AB12"},
    };
    for (const auto& c : cases) {
        NicknameReply record;
        record.nicknameUniqueID = "old";
        record.statusCode = 77;
        EXPECT_EQ(FillNicknameReply(protocol::SplitReply(c.text), record), c.status) << c.what;
        EXPECT_EQ(record.nicknameUniqueID, c.uniqueId) << c.what;
        // With no readable status the preset 77 must survive, so the record never shows a status
        // the server did not send.
        EXPECT_EQ(record.statusCode, c.status.value_or(77)) << c.what;
    }
}

TEST(NicknameRules, CharactersAndLength) {
    for (const char32_t c : std::u32string(U"09azAZ !$&()*@^_")) {
        EXPECT_TRUE(protocol::IsNicknameCharacter(c)) << static_cast<int>(c);
    }
    // The tab, the line breaks and characters beyond ASCII are refused along with common
    // punctuation such as the full stop and the apostrophe.
    for (const char32_t c : std::u32string(U"#-\t\n\r%+=,.'\"\\/\u00E9\u00C5\u4E2D")) {
        EXPECT_FALSE(protocol::IsNicknameCharacter(c)) << static_cast<int>(c);
    }
    EXPECT_TRUE(protocol::IsValidNickname("Bass Pro_1!"));
    // Twenty-five characters is the longest nickname accepted; the next line shows 26 refused.
    EXPECT_TRUE(protocol::IsValidNickname(std::string(25, 'x')));
    EXPECT_FALSE(protocol::IsValidNickname(std::string(26, 'x')));
    EXPECT_FALSE(protocol::IsValidNickname(""));
    EXPECT_FALSE(protocol::IsValidNickname("   ")) << "nothing to show in a tournament";
    EXPECT_FALSE(protocol::IsValidNickname("Bass\tPro")) << "a tab would split a reply";
    // The last two bytes are the UTF-8 form of U+00E9, one of the characters refused above.
    EXPECT_FALSE(protocol::IsValidNickname("Ren\xC3\xA9"));
}

class NicknameRequestTest : public test_support::RequestKindTest {
  protected:
    struct Run : test_support::RequestOutcome {
        NicknameReply record;
    };
    // The retry count excludes the first attempt, so the default of 5 allows up to six posts.
    static Run Send(const std::string& nickname, const std::vector<std::string>& replies,
                    int retries = 5) {
        Run run;
        // Only the base part of run is assigned, which leaves the record copied by the second
        // callback untouched.
        static_cast<test_support::RequestOutcome&>(run) = test_support::RunRequest(
            FISHING_MESSAGE_ID_SEND_NICKNAME, replies, retries,
            [&](ServerScript& server) { server.nicknameToSend = nickname; },
            [&](ServerScript& server) { run.record = server.messageNickname; });
        return run;
    }
};

TEST_F(NicknameRequestTest, SendsTheUserIdAndNicknameSignedWithTheSessionKey) {
    const auto run = Send("Reel & Co", {"0\tAB12CD34"});
    ASSERT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.callbacks, 1);
    EXPECT_FALSE(run.markedSent);
    ASSERT_EQ(run.posts.size(), 1u);
    const auto& post = run.posts[0];
    EXPECT_NE(post.url.find("live/bc/v0.72/nickname"), std::string::npos) << post.url;
    const auto names = protocol::BuildFormFieldNames();
    // The three fields are the user id, the nickname and the signature; the first two are also
    // checked by position because their order is the order in which they are signed.
    ASSERT_EQ(post.fields.size(), 3u);
    EXPECT_EQ(post.fields[0].name, names[protocol::field::kUserId]);
    EXPECT_EQ(post.fields[1].name, names[protocol::field::kNickname]);
    EXPECT_EQ(post.Field(names[protocol::field::kUserId]), "u-1");
    EXPECT_EQ(post.Field(names[protocol::field::kNickname]), "Reel & Co");
    EXPECT_EQ(post.Field(names[protocol::field::kSignature]),
              protocol::ServerHash("u-1Reel & Co0123456789abcdef"));
    EXPECT_EQ(run.record.nicknameUniqueID, "AB12CD34");
    EXPECT_EQ(run.record.statusCode, 0);
}

TEST_F(NicknameRequestTest, ARefusalIsRetriedAndTheAttemptsAreBounded) {
    // A refusal overwrites the id, and the next good reply ends the ticket ready.
    auto run = Send("Pike", {"3\tTaken", "0\tAB12CD34"});
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.posts.size(), 2u);
    EXPECT_EQ(run.record.nicknameUniqueID, "AB12CD34");

    // Refused every time: one first attempt and five more, then failed.
    run = Send("Pike", std::vector<std::string>(10, "3\tTaken"));
    // Ten refusals are queued but only six are used, and the callback still comes once for the
    // whole ticket, not once per attempt.
    EXPECT_EQ(run.status, TICKET_STATUS_FAILED);
    EXPECT_EQ(run.posts.size(), 6u);
    EXPECT_EQ(run.callbacks, 1);
    EXPECT_EQ(run.record.nicknameUniqueID, "Taken");

    // A malformed reply is a failed attempt too.
    run = Send("Pike", {"0", "0\tAB12CD34"});
    EXPECT_EQ(run.status, TICKET_STATUS_READY);
    EXPECT_EQ(run.posts.size(), 2u);
}

TEST_F(NicknameRequestTest, ANicknameOutsideTheRulesIsNeverSent) {
    for (const std::string& nickname : {std::string(), std::string("Tab\tbed"),
                                        std::string(26, 'x'), std::string("Ren\xC3\xA9")}) {
        // A good reply is waiting, so a nickname that slipped past the check would end ready and
        // fail the test. The caller is still called back once, which lets it stop waiting.
        const auto run = Send(nickname, {"0\tAB12CD34"});
        EXPECT_EQ(run.status, TICKET_STATUS_FAILED) << nickname;
        EXPECT_TRUE(run.posts.empty()) << nickname;
        EXPECT_EQ(run.callbacks, 1) << nickname;
    }
}

}  // namespace
