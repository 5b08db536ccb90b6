/*
 * Follows a player's progress through the local server: a status opens a session, a login returns
 * the stored record, and a stats upload replaces its values. The tests send a known set of values
 * and read them back through the next login, using the same reader that fills the login reply. The
 * clock is fixed, so times in uploads and replies can be compared exactly. Refused uploads are
 * checked by logging in again and finding the coins still at 0.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "local_server_test_support.h"
#include "server/player_login_fill.h"
#include "server/player_stats_request.h"
#include "server/protocol/player_fields.h"

namespace {

using namespace test_support;
using protocol::PlayerLoginLayout;
using protocol::PlayerStatsLayout;
namespace pl = protocol::player_login;
namespace ps = protocol::player_stats;

constexpr std::int64_t kNow = 1700000000;

// The default name asks SQLite for a database in memory, which is gone when the server closes, so
// tests do not see each other's players. The restart test passes the path of a real file instead.
localserver::LocalServerConfig FixedClock(std::string databasePath = ":memory:") {
    localserver::LocalServerConfig config;
    config.databasePath = std::move(databasePath);
    config.clock = [] { return kNow; };
    return config;
}

// The login reply as the game reads it.
PlayerDataReply Login(localserver::LocalServer& server, const Session& session,
                      const std::string& nickname = "Reeler") {
    const auto reply =
        Post(server, Target(PlayerLoginLayout()),
             SignedForm(PlayerLoginLayout(), {session.userId, nickname}, session.key));
    // EXPECT is used here because the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failure the helper goes on and returns whatever the
    // record holds.
    EXPECT_EQ(reply.httpStatus, 200);
    PlayerDataReply record;
    EXPECT_EQ(FillPlayerLoginReply(protocol::SplitReply(reply.body), record), 0);
    return record;
}

// Takes the plain list of values, not the snapshot, so a test can spoil one position before the
// form is signed.
localserver::Reply Upload(localserver::LocalServer& server, const Session& session,
                          const std::vector<std::string>& values) {
    return Post(server, Target(PlayerStatsLayout()),
                SignedForm(PlayerStatsLayout(), values, session.key));
}

// Sets values that differ from those of a new game, so one that was dropped on the way shows up as
// a default: 777 coins against 0, for example, or 3 casts against 6.
StatsUploadSnapshot Played(const std::string& userId) {
    StatsUploadSnapshot s;
    s.userID = userId;
    s.curLevel = 6;
    s.totalExperience = 4100;
    s.coins = 777;
    s.orbs = 12;
    s.castsRemaining = 3;
    // The sum is 1023, a number with its ten lowest bits all set, so a bit lost on the way would
    // change what the login returns.
    s.biggestFishPacked = 511 + 512;
    s.currentLake = 2;
    s.lakesUnlocked = 0b111;
    s.talentLevels = {1, 0, 2, 0, 0, 0, 0, 0, 3, 4, 5, 6, 7};
    // Two contests and three zeros go up, and the login gives back a list of just 301 and 302. A
    // zero marks an unused place and is not returned as a contest.
    s.previousContests = {301, 302, 0, 0, 0};
    s.tutorialFlags[0] = true;
    s.currentTalentUpgrade = 2;
    s.infiniteHearts = true;
    s.nextGiftAvailableTic = kNow + 86400;
    return s;
}

// Nothing has been uploaded, so these are the values the server gives a new player. Not all of
// them are zero: 6 casts, a lake mask of 1 for the first bit, and -1 for the talent upgrade, the
// popup and the battle.
TEST(PlayerProgress, TheFirstLoginIsANewGame) {
    localserver::LocalServer server(FixedClock());
    const auto session = OpenSession(server, "0000");
    const auto r = Login(server, session);
    EXPECT_EQ(r.userID, session.userId);
    EXPECT_EQ(r.nickname, "Reeler");
    EXPECT_EQ(r.rankTitle, "Beginner");
    EXPECT_EQ(r.curLevel, 0);
    EXPECT_EQ(r.castsRemaining, 6);
    EXPECT_EQ(r.coins, 0);
    EXPECT_EQ(r.lakesUnlockedMask, 1);
    EXPECT_EQ(r.currentTalentUpgrade, -1);
    EXPECT_TRUE(r.previousContests.empty());
    EXPECT_EQ(r.forcedPopup, -1);
    EXPECT_EQ(r.priorBattleID, -1);
    EXPECT_EQ(r.giftAmount, 0);
    EXPECT_FALSE(r.IsBanned());
}

// The first login gives the player a record with the nickname Reeler. The upload then changes the
// progress, and the second login sends another name to show that the stored one wins.
TEST(PlayerProgress, TheNextLoginReturnsWhatTheUploadSent) {
    localserver::LocalServer server(FixedClock());
    const auto session = OpenSession(server, "0000");
    Login(server, session);
    const auto reply = Upload(server, session, StatsUploadValues(Played(session.userId), kNow));
    ASSERT_EQ(reply.httpStatus, 200);
    EXPECT_EQ(protocol::SplitReply(reply.body), (std::vector<std::string>{"0", "1700000000"}));

    const auto r = Login(server, session, "another name");
    EXPECT_EQ(r.nickname, "Reeler") << "the login does not rename the player";
    EXPECT_EQ(r.curLevel, 6);
    EXPECT_EQ(r.totalExperience, 4100);
    EXPECT_EQ(r.coins, 777);
    EXPECT_EQ(r.orbs, 12);
    EXPECT_EQ(r.castsRemaining, 3);
    EXPECT_EQ(r.biggestFishPacked, 1023u);
    EXPECT_EQ(r.lake, 2);
    EXPECT_EQ(r.lakesUnlockedMask, 0b111);
    EXPECT_EQ(r.talentLevels, (std::array<std::int32_t, 13>{1, 0, 2, 0, 0, 0, 0, 0, 3, 4, 5, 6, 7}))
        << "the shared values unpack";
    EXPECT_EQ(r.previousContests, (std::vector<std::int64_t>{301, 302}));
    EXPECT_TRUE(r.welcomeTutorialShown);
    EXPECT_EQ(r.currentTalentUpgrade, 2);
    EXPECT_TRUE(r.infiniteHearts);
    EXPECT_EQ(r.nextGiftAvailableTic, kNow + 86400);
}

// The spoiled values are signed with the player's own key, so the signature matches and the
// refusal has to come from reading the numbers.
TEST(PlayerProgress, AnUploadThatDoesNotReadIsRefusedAndChangesNothing) {
    localserver::LocalServer server(FixedClock());
    const auto session = OpenSession(server, "0000");
    Login(server, session);
    for (const int position : {ps::kBiggestFish, ps::kServerTimeNow, ps::kPreviousContest0}) {
        auto values = StatsUploadValues(Played(session.userId), kNow);
        // The text starts with digits on purpose. A reader that stopped at the first other
        // character would take it as 12, so the whole text has to be a number.
        values[position] = "12; DROP TABLE player_progress";
        EXPECT_EQ(Upload(server, session, values).httpStatus, localserver::kRefusedMalformed)
            << position;
    }
    auto negative = StatsUploadValues(Played(session.userId), kNow);
    // This is a proper number, but the field does not accept one below zero.
    negative[ps::kBiggestFish] = "-1";
    EXPECT_EQ(Upload(server, session, negative).httpStatus, localserver::kRefusedMalformed);
    // The refused uploads carried 777 coins in good order beside the one bad value. Finding 0
    // shows that the good part of such an upload was not stored either.
    EXPECT_EQ(Login(server, session).coins, 0);
}

// The form names one player and is signed with the key of another, though both are known to the
// server. The key that counts is that of the player named in the form, or one player could write
// over the progress of another.
TEST(PlayerProgress, AnUploadFromAnotherPlayersKeyIsRefused) {
    localserver::LocalServer server(FixedClock());
    const auto mine = OpenSession(server, "0000");
    const auto theirs = OpenSession(server, "0000");
    Login(server, theirs);
    const auto reply = Post(
        server, Target(PlayerStatsLayout()),
        SignedForm(PlayerStatsLayout(), StatsUploadValues(Played(theirs.userId), kNow), mine.key));
    EXPECT_EQ(reply.httpStatus, localserver::kRefusedSignature);
    EXPECT_EQ(Login(server, theirs).coins, 0);
}

TEST(PlayerProgress, RowsOutliveARestart) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("brindlecove-progress-test-" + std::to_string(::getpid()) + ".db");
    // A file left behind by a run that was cut short would bring old players with it, so it is
    // removed before the first server opens.
    std::filesystem::remove(path);
    Session session;
    {
        // The scope closes the first server, so the second has to take the progress from the file.
        localserver::LocalServer first(FixedClock(path.string()));
        session = OpenSession(first, "0000");
        Login(first, session);
        ASSERT_EQ(
            Upload(first, session, StatsUploadValues(Played(session.userId), kNow)).httpStatus,
            200);
    }
    {
        localserver::LocalServer second(FixedClock(path.string()));
        const auto again = OpenSession(second, session.userId);
        // If the server gave out a new id here, the login would show a new game. Stopping at this
        // line names the real cause, instead of a wrong number of coins.
        ASSERT_EQ(again.userId, session.userId);
        EXPECT_EQ(Login(second, again).coins, 777);
    }
    std::filesystem::remove(path);
}

}  // namespace
