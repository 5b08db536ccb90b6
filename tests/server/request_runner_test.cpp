/*
 * Drives a server component frame by frame against a fake HTTP client and checks how a queued
 * request becomes posts, a ticket status and a callback. The fixture gives the server fixed client
 * facts; tests script replies, queue a request, advance simulated time and then read the ticket,
 * the stored status reply and the recorded posts. Replies have to be queued before the run in
 * which their post goes out, since an unscripted post fails. Later tests check the form fields,
 * their signature, and the switch from the signing salt to a session key taken from a status
 * reply.
 */
#include <gtest/gtest.h>

#include "engine/fake_http_client.h"
#include "engine/memory_settings_store.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/server_script.h"
#include "server_world.h"

namespace {

using engine::FakeHttpReply;
using enum FishingMessageId;
using enum TicketStatus;
// The retry count passed along with this type excludes the first attempt: 0 allows one post and 3
// allows four.
constexpr auto kRetry = TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES;

// kAlpha and kBeta decrypt under this key and feed the session key expected further down, so the
// three constants and that expected value have to change together.
const std::string kKey = "0123456789abcdef";
const std::string kAlpha = "AhtZoloicNd3TgnGDpmzmQ==";  // "alpha" under kKey
const std::string kBeta = "l/D+b44L+fTuXuBpvA5/5w==";   // "beta" under kKey

// A woken server component as the game manager leaves it, on a fake HTTP client.
class RequestRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.SetClientFactsSource([] {
            ClientFacts facts;
            facts.userID = "player-1";
            facts.advertisingID = "ad id&x";
            facts.advertisingType = AdvertisingIdType::ADVERTISING_ID_GOOGLE_ADVERTISING_ID;
            return facts;
        });
        server.AppendSigningSalt();
        server.pollInterval = 0.0f;
        server.ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
        // Answers a post that finds no queued reply. The failure counts as a transport error, and
        // the recorded simulated time lets a test measure the gap between attempts.
        http.SetResponder([this](const std::string&, const std::vector<engine::FormField>&) {
            postTimes.push_back(w.Now());
            return FakeHttpReply::Fail("no reply scripted");
        });
    }

    // Queues `reply` and records when the post that takes it was made.
    void Reply(FakeHttpReply reply) { http.QueueReply(std::move(reply)); }

    // The callback holds the raw pointer, so the counter must outlive the request. With null the
    // callback still runs but counts nothing.
    std::int32_t Queue(FishingMessageId id, int retries, int* calls = nullptr) {
        return server.ServerQueueRequest(id, kRetry, retries, [calls](RequestTicket&) {
            if (calls) ++*calls;
        });
    }

    std::string Field(std::size_t post, int nameIndex) const {
        return http.Posts().at(post).Field(server.formFieldNames[nameIndex]).value_or("<none>");
    }

    test_support::ServerWorld w{[](test_support::ServerWorld& world) {
        world.settings.SetString(protocol::kReplyKeySetting, kKey);
        world.settings.SetString(protocol::kSessionKeyMiddleSetting, "-mid-");
    }};
    // These references point into w, so w has to stay declared above them: members are initialised
    // in declaration order.
    engine::FakeHttpClient& http = w.http;
    engine::MemorySettingsStore& settings = w.settings;
    ServerScript& server = *w.server;
    std::vector<double> postTimes;
};

TEST_F(RequestRunnerTest, ServerNeverAnsweringGetsRetryCountPlusOnePosts) {
    int calls = 0;
    const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 3, &calls);
    // Posts go out at about 0, 5, 10 and 15 seconds. The pause after the last failure ends near
    // 20, so 30 seconds covers the callback and would also show a fifth post.
    w.RunFor(30.0);
    ASSERT_EQ(postTimes.size(), 4u);
    for (std::size_t i = 1; i < postTimes.size(); ++i) {
        EXPECT_NEAR(postTimes[i] - postTimes[i - 1], 5.0, 0.25) << i;
    }
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(server.requestInFlight);
}

