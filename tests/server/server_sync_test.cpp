/*
 * Runs the game's session layer against a scripted server and checks what happens after login:
 * statistics uploads, the server clock, the welcome-back gift and saved profiles. An upload
 * request returns a receipt and leaves the session pending; later frames post it, take the reply
 * and record a result, 1 for success and -1 for failure. The upload tests change the scripted
 * reply or the profile, step frames until the upload settles and compare posts, receipts and
 * session state. Session and profile are reached through static members of the game manager, so
 * they are shared by whatever runs in the scene.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/trace.h"
#include "handshake_scene.h"
#include "profile/profile_store.h"
#include "server/protocol/request_layout.h"

namespace {

using test_support::HandshakeScene;
using State = SessionRecord::CONNECTION_STATE;
namespace ps = protocol::player_stats;

// Dereferences the manager's session without a check, so a scene must be alive.
SessionRecord& Session() {
    return *GameManagerScript::session;
}

// A game that has opened against the scripted server.
class OpenedHandshake : public ::testing::Test {
  protected:
    void SetUp() override {
        g.RunUntilSettled();
        ASSERT_EQ(g.StateNow(), State::STATE_CONNECTED_AND_LOGGED_IN);
        g.Frames(4);
    }
    // The values of the statistics posts, in request order.
    std::vector<std::vector<std::string>> StatsPosts() const {
        std::vector<std::vector<std::string>> posts;
        // Values are stored in layout order, so the ps constants index them directly, as in
        // posts[0][ps::kCoins]. Looking them up by name keeps this independent of the order in the
        // form.
        const auto& layout = protocol::PlayerStatsLayout();
        for (const auto& post : g.http.Posts()) {
            if (!post.url.ends_with("/stats")) continue;
            std::vector<std::string> values;
            for (const auto& field : layout.fields) {
                values.push_back(
                    post.Field(g.server->formFieldNames[field.nameIndex]).value_or("<none>"));
            }
            posts.push_back(values);
        }
        return posts;
    }
    // Stops after 200 frames even if the upload is still pending, so a stuck upload shows as a
    // failed check and not as a hang.
    void UploadUntilDone() {
        for (int i = 0; i < 200 && Session().statsUploadPending; ++i) g.Frames(1);
    }
    HandshakeScene g;
};

TEST_F(OpenedHandshake, OneUploadAtATimeInTheFirstVariantAsked) {
    // The second and third flags are both set, yet one post goes out and carries the bracket flag
    // alone; the gift flag is not sent afterwards.
    Session().RequestStatsUpload(false, true, true, false);
    UploadUntilDone();
    const auto posts = StatsPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0][ps::kUpdateContestData], "0");
    EXPECT_EQ(posts[0][ps::kUpdateBracket], "1");
    EXPECT_EQ(posts[0][ps::kUpdateGift], "0") << "the bracket variant wins over the gift";
    EXPECT_EQ(posts[0][ps::kUpdateMissFish], "0");
    EXPECT_EQ(posts[0][ps::kCoins], "321");
    EXPECT_EQ(Session().statsUploadResult, 1);
    EXPECT_EQ(Session().statsUploadTicket, -1);

    // The next request is taken up again.
    Session().RequestStatsUpload(false, false, false, true);
    UploadUntilDone();
    ASSERT_EQ(StatsPosts().size(), 2u);
    EXPECT_EQ(StatsPosts()[1][ps::kUpdateBracket], "0");
}

TEST_F(OpenedHandshake, RequestsWhileAnUploadRunsFollowItWithTheNewestValues) {
    const auto plain = Session().RequestStatsUpload(false, false, false, false);
    while (StatsPosts().empty()) g.Frames(1);
    // Asked for while the first is in flight: a gift, then contest data, then a plain one.
    GameManagerScript::profile->coins = 400;
    const auto gift = Session().RequestGiftUpload();
    const auto contest = Session().RequestContestDataUpload();
    const auto later = Session().RequestStatsUpload(false, false, false, false);
    // The next post is built after this line, so it carries 450 and not the 400 set when the gift
    // was requested. Four requests become three posts: plain, contest data, gift. The later plain
    // request needs none of its own, since the posts that follow it already carry the statistics.
    GameManagerScript::profile->coins = 450;
    UploadUntilDone();

    const auto posts = StatsPosts();
    ASSERT_EQ(posts.size(), 3u) << "the plain request rides on the variants";
    EXPECT_EQ(posts[0][ps::kCoins], "321");
    EXPECT_EQ(posts[1][ps::kUpdateContestData], "1") << "contest data comes before the gift";
    EXPECT_EQ(posts[1][ps::kUpdateGift], "0");
    EXPECT_EQ(posts[1][ps::kCoins], "450") << "the newest values";
    EXPECT_EQ(posts[2][ps::kUpdateGift], "1");
    EXPECT_EQ(posts[2][ps::kUpdateContestData], "0");
    for (const auto& receipt : {plain, gift, contest, later}) {
        EXPECT_EQ(Session().StatsUploadResultOf(receipt), 1);
    }
    EXPECT_EQ(Session().statsUploadResult, 1);
}

TEST_F(OpenedHandshake, TheServerClockMovesOnButNeverBack) {
    const std::int64_t before = Session().serverTimeNow;
    ASSERT_GT(before, 1700000000);
    // Code 0 makes the upload succeed, but the time is older than the session's, so it must not
    // pull the clock back. The allowance of 60 below covers time that passes during the upload.
    g.script.stats = "0\t1600000000";
    Session().RequestStatsUpload(false, false, false, false);
    UploadUntilDone();
    EXPECT_EQ(Session().statsUploadResult, 1);
    EXPECT_GE(Session().serverTimeNow, before);
    EXPECT_LT(Session().serverTimeNow, before + 60);

    g.script.stats = "0\t1800000000";
    Session().RequestStatsUpload(false, false, false, false);
    UploadUntilDone();
    EXPECT_GE(Session().serverTimeNow, 1800000000);
    g.Frames(8);
    EXPECT_GE(Session().serverTimeNow, 1800000002) << "the base rose, so later frames keep it";
}

TEST_F(OpenedHandshake, ARefusedUploadReportsFailureAndIsTriedAgainByItself) {
    g.script.stats = "1\t1700000100";
    const auto receipt = Session().RequestStatsUpload(false, false, false, false);
    // Waits on the result, not on the pending flag: the flag stays set after a refusal, so
    // UploadUntilDone would run on into the retry.
    for (int i = 0; i < 200 && Session().statsUploadResult == 0; ++i) g.Frames(1);
    EXPECT_EQ(Session().statsUploadResult, -1);
    EXPECT_EQ(Session().StatsUploadResultOf(receipt), -1);
    EXPECT_TRUE(Session().statsUploadPending) << "still owed to the server";
    EXPECT_EQ(StatsPosts().size(), 1u);

    // The server comes back: the retry goes without anyone asking again.
    g.script.stats = "0\t1700000200";
    UploadUntilDone();
    EXPECT_EQ(StatsPosts().size(), 2u);
    // A receipt's result is not final: the same receipt read -1 after the refusal and reads 1 once
    // the retry succeeds.
    EXPECT_EQ(Session().StatsUploadResultOf(receipt), 1);
    EXPECT_EQ(Session().statsUploadResult, 1);
}

TEST_F(OpenedHandshake, AnUploadTicketTheServerForgotEndsAsAFailure) {
    const auto receipt = Session().RequestStatsUpload(false, false, false, false);
    while (Session().statsUploadTicket == -1) g.Frames(1);
    Session().statsUploadTicket = 999;  // purged, or never made
    // The session gives up the unknown ticket within two frames and resets it to -1. The upload
    // stays owed, so later frames send it again.
    g.Frames(2);
    EXPECT_EQ(Session().statsUploadResult, -1);
    EXPECT_EQ(Session().StatsUploadResultOf(receipt), -1);
    EXPECT_EQ(Session().statsUploadTicket, -1);
    UploadUntilDone();
    EXPECT_EQ(Session().StatsUploadResultOf(receipt), 1) << "tried again";
}

TEST_F(OpenedHandshake, WelcomeBackGiftComesOnlyWhenDueAndEarned) {
    constexpr std::int64_t kNow = 1700500000;
    // The gift needs strictly more than the wait: 3601 seconds away earns it, while exactly 3600
    // schedules a reminder.
    constexpr std::int32_t kWait = 3600;  // the scripted settings' gift wait
    const struct {
        const char* what;
        std::int32_t giftGiven;
        std::int32_t level;
        std::int64_t base;  // giftTimerBase
        bool popupOpen;
        bool gift;
        // Stays at the marker 7 when the gift is given or its popup is already open, and becomes
        // the current time in the other cases.
        std::int64_t lastGameSaved;
        bool reminder;
    } cases[] = {
        {"gift given already", 1, 10, kNow - 100000, false, false, kNow, false},
        {"level too low", 0, 2, kNow - 100000, false, false, kNow, false},
        {"away long enough", 0, 3, kNow - kWait - 1, false, true, 7, false},
        {"away exactly the wait", 0, 3, kNow - kWait, false, false, kNow, true},
        {"first start", 0, 10, 0, false, false, kNow, true},
        {"gift popup open", 0, 10, kNow - 100000, true, false, 7, false},
    };
    for (const auto& c : cases) {
        PlayerProfile& p = *GameManagerScript::profile;
        p.giftGiven = c.giftGiven;
        p.SetLevel(c.level);
        // Cleared for each case to show that the check fills it from the settings even when it
        // gives no gift.
        p.giftWaitSeconds = 0;
        p.lastGameSaved = 7;
        g.manager->giftTimerBase = c.base;
        g.manager->pendingOpenGiftPopup = false;
        g.Popup(SceneName::GiftPopup)->SetActive(c.popupOpen);
        Session().serverTimeNow = kNow;
        // The fake keeps its lists between cases, so they are emptied to leave what this one check
        // does.
        g.fake.notifications->scheduled.clear();
        g.fake.notifications->cancelled.clear();

        g.manager->CheckWelcomeBackGift();

        EXPECT_EQ(g.manager->pendingOpenGiftPopup, c.gift) << c.what;
        EXPECT_EQ(p.lastGameSaved, c.lastGameSaved) << c.what;
        EXPECT_EQ(p.giftWaitSeconds, kWait) << c.what;
        // A new reminder replaces the earlier one, so it cancels id 4 first as the gift does.
        EXPECT_EQ(g.fake.notifications->cancelled,
                  c.gift || c.reminder ? std::vector<int>{4} : std::vector<int>{})
            << c.what;
        ASSERT_EQ(g.fake.notifications->scheduled.size(), c.reminder ? 1u : 0u) << c.what;
        if (c.reminder) {
            EXPECT_EQ(g.fake.notifications->scheduled[0].id, 4);
            // The reminder comes 30 seconds after the wait has passed: 3600 + 30 = 3630.
            EXPECT_EQ(g.fake.notifications->scheduled[0].delaySeconds, kWait + 30);
            EXPECT_EQ(g.fake.notifications->scheduled[0].text,
                      "A Gift Just For You - Play Now to Collect!");
            // The channel was set up at start-up: no earlier reminder had to register it.
            EXPECT_EQ(g.fake.notifications->Pending().size(), 1u) << c.what;
            EXPECT_EQ(g.fake.notifications->channelRegistrations.size(), 1u);
        }
    }
    g.Popup(SceneName::GiftPopup)->SetActive(false);
}

TEST(ProfileSave, EachServerTypeHasItsOwnSavedProfileAndTheTraceNamesNoPlayer) {
    std::ostringstream trace;
    SetTraceSink(&trace);
    {
        // The inner block destroys the scene while the sink is still set, so the trace examined
        // below also includes teardown, and the stream outlives its writers.
        HandshakeScene g;
        g.server->ServerSetServerMode(ServerType::SERVER_TYPE_DEV_SERVER);
        GameManagerScript::profile->userID = "dev-player";
        GameManagerScript::profile->musicOption = 0;
        g.manager->SaveUserID();

        g.server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
        // Production has no profile saved here, so loading falls back to a first-run one with the
        // default ID; the dev profile is untouched, as the reload below shows.
        g.manager->LoadUserID();
        EXPECT_EQ(GameManagerScript::profile->userID, "0000");
        EXPECT_TRUE(GameManagerScript::profile->firstRun);

        g.server->ServerSetServerMode(ServerType::SERVER_TYPE_DEV_SERVER);
        g.manager->LoadUserID();
        EXPECT_EQ(GameManagerScript::profile->userID, "dev-player");
        EXPECT_EQ(GameManagerScript::profile->musicOption, 0);
        EXPECT_FALSE(GameManagerScript::profile->firstRun);
    }
    SetTraceSink(nullptr);
    const std::string lines = trace.str();
    EXPECT_NE(lines.find("profile saved\n"), std::string::npos);
    EXPECT_NE(lines.find("profile loaded first_run=1\n"), std::string::npos);
    EXPECT_NE(lines.find("profile loaded first_run=0\n"), std::string::npos);
    EXPECT_EQ(lines.find("dev-player"), std::string::npos);
}

}  // namespace
