#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "local_server_test_support.h"
#include "server/player_login_fill.h"

namespace {

using namespace test_support;
using protocol::NicknameLayout;
using protocol::PlayerLoginLayout;

localserver::LocalServerConfig FixedClock() {
    localserver::LocalServerConfig config;
    config.clock = [] { return std::int64_t{1700000000}; };
    return config;
}

std::vector<std::string> SendNickname(localserver::LocalServer& server, const Session& session,
                                      const std::string& nickname, int* httpStatus = nullptr) {
    const auto reply = Post(server, Target(NicknameLayout()),
                            SignedForm(NicknameLayout(), {session.userId, nickname}, session.key));
    if (httpStatus != nullptr) *httpStatus = reply.httpStatus;
    return protocol::SplitReply(reply.body);
}

// The login reply as the game reads it; the nickname sent is only a new player's first name.
PlayerDataReply Login(localserver::LocalServer& server, const Session& session) {
    const auto reply = Post(server, Target(PlayerLoginLayout()),
                            SignedForm(PlayerLoginLayout(), {session.userId, ""}, session.key));
    PlayerDataReply record;
    EXPECT_EQ(FillPlayerLoginReply(protocol::SplitReply(reply.body), record), 0);
    return record;
}

bool IsUpperHex(const std::string& text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::islower(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return !text.empty();
}

TEST(NicknameHandler, KeepsTheNicknameAndGivesTheUniqueIdForLife) {
    localserver::LocalServer server(FixedClock());
    const Session session = OpenSession(server, "");
    Login(server, session);

    const auto first = SendNickname(server, session, "Bass Pro_1!");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "0");
    EXPECT_TRUE(IsUpperHex(first[1])) << first[1];
    auto login = Login(server, session);
    EXPECT_EQ(login.nickname, "Bass Pro_1!");
    EXPECT_EQ(login.friendCode, first[1]) << "the login brings the unique id back";

    // A new nickname keeps the id other players know the player by.
    const auto second = SendNickname(server, session, "Lunker (Joe)");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], first[1]);
    EXPECT_EQ(Login(server, session).nickname, "Lunker (Joe)");

    // Another player gets an id of their own.
    const Session other = OpenSession(server, "");
    const auto theirs = SendNickname(server, other, "Walleye");
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_NE(theirs[1], first[1]);
}

TEST(NicknameHandler, RefusesNicknamesOutsideTheRulesAndKeepsTheOldOne) {
    localserver::LocalServer server(FixedClock());
    const Session session = OpenSession(server, "");
    Login(server, session);
    ASSERT_EQ(SendNickname(server, session, "Keeper").size(), 2u);

    for (const std::string& bad :
         {std::string(), std::string("   "), std::string(26, 'x'), std::string("Tab\tbed"),
          std::string("Robert'); DROP TABLE player_progress;--"), std::string("Ren\xC3\xA9")}) {
        int http = 0;
        const auto reply = SendNickname(server, session, bad, &http);
        EXPECT_EQ(http, 200) << bad;
        ASSERT_FALSE(reply.empty()) << bad;
        EXPECT_NE(reply[0], "0") << bad;
    }
    EXPECT_EQ(Login(server, session).nickname, "Keeper");
}

TEST(NicknameHandler, AnUnsignedOrForeignRequestStoresNothing) {
    localserver::LocalServer server(FixedClock());
    const Session session = OpenSession(server, "");
    Login(server, session);
    ASSERT_EQ(SendNickname(server, session, "Keeper").size(), 2u);

    Session forged = session;
    forged.key = "0000000000000000";
    int http = 0;
    SendNickname(server, forged, "Intruder", &http);
    EXPECT_EQ(http, localserver::kRefusedSignature);
    EXPECT_EQ(Login(server, session).nickname, "Keeper");
}

TEST(PlayerLookupHandler, FindsThePlayerByTheUniqueIdTheirNicknameGot) {
    localserver::LocalServer server(FixedClock());
    const Session friendSession = OpenSession(server, "");
    Login(server, friendSession);
    const auto id = SendNickname(server, friendSession, "Walleye Wanda");
    ASSERT_EQ(id.size(), 2u);
    const Session me = OpenSession(server, "");
    Login(server, me);

    const auto lookup = [&](const std::string& uniqueId) {
        const auto reply = Post(server, Target(protocol::PlayerLookupLayout()),
                                SignedForm(protocol::PlayerLookupLayout(),
                                           {me.userId, "0", "72", "0", uniqueId}, me.key));
        return protocol::SplitReply(reply.body);
    };
    const auto found = lookup(id[1]);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0], "1");
    EXPECT_EQ(found[2], "Walleye Wanda");
    EXPECT_EQ(found[3], "0");
    EXPECT_EQ(found[4], "72");
    // In the friend's place an opaque token: never their user id, the same at every lookup,
    // and found whatever the letter case the player typed.
    EXPECT_NE(found[1], friendSession.userId);
    EXPECT_EQ(found[1].find(friendSession.userId), std::string::npos);
    std::string lower = id[1];
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lookup(lower), found);
    // No one, and no one either for the empty id of players without a nickname yet: five
    // fields with a status the game fails at once.
    for (const std::string& unknown : {std::string("FFFFFFFF"), std::string()}) {
        const auto none = lookup(unknown);
        ASSERT_EQ(none.size(), 5u) << unknown;
        EXPECT_EQ(none[0], "0") << unknown;
    }
}

TEST(GiftHandler, NoGiftWaits) {
    localserver::LocalServer server(FixedClock());
    const Session session = OpenSession(server, "");
    Login(server, session);
    const auto reply =
        Post(server, Target(protocol::GiftLayout()),
             SignedForm(protocol::GiftLayout(), {session.userId, "Keeper"}, session.key));
    EXPECT_EQ(protocol::SplitReply(reply.body), (std::vector<std::string>{"0", "0", "0", " "}));
}

}  // namespace
