/*
 * Checks the player stats upload from the inside out: turning a snapshot into a list of values,
 * the layout that gives each value its form field, reading the reply, and whole requests. A
 * position in the value list is the common key, since it selects the value, its name index and its
 * place in the signature. The request tests use a world held by the fixture, so they can advance
 * time in steps and change the game state between attempts.
 */
#include "server/player_stats_request.h"

#include <gtest/gtest.h>

#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/request_layout.h"
#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
using enum TicketStatus;
namespace ps = protocol::player_stats;
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

// Talent levels 0 to 8 have a position each, while 9 to 12 share two positions, packed as low + 16
// * high. Here talent 9 is 10 and talent 12 is 13, giving 10 + 16 * 13 = 218; talents 10 and 11
// give 11 + 16 * 12 = 203. The time is not part of the snapshot but is passed in separately.
TEST(StatsUploadValues, PacksTheSharedTalentValuesAndPlacesTheTime) {
    StatsUploadSnapshot s;
    s.userID = "u-1";
    s.updateGift = true;
    s.talentLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    s.previousContests = {5, 6, 0, 0, 0};
    s.biggestFishPacked = 1023;
    s.castsRemaining = 4;
    s.tutorialFlags[1] = true;
    s.updateMissFish = 2;
    const auto v = StatsUploadValues(s, 1700000042);
    ASSERT_EQ(v.size(), static_cast<std::size_t>(ps::kValueCount));
    EXPECT_EQ(v[ps::kUserId], "u-1");
    EXPECT_EQ(v[ps::kUpdateContestData], "0");
    EXPECT_EQ(v[ps::kUpdateGift], "1");
    EXPECT_EQ(v[ps::kTalentLevel0], "1");
    EXPECT_EQ(v[ps::kTalentLevel0 + 8], "9");
    EXPECT_EQ(v[ps::kTalents9And12], std::to_string(10 + 16 * 13));
    EXPECT_EQ(v[ps::kTalents10And11], std::to_string(11 + 16 * 12));
    EXPECT_EQ(v[ps::kPreviousContest0], "5");
    EXPECT_EQ(v[ps::kPreviousContest0 + 4], "0");
    EXPECT_EQ(v[ps::kBiggestFish], "1023");
    EXPECT_EQ(v[ps::kCastsRemaining], "4");
    EXPECT_EQ(v[ps::kEnterNicknameShown], "1");
    EXPECT_EQ(v[ps::kServerTimeNow], "1700000042");
    EXPECT_EQ(v[ps::kUpdateMissFish], "2");
}

// The level is capped at 15 rather than cut to its low bits, which would turn 40 into 8. The
// packed value is 15 + 16 * 1 = 31; without the cap it would be 40 + 16 = 56 and read back as
// levels 8 and 3.
TEST(StatsUploadValues, ATalentLevelTooBigForItsFourBitsDoesNotSpillIntoItsNeighbour) {
    StatsUploadSnapshot s;
    s.talentLevels[9] = 40;
    s.talentLevels[12] = 1;
    EXPECT_EQ(StatsUploadValues(s, 0)[ps::kTalents9And12], std::to_string(15 + 16 * 1));
}

TEST(PlayerStatsLayout, ValuesGoUnderTheirNameTableEntries) {
    const auto& layout = protocol::PlayerStatsLayout();
    ASSERT_EQ(layout.fields.size(), static_cast<std::size_t>(ps::kValueCount));
    EXPECT_EQ(layout.pathIndex, protocol::path::kPlayerStats);
    EXPECT_EQ(layout.end, protocol::SignatureEnd::kSessionKey);
    // Each row ties a position in the value list to its index in the form name table and to
    // whether the value is escaped. The two numbers often differ, for example position 29 uses
    // name 68, so neither can stand in for the other.
    const struct {
        int position;
        int name;
        bool escaped;
    } cases[] = {
        {0, 0, true},    {1, 11, false},  {4, 4, false},   {9, 18, false},  {10, 19, true},
        {11, 20, true},  {15, 24, false}, {20, 29, true},  {28, 37, false}, {29, 68, false},
        {30, 66, false}, {31, 67, false}, {33, 42, false}, {41, 50, false}, {42, 83, false},
        {43, 84, false}, {44, 87, false}, {45, 51, true},  {49, 55, true},  {54, 60, false},
        {55, 61, true},  {56, 62, true},  {57, 71, false}, {58, 72, false}, {60, 78, false},
        {61, 79, false}, {62, 82, true},  {63, 88, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.fields[c.position].nameIndex, c.name) << c.position;
        EXPECT_EQ(layout.fields[c.position].escaped, c.escaped) << c.position;
    }
    // Values are signed in list order, so moving a position also changes the signature.
    for (int i = 0; i < ps::kValueCount; ++i) EXPECT_EQ(layout.signedFields[i], i);
}

TEST(PlayerStatsFill, OnlyTwoWholeNumbersAreAReply) {
    PlayerStatsReply r;
    EXPECT_EQ(FillPlayerStatsReply({"0", "1700000500"}, r), 0);
    EXPECT_EQ(r.serverTime, 1700000500);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"0"}, {"0", "1", "2"}, {"0", "soon"}}) {
        // A fresh record with a known time shows that a refused reply leaves it untouched.
        PlayerStatsReply kept;
        kept.serverTime = 5;
        EXPECT_FALSE(FillPlayerStatsReply(bad, kept).has_value()) << bad.size();
        EXPECT_EQ(kept.serverTime, 5);
    }
    // This is 2^32, whose low 32 bits are all zero. Plain narrowing would store 0 and make the
    // status look like a success, so the full value is returned and the stored one must not be 0.
    EXPECT_EQ(FillPlayerStatsReply({"4294967296", "1"}, r), 4294967296);
    EXPECT_NE(r.statusCode, 0) << "a status past 32 bits is still not a success";
}

class PlayerStatsRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameManagerScript::ResetStatics();
        GameManagerScript::profile = std::make_shared<PlayerProfile>();
        GameManagerScript::profile->userID = "u-1";
        GameManagerScript::profile->SetCoins(250);
        GameManagerScript::session = std::make_shared<SessionRecord>();
        GameManagerScript::session->serverTimeNow = 1700000000;
        // Set for every test, but expected in the upload only for the miss-fish variant, where it
        // appears as 4; the other variants must send 0.
        GameManagerScript::missReason = REASON_FIGHT_FISH;
        w.server->SetSessionKey("0123456789abcdef");
        w.server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    }
    void TearDown() override { GameManagerScript::ResetStatics(); }

    std::int32_t Queue(FishingMessageId id, int retries = 2) {
        return w.server->ServerQueueRequest(id, kRetry, retries);
    }
    std::string Value(std::size_t post, int position) const {
        const auto& layout = protocol::PlayerStatsLayout();
        return w.http.Posts()
            .at(post)
            .Field(w.server->formFieldNames[layout.fields[position].nameIndex])
            .value_or("<none>");
    }

    test_support::ServerWorld w;
};

// The player's values are fixed when the request is queued, but the server time is read again for
// each attempt. The first reply is malformed, so a second post follows with the new time and the
// old 250 coins.
TEST_F(PlayerStatsRequestTest, EachAttemptSendsTheServerTimeOfItsMoment) {
    w.http.QueueReply(FakeHttpReply::Ok("0\t1\t2"));  // three fields: not a reply
    w.http.QueueReply(FakeHttpReply::Ok("0\t1700000400"));
    const auto id = Queue(FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    // Long enough for the first post to go out but short of the retry, so the changes below fall
    // between the two attempts.
    w.RunFor(1.0);
    GameManagerScript::session->serverTimeNow = 1700000006;
    GameManagerScript::profile->SetCoins(999);  // after the snapshot: not sent
    w.RunFor(10.0);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_READY);
    ASSERT_EQ(w.http.Posts().size(), 2u);
    EXPECT_EQ(Value(0, ps::kServerTimeNow), "1700000000");
    EXPECT_EQ(Value(1, ps::kServerTimeNow), "1700000006");
    EXPECT_EQ(Value(1, ps::kCoins), "250");
    EXPECT_NE(w.http.Posts()[1].url.find("live/bc/v0.72/stats"), std::string::npos);
    EXPECT_EQ(w.server->messagePlayerStats.serverTime, 1700000400);

    // Signs the values as they were posted the second time. A signature kept from the first
    // attempt would not match, because the server time is one of the signed values.
    std::vector<std::string> values;
    for (int i = 0; i < ps::kValueCount; ++i) values.push_back(Value(1, i));
    EXPECT_EQ(w.http.Posts()[1].Field(w.server->formFieldNames[protocol::field::kSignature]),
              protocol::Sign(protocol::PlayerStatsLayout(), values, "0123456789abcdef"));
}

// A readable reply with a status other than 0 is final, so one post is made although five retries
// are allowed. Only a malformed reply is tried again.
TEST_F(PlayerStatsRequestTest, ARefusedUploadGivesUpAtOnce) {
    w.http.QueueReply(FakeHttpReply::Ok("1\t1700000400"));
    const auto id = Queue(FISHING_MESSAGE_ID_SEND_PLAYER_STATS, 5);
    w.RunFor(30.0);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_EQ(w.http.Posts().size(), 1u);
}

TEST_F(PlayerStatsRequestTest, TheMessageIdSaysTheVariant) {
    const struct {
        FishingMessageId id;
        int flagPosition;  // -1: none of the first three
        const char* missed;
    } cases[] = {
        {FISHING_MESSAGE_ID_SEND_PLAYER_STATS, -1, "0"},
        {FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA, ps::kUpdateContestData, "0"},
        {FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET, ps::kUpdateBracket, "0"},
        {FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT, ps::kUpdateGift, "0"},
        {FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH, -1, "4"},
    };
    for (const auto& c : cases) {
        // The world is shared by all the cases and its posts add up, so the count before queueing
        // is also the index of this case's post.
        const auto before = w.http.Posts().size();
        w.http.QueueReply(FakeHttpReply::Ok("0\t1"));
        Queue(c.id);
        w.RunFor(2.0);
        ASSERT_EQ(w.http.Posts().size(), before + 1);
        // Checks all three flags each time, so a variant that sets a second flag beside its own is
        // caught.
        for (int flag : {ps::kUpdateContestData, ps::kUpdateBracket, ps::kUpdateGift}) {
            EXPECT_EQ(Value(before, flag), flag == c.flagPosition ? "1" : "0")
                << static_cast<int>(c.id) << " " << flag;
        }
        EXPECT_EQ(Value(before, ps::kUpdateMissFish), c.missed) << static_cast<int>(c.id);
    }
}

TEST_F(PlayerStatsRequestTest, NoSessionFailsWithoutAPost) {
    // The upload takes its server time from the session, so without one the ticket fails before
    // anything is posted.
    GameManagerScript::session.reset();
    const auto id = Queue(FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    w.RunFor(2.0);
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_TRUE(w.http.Posts().empty());
}

}  // namespace
