// The tournament's side of the game manager: the roll-over of the trip to the live tournament,
// and the loops that close finished tournaments and fetch their results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handshake_scene.h"
#include "server/protocol/contest_fields.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/reply_layouts.h"

namespace {

using test_support::HandshakeScene;
using enum TicketStatus;
namespace gs = protocol::game_settings;
namespace pl = protocol::player_login;

// Together with the length below this makes kLive 472217: 1700000000 less 18000 is 1699982000, and
// the division by 3600 leaves 800. The live tournament has therefore 2800 s to run, and the tests,
// which step some 400 s at most once settled, do not cross into the next one.
constexpr std::int64_t kServerTime = 1700000000;
constexpr std::int64_t kLength = 3600;
// The tournament running at the login's server time.
constexpr std::int64_t kLive = (kServerTime - 5 * 3600) / kLength;

// Changes one field of a good reply. A length of 0 leaves the game with no live tournament.
std::string SettingsWithContestLength(std::int64_t seconds) {
    auto fields = protocol::SplitReply(test_support::SettingsReply());
    fields[gs::kContestLengthSeconds] = std::to_string(seconds);
    return test_support::Joined(fields);
}

// The finished tournaments travel as one field, ids joined by commas with the oldest first. A
// single blank stands for an empty list.
std::string LoginWithContests(const std::string& previous) {
    auto fields = protocol::SplitReply(test_support::LoginReply());
    fields[pl::kPreviousContests] = previous;
    fields[pl::kCurrentContestId] = std::to_string(kLive);
    return test_support::Joined(fields);
}

std::string SettledReply() {
    return test_support::Joined({"0", "2", "2", "1", "500", std::to_string(kLive - 1), "1",
                                 "Bluegill Bracket", "40", "Reel Rita", "60", "2", "3"});
}

// Logged in with `previous` as the finished tournaments; the chain held by an open popup so
// that only the loops act.
struct TournamentScene : HandshakeScene {
    // The replies must be in place before the run, as the handshake takes them on its way. The
    // popup is counted as open only after that, because it would hold up the handshake's own state
    // machine too.
    explicit TournamentScene(const std::string& previous, std::int64_t length = kLength) {
        script.settings = SettingsWithContestLength(length);
        script.login = LoginWithContests(previous);
        script.results = SettledReply();
        RunUntilSettled();
        manager->openPopupCount = 1;
    }
    // The cast drops a part frame: 5.5 s is 22 frames of 0.25 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame)); }
    std::vector<std::int64_t>& Previous() { return GameManagerScript::profile->previousContests; }
};

TEST(TournamentLoops, TheResultsOfTheOldestFinishedTournamentAreAskedForOnceReady) {
    TournamentScene g(std::to_string(kLive - 2) + "," + std::to_string(kLive - 1));
    ASSERT_EQ(GameManagerScript::liveContestID, kLive);
    g.Seconds(6.0);
    EXPECT_EQ(g.Posts("results"), 1);
    EXPECT_FALSE(g.manager->contestResultsPending) << "its callback has run";
    const auto ticket = GameManagerScript::session->contestResultsTicketID;
    EXPECT_EQ(g.manager->mainServer->ServerGetTicketStatus(ticket), TICKET_STATUS_READY);
    // A ready result waits for its page: neither loop sends anything meanwhile.
    g.Seconds(400.0);
    // 400 s takes in several turns of both loops, so the unchanged counts come from the waiting
    // result and not from a test that ended early.
    EXPECT_EQ(g.Posts("results"), 1);
    EXPECT_EQ(g.Posts("closer"), 0);
}

TEST(TournamentLoops, AFailedRequestKeepsTheTournamentAndTheNextCycleAsksAgain) {
    TournamentScene g(std::to_string(kLive - 1));
    g.script.results.clear();  // the server is down
    g.Seconds(6.0);
    ASSERT_EQ(g.Posts("results"), 1);
    EXPECT_EQ(g.manager->mainServer->ServerGetTicketStatus(
                  GameManagerScript::session->contestResultsTicketID),
              TICKET_STATUS_FAILED);
    g.script.results = SettledReply();
    g.Seconds(180.0);
    EXPECT_EQ(g.Posts("results"), 2);
    // The id stays listed after the failure, which lets the next cycle ask again. It also stays
    // after the good answer, so fetching a result does not remove the tournament.
    EXPECT_EQ(g.Previous(), std::vector<std::int64_t>{kLive - 1});
}

TEST(TournamentLoops, NothingIsSentWhileAFishIsOnTheLine) {
    TournamentScene g(std::to_string(kLive - 1));
    GameManagerScript::gameState = GAME_STATE_SET_HOOK_RUN;
    g.Seconds(300.0);
    EXPECT_EQ(g.Posts("results"), 0);
    EXPECT_EQ(g.Posts("closer"), 0);
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    // The request follows within 5.5 s of the fight's end, far less than the 180 s allowed for a
    // new cycle after a failure. A loop held back by a fish thus looks again soon.
    g.Seconds(5.5);
    EXPECT_EQ(g.Posts("results"), 1);
}

TEST(TournamentLoops, NeitherLoopSendsWhileTheTournamentIsLiveOrUnknown) {
    struct Case {
        const char* what;
        std::string previous;
        std::int64_t length;
    };
    // A tournament counts as finished only when measured against a live one. With length 0 there
    // is none, so even the id before kLive must stay untouched.
    const Case cases[] = {
        {"the only tournament is the live one", std::to_string(kLive), kLength},
        {"no contest length: no live tournament", std::to_string(kLive - 1), 0},
        {"no tournament fished", " ", kLength},
    };
    for (const Case& c : cases) {
        TournamentScene g(c.previous, c.length);
        g.Seconds(400.0);
        EXPECT_EQ(g.Posts("results"), 0) << c.what;
        EXPECT_EQ(g.Posts("closer"), 0) << c.what;
    }
}

TEST(TournamentLoops, TheCloserDropsACatchWithoutATournamentAndClosesTheNextOne) {
    TournamentScene g("0," + std::to_string(kLive - 1));
    // A ready result would hold the closer back; this server has none to give.
    g.script.results = test_support::Joined(
        {"0", "-1", "-1", "-1", "-1", "-1", "-1", " ", "-1", " ", "-1", "-1", "-1"});
    // The results loop only skips the 0 at the head.
    g.Seconds(30.0);
    // The 0 at the head also holds back the real tournament behind it, until the closer has
    // removed it.
    EXPECT_EQ(g.Posts("results"), 0);
    g.Seconds(45.0);  // the closer's first look: the 0 goes, nothing is sent
    EXPECT_EQ(g.Previous(), std::vector<std::int64_t>{kLive - 1});
    EXPECT_EQ(g.Posts("closer"), 0);
    // One more cycle of the closer, now with kLive - 1 at the head, sends the request.
    g.Seconds(180.0);
    EXPECT_EQ(g.Posts("closer"), 1);
    EXPECT_EQ(g.manager->mainServer->ServerGetTicketStatus(g.manager->closerTicketID),
              TICKET_STATUS_INVALID_TICKET)
        << "its callback retires the ticket";
}

TEST(TournamentLoops, NoSecondCloserGoesWhileThePreviousOneIsStillQueued) {
    TournamentScene g(std::to_string(kLive - 1));
    // Without a ready result nothing but the queue can hold the closer back.
    g.script.results.clear();
    // Another request holds the line: the closer stays queued.
    g.manager->mainServer->requestInFlight = true;
    // Long enough for the closer's first look, which takes a ticket even though nothing can be
    // sent yet.
    g.Seconds(75.0);
    const int first = g.manager->closerTicketID;
    ASSERT_NE(first, -1);
    EXPECT_TRUE(g.manager->mainServer->ServerIsTicketPending(first));
    g.Seconds(180.0);
    // A whole further cycle has passed. An unchanged ticket shows that the loop saw the first one
    // still pending and queued no other.
    EXPECT_EQ(g.manager->closerTicketID, first);
    g.manager->mainServer->requestInFlight = false;
    g.Seconds(10.0);
    EXPECT_EQ(g.Posts("closer"), 1);
}

TEST(TournamentTrip, TheTripRollsOverToTheLiveTournamentOnlyWhileFishing) {
    struct Case {
        const char* what;
        GAME_STATE state;
        std::int64_t current;
        int todaysBass;
        bool opens;
        std::int64_t currentAfter;
    };
    // The summary needs a known earlier tournament and at least one bass, but the roll-over needs
    // neither: id 0 or a count of 0 still moves to kLive. With a fish on the line both wait, and
    // the old id is kept so that a later check can still find the change.
    const Case cases[] = {
        {"fish caught in the finished one", GAME_STATE_FISHING_RUN, kLive - 1, 3, true, kLive},
        {"nothing caught: no summary, still rolled over", GAME_STATE_FISHING_RUN, kLive - 1, 0,
         false, kLive},
        {"no tournament known before", GAME_STATE_FISHING_RUN, 0, 3, false, kLive},
        {"still the live one", GAME_STATE_FISHING_RUN, kLive, 3, false, kLive},
        {"a fish on the line", GAME_STATE_FIGHT_FISH_RUN, kLive - 1, 3, false, kLive - 1},
    };
    for (const Case& c : cases) {
        TournamentScene g(" ");
        auto popup = g.world.CreateObject("TripPopup", g.canvas);
        popup->SetActive(false);
        g.manager->fishingTripCompletePopup = popup;
        GameManagerScript::gameState = c.state;
        GameManagerScript::profile->currentContestID = c.current;
        GameManagerScript::profile->todaysBassCount = c.todaysBass;
        // Called directly, so the popup counted as open by the scene does not get in the way.
        EXPECT_EQ(g.manager->PopupCheckFishingTripComplete(), c.opens) << c.what;
        EXPECT_EQ(popup->activeSelf(), c.opens) << c.what;
        EXPECT_EQ(GameManagerScript::profile->currentContestID, c.currentAfter) << c.what;
    }
}

}  // namespace