TEST_F(RequestRunnerTest, LastTransportErrorFailsAtOnceButTheDelayStillRuns) {
    int calls = 0;
    const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 0, &calls);
    // One second in, the single allowed attempt has failed and the ticket says so, but the
    // five-second pause still holds the line. The callback and the release of requestInFlight come
    // after it, so code that polls the ticket learns of the failure before code that waits for the
    // callback.
    w.RunFor(1.0);
    ASSERT_EQ(http.Posts().size(), 1u);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.requestInFlight);
    w.RunFor(5.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(server.requestInFlight);
    EXPECT_EQ(http.Posts().size(), 1u);
}

TEST_F(RequestRunnerTest, StatusRepliesByShape) {
    server.messageServerStatus.assignedUserID = "before";
    const struct {
        const char* what;
        std::string reply;
        std::int32_t serverStatus;
        const char* userId;
        bool gainsKey;
    } cases[] = {
        {"three fields", "0\t1700000000\t0", 0, "before", false},
        {"server down, eight fields",
         "0\t1700000000\t1\tnew-id\t" + kAlpha + "\t" + kBeta + "\t0\t0", 1, "before", false},
        {"up, eight fields, double tabs",
         "0\t\t1700000000\t0\tnew-id\t\t" + kAlpha + "\t" + kBeta + "\t0\t\t0\t", 0, "new-id",
         true},
    };
    // The cases run in order on one server, so only the last may set a user ID or a key. Its
    // double tabs and trailing tab yield no empty fields: the text still splits into 0,
    // 1700000000, 0, new-id, the two ciphertexts, 0 and 0, which makes eight.
    for (const auto& c : cases) {
        Reply(FakeHttpReply::Ok(c.reply));
        const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 3);
        w.RunFor(2.0);
        EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_READY) << c.what;
        EXPECT_EQ(server.messageServerStatus.serverTime, 1700000000) << c.what;
        EXPECT_EQ(server.messageServerStatus.serverStatus, c.serverStatus) << c.what;
        EXPECT_EQ(server.messageServerStatus.assignedUserID, c.userId) << c.what;
        EXPECT_EQ(server.HasSessionKey(), c.gainsKey) << c.what;
    }
}

TEST_F(RequestRunnerTest, RefusedStatusIsRetriedAndKeepsItsCode) {
    // One retry means two attempts, so two refusals use them up. The code 5 is stored although the
    // ticket fails.
    for (int i = 0; i < 2; ++i) Reply(FakeHttpReply::Ok("5\t100\t0"));
    const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 1);
    w.RunFor(20.0);
    EXPECT_EQ(http.Posts().size(), 2u);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_EQ(server.messageServerStatus.statusCode, 5);
}

TEST_F(RequestRunnerTest, RetryAfterARefusalCanSucceed) {
    Reply(FakeHttpReply::Ok("5\t100\t0"));
    Reply(FakeHttpReply::Ok("0\t101\t0"));
    const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 3);
    // After the refusal the ticket stays SENT through the pause; the second post goes out near
    // five seconds, inside the next run, which ends at seven.
    w.RunFor(2.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_SENT);
    w.RunFor(5.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_READY);
    EXPECT_EQ(server.messageServerStatus.serverTime, 101);
    EXPECT_EQ(http.Posts().size(), 2u);
}

TEST_F(RequestRunnerTest, MalformedRepliesAreFailedAttemptsThatReleaseTheLine) {
    // The last reply has enough fields for a key, but its first key field is not Base64, so the
    // reply fails as a whole and no key is kept.
    const char* replies[] = {"", "0\t100", "0\tnoon\t0",
                             "0\t1\t0\tid\t***\tl/D+b44L+fTuXuBpvA5/5w==\t0\t0"};
    for (const char* reply : replies) {
        int calls = 0;
        Reply(FakeHttpReply::Ok(reply));
        const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 0, &calls);
        w.RunFor(7.0);
        EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_FAILED) << reply;
        EXPECT_EQ(calls, 1) << reply;
        EXPECT_FALSE(server.requestInFlight) << reply;
    }
    EXPECT_FALSE(server.HasSessionKey());
}

TEST_F(RequestRunnerTest, PostThatNeverFinishesBecomesATransportError) {
    server.postTimeout = 2.0f;
    // The delay is far longer than the run, so postTimeout ends the post after two seconds. The
    // usual five-second pause follows, and the callback comes near seven, within the ten seconds
    // run.
    Reply(FakeHttpReply::Ok("0\t100\t0", 1'000'000'000));
    int calls = 0;
    const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 0, &calls);
    w.RunFor(10.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_FAILED);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(server.requestInFlight);
}

// Notes, in its Update, the status of the ticket it watches.
class TicketWatcher : public engine::Component {
  public:
    TicketWatcher(const ServerScript& server, std::vector<TicketStatus>* seen)
        : server_(server), seen_(seen) {}
    void Update() override { seen_->push_back(server_.ServerGetTicketStatus(ticket)); }
    std::int32_t ticket = -1;

  private:
    const ServerScript& server_;
    std::vector<TicketStatus>* seen_;
};

// A request asked for in a frame goes out at that frame's end, and a reply that has arrived by
// the next frame's poll is taken before that frame's Updates: one frame per request. A poll
// interval of nothing adds no frame; a real one waits its time on each side of the post.
TEST_F(RequestRunnerTest, ARequestCostsOneFrameWhenItsReplyIsThereAtTheNextPoll) {
    struct Case {
        float pollInterval;
        std::vector<TicketStatus> seenInUpdates;
    };
    // A 0.15-second interval adds four frames of SENT between the queued frame and the ready one.
    const Case cases[] = {
        {0.0f, {TICKET_STATUS_IN_QUEUE, TICKET_STATUS_READY, TICKET_STATUS_READY}},
        {0.15f,
         {TICKET_STATUS_IN_QUEUE, TICKET_STATUS_SENT, TICKET_STATUS_SENT, TICKET_STATUS_SENT,
          TICKET_STATUS_SENT, TICKET_STATUS_READY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pollInterval);
        test_support::ServerWorld world;
        world.server->SetClientFactsSource([] { return ClientFacts{}; });
        world.server->pollInterval = c.pollInterval;
        world.http.QueueReply(FakeHttpReply::Ok("0\t100\t0"));
        std::vector<TicketStatus> seen;
        auto watcher =
            world.world.CreateObject("Watcher")->AddComponent<TicketWatcher>(*world.server, &seen);
        world.world.Step(test_support::ServerWorld::kFrame);  // the watcher's first frame
        // Drops the status noted while the watcher had no ticket, so that one entry per stepped
        // frame remains and seen lines up with the expected list.
        seen.clear();
        watcher->ticket =
            world.server->ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0, {});
        for (std::size_t frame = 0; frame < c.seenInUpdates.size(); ++frame) {
            world.world.Step(test_support::ServerWorld::kFrame);
            // The watcher noted IN_QUEUE during this same step, and the post is already out when
            // the step returns: sending comes after the Updates.
            if (frame == 0) {
                EXPECT_EQ(world.http.Posts().size(), 1u);  // at the first frame's end
            }
        }
        EXPECT_EQ(seen, c.seenInUpdates);
        EXPECT_EQ(world.server->messageServerStatus.serverTime, 100);
    }
}

TEST_F(RequestRunnerTest, SecondRequestWaitsForTheLine) {
    Reply(FakeHttpReply::Ok("0\t100\t0", 30));  // the first post takes 3 s
    Reply(FakeHttpReply::Ok("0\t101\t0"));
    std::vector<std::int32_t> order;
    const auto first =
        server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0,
                                  [&](RequestTicket& t) { order.push_back(t.ticketID); });
    const auto second =
        server.ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0,
                                  [&](RequestTicket& t) { order.push_back(t.ticketID); });
    // Two seconds fall inside the first post's three, so the second request has no post of its own
    // yet. By six seconds both are done, and the stored time is 101 because the later reply
    // overwrites the earlier.
    w.RunFor(2.0);
    EXPECT_EQ(http.Posts().size(), 1u);
    EXPECT_EQ(server.ServerGetTicketStatus(second), TICKET_STATUS_IN_QUEUE);
    EXPECT_TRUE(server.ServerIsTicketPending(second));
    w.RunFor(4.0);
    EXPECT_EQ(order, (std::vector<std::int32_t>{first, second}));
    EXPECT_EQ(http.Posts().size(), 2u);
    EXPECT_EQ(server.messageServerStatus.serverTime, 101);
}

TEST_F(RequestRunnerTest, StatusWaitsForTheTablesWithoutSpendingAttempts) {
    server.tablesReady = false;
    Reply(FakeHttpReply::Ok("0\t100\t0"));
    const auto id = Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 0);
    // The ticket already reads SENT while it waits, although no post exists. With no retries
    // allowed, a wait that cost an attempt would leave the ticket FAILED before the tables become
    // ready.
    w.RunFor(10.0);
    EXPECT_TRUE(http.Posts().empty());
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_SENT);
    server.tablesReady = true;
    w.RunFor(2.0);
    EXPECT_EQ(server.ServerGetTicketStatus(id), TICKET_STATUS_READY);
}

TEST_F(RequestRunnerTest, StatusFormAndSignatureOverTheExactValueOrder) {
    Reply(FakeHttpReply::Ok("0\t100\t0"));
    Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS_RETRY, 0);
    w.RunFor(1.0);
    ASSERT_EQ(http.Posts().size(), 1u);
    const auto& post = http.Posts()[0];
    EXPECT_EQ(post.url, protocol::ProductionAddress() + "live/bc/v0.72/status");
    namespace f = protocol::field;
    // Order matters twice: it is the order of the form fields and the order in which their values
    // are joined for signing. The signature itself comes last and has no entry in values.
    const int order[] = {f::kUserId, f::kMajorVersion,  f::kMinorVersion,    f::kSubMinorVersion,
                         f::kRetry,  f::kAdvertisingId, f::kAdvertisingType, f::kPlatform,
                         f::kPaid,   f::kReserved,      f::kSignature};
    ASSERT_EQ(post.fields.size(), std::size(order));
    const char* values[] = {"player-1", "0", "72", "0", "1", "ad id&x", "1", "99", "0", "0"};
    std::string signed_;
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(post.fields[i].name, server.formFieldNames[order[i]]) << i;
        EXPECT_EQ(post.fields[i].value, values[i]) << i;
        signed_ += values[i];
    }
    // The hashed text is player-107201ad id&x19900 followed by the full salt, with no separators
    // and no escaping of the space or ampersand.
    EXPECT_EQ(post.fields.back().value,
              protocol::ServerHash(signed_ + protocol::RevealFullSigningSalt(&settings)));
}

TEST_F(RequestRunnerTest, LaterRequestsAreSignedWithTheSessionKey) {
    Reply(FakeHttpReply::Ok("0\t100\t0\tnew-id\t" + kAlpha + "\t" + kBeta + "\t0\t0"));
    Queue(FISHING_MESSAGE_ID_GET_SERVER_STATUS, 0);
    w.RunFor(1.0);
    Reply(FakeHttpReply::Ok("0"));
    Queue(FISHING_MESSAGE_ID_GET_GAME_SETTINGS_RETRY, 0);
    w.RunFor(1.0);
    ASSERT_EQ(http.Posts().size(), 2u);
    EXPECT_EQ(http.Posts()[1].url, protocol::ProductionAddress() + "live/bc/v0.72/settings");
    EXPECT_EQ(Field(1, protocol::field::kRetry), "1");
    // "alpha" + "-mid-" + "beta" hashes to the key 50a41d6c85034814.
    EXPECT_EQ(Field(1, protocol::field::kSignature),
              protocol::ServerHash("player-107201" + std::string("50a41d6c85034814")));
}

TEST_F(RequestRunnerTest, SaltAndKeysComeFromTheSettingsWhenSet) {
    test_support::ServerWorld deployedWorld([](test_support::ServerWorld& world) {
        world.settings.SetString(protocol::kSigningSaltSetting, "deployed-salt");
        world.settings.SetString(protocol::kSigningSaltSuffixSetting, "+more");
    });
    ServerScript& deployed = *deployedWorld.server;
    deployed.SetClientFactsSource([] { return ClientFacts{"p", "a", {}, {}, 0}; });
    deployed.AppendSigningSalt();
    deployedWorld.http.QueueReply(FakeHttpReply::Ok("0\t1\t0"));
    deployed.ServerQueueRequest(FISHING_MESSAGE_ID_GET_SERVER_STATUS, kRetry, 0);
    deployedWorld.RunFor(1.0);
    ASSERT_EQ(deployedWorld.http.Posts().size(), 1u);
    // The values join as p, 0, 72, 0, 0, a, 0, 0, 0, 0; then come the salt and its suffix from the
    // settings.
    EXPECT_EQ(deployedWorld.http.Posts()[0].fields.back().value,
              protocol::ServerHash("p07200a0000deployed-salt+more"));
}

}  // namespace
