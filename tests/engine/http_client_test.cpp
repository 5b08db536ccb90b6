/*
 * Tests form encoding, the curl-based HTTP client and the scripted fake client. The curl tests
 * post to a real server on a loopback port, which runs on its own thread and records what it
 * received, while the test thread moves the client forward through Poll. The request object
 * carries the outcome: Done, then Error, Text and BytesReceived. The fake client needs no network,
 * so its tests count polls exactly instead of waiting.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/curl_http_client.h"
#include "engine/fake_http_client.h"
#include "engine/form_encoding.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::chrono_literals;

// Polls until the request finishes; gives up after about five seconds so that a fault can fail
// the test but never hang the run.
bool PollUntilDone(HttpClient& client, const HttpRequest& request) {
    // The limit is 1000 rounds of 5 ms. Done is checked again after Poll so that the round which
    // finishes the request does not sleep, and a request that is already done returns true without
    // a poll.
    for (int i = 0; i < 1000 && !request.Done(); ++i) {
        client.Poll();
        if (!request.Done()) std::this_thread::sleep_for(5ms);
    }
    return request.Done();
}

TEST(FormEncodingTest, EncodesEveryByteButTheUnreservedOnes) {
    struct Case {
        std::string raw;
        std::string encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"&=+%", "%26%3D%2B%25"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"\u00fc", "%C3%BC"},
        {"\t\"'\n", "%09%22%27%0A"},
        {"/?#[]@!$()*,;:", "%2F%3F%23%5B%5D%40%21%24%28%29%2A%2C%3B%3A"},
        {std::string("\0\xff", 2), "%00%FF"},
        {"%20", "%2520"},  // already-encoded text is encoded again: callers pass raw text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormEncode(c.raw), c.encoded) << "raw: " << c.raw;
    }
}

TEST(FormEncodingTest, BodyKeepsFieldOrderAndEncodesNamesAndValues) {
    EXPECT_EQ(EncodeFormBody({}), "");
    // A field with an empty name and value still writes its "=", which tells it apart from a body
    // without fields.
    EXPECT_EQ(EncodeFormBody({{"", ""}}), "=");
    // The names are not in sorted order, so sorting them would fail here. The & inside a value
    // becomes %26, which leaves bare & signs only between fields.
    EXPECT_EQ(EncodeFormBody({{"z", "1"}, {"a b", "x&y"}, {"m", ""}}), "z=1&a%20b=x%26y&m=");
}

// What the loopback server saw of one post.
struct SeenPost {
    std::string contentType;
    std::string body;
    // These are the fields as httplib decoded them. The container sorts by name, so the order of
    // sending can only be checked on the raw body.
    httplib::Params params;
};

// A cpp-httplib server on a free loopback port, on a thread of its own:
//   /echo         answers the raw body it received
//   /say          answers the value of the field "say"
//   /status/N     answers status N with the body "status body" (none for 204)
//   /big/N        answers N bytes
//   /slow         answers only when the test ends
class LoopbackServer {
  public:
    // The handlers are registered before the thread starts, so no request can meet a half-built
    // server. They run on the server's threads, not on the test's thread, which is why what they
    // share with the test is locked or atomic.
    LoopbackServer() {
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(req.body, "text/plain");
        });
        server_.Post("/say", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(req.get_param_value("say"), "text/plain");
        });
        server_.Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The route pattern lets only digits through, so stoi gets a number; one too large for
            // an int would still throw.
            res.status = std::stoi(req.matches[1]);
            // A 204 has no body; sending one anyway would spoil the kept-alive connection.
            if (res.status != 204) res.set_content("status body", "text/plain");
        });
        server_.Post(R"(/big/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "text/plain");
        });
        server_.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits in steps of 10 ms, for about ten seconds at most, so the handler ends even if
            // it is not released. That is far longer than the client timeout used in the test
            // below.
            for (int i = 0; i < 1000 && !released_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        // Binding happens here and not on the new thread, so port_ is set before anyone can ask
        // for a Url. A failed bind leaves a port that is not positive, which Running reports.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is lost on a server that has not started listening yet, and its thread would
        // then wait in accept() for ever.
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(10ms);
    }

    // The order matters. Releasing first lets a waiting /slow handler return; otherwise the join
    // would have to sit out the rest of its ten seconds. The join comes before the members are
    // destroyed, because the thread still uses them.
    ~LoopbackServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }

    // False if the bind failed or if the listener did not start within the constructor's wait of
    // about five seconds.
    bool Running() const { return port_ > 0 && server_.is_running(); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Returns a copy made under the lock, because a handler may append to the list while the
    // caller reads.
    std::vector<SeenPost> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

  private:
    // Called by /echo and /say before they fill in their answer, so a post whose reply has arrived
    // is already in the list.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.get_header_value("Content-Type"), req.body, req.params});
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    // Written by the destructor while a handler thread reads it, hence atomic.
    std::atomic<bool> released_{false};
    // Guards seen_, which server threads write and the test thread reads.
    std::mutex mutex_;
    std::vector<SeenPost> seen_;
};

// googletest builds a new fixture for each test, so every test has its own server, port and empty
// list of posts. A client local to the test body is destroyed before the server is.
class CurlHttpClientTest : public ::testing::Test {
  protected:
    // The check sits in SetUp because a fatal failure here skips the test body, and ASSERT macros
    // cannot be used in a constructor.
    void SetUp() override { ASSERT_TRUE(server_.Running()); }

    LoopbackServer server_;
};

TEST_F(CurlHttpClientTest, FieldsArriveIntactAndInOrder) {
    CurlHttpClient client;
    // Holds the characters with a meaning in a form body, plus spaces and a non-ASCII letter, so a
    // missed escape would split or change the value.
    const std::string awkward = "& = + % space \u00fc";
    auto request = client.PostForm(server_.Url("/echo"), {{"zeta", awkward},
                                                          {"field name", "plain"},
                                                          {"alpha", ""},
                                                          {"mid", "tab\tand \"quotes\""}});
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_EQ(request->Error(), "");

    const auto seen = server_.Seen();
    // Exactly one entry also shows that the post was not sent twice.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    const httplib::Params& params = seen[0].params;
    EXPECT_EQ(params.size(), 4u);
    // A missing field gives a marker and not an empty string, since "alpha" is sent with an empty
    // value and the two must differ.
    auto param = [&](const std::string& name) {
        const auto it = params.find(name);
        return it == params.end() ? std::string("<missing>") : it->second;
    };
    EXPECT_EQ(param("zeta"), awkward);
    EXPECT_EQ(param("field name"), "plain");
    EXPECT_EQ(param("alpha"), "");
    EXPECT_EQ(param("mid"), "tab\tand \"quotes\"");

    // The names are deliberately out of alphabetical order.
    const std::string& body = seen[0].body;
    EXPECT_LT(body.find("zeta="), body.find("alpha="));
    EXPECT_LT(body.find("alpha="), body.find("mid="));

    // The echo is the body as sent, so the reply text must match it byte for byte.
    EXPECT_EQ(request->Text(), body);
    EXPECT_EQ(request->BytesReceived(), body.size());
}

TEST_F(CurlHttpClientTest, StatusOutsideTwoHundredsIsAnError) {
    struct Case {
        int status;
        std::string error;
        std::string text;
    };
    // Only 200 to 299 count as success. The text is kept for failures too, so a caller can still
    // read the server's message. The 301 carries no Location header, so there is nowhere to follow
    // it to.
    const Case cases[] = {
        {200, "", "status body"},
        {201, "", "status body"},
        {204, "", ""},
        {301, "HTTP 301", "status body"},
        {404, "HTTP 404", "status body"},
        {500, "HTTP 500", "status body"},
        {503, "HTTP 503", "status body"},
    };
    // One client serves all the cases, so an error status must not disturb the posts after it.
    CurlHttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto request = client.PostForm(server_.Url("/status/" + std::to_string(c.status)), {});
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Text(), c.text);
        EXPECT_EQ(request->BytesReceived(), c.text.size());
    }
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsATransportError) {
    // A bound socket that does not listen refuses connections, and holding it keeps the port
    // from being taken by anyone else meanwhile.
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    // Zero-initialising leaves the port at 0, which asks the system to pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // Reads back the port the system chose. The length is both input and output, so it must hold
    // the buffer size before the call.
    ASSERT_EQ(getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";

    CurlHttpClient client;
    auto request = client.PostForm(url, {{"a", "1"}});
    // The result is stored so that the socket can be closed before the assert, which leaves the
    // test at once on failure.
    const bool done = PollUntilDone(client, *request);
    close(sock);
    ASSERT_TRUE(done);
    EXPECT_THAT(request->Error(), HasSubstr("connect"));
    EXPECT_EQ(request->Text(), "");
    EXPECT_EQ(request->BytesReceived(), 0u);
}

TEST_F(CurlHttpClientTest, SlowServerEndsInATimeout) {
    CurlHttpClient client;
    // Set before the post is made. 200 ms is well inside the five seconds of PollUntilDone, so a
    // failure of that wait means the timeout did not work.
    client.SetTimeout(200ms);
    auto request = client.PostForm(server_.Url("/slow"), {{"a", "1"}});
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_THAT(request->Error(), StartsWith("timeout"));
    // A timed-out request must also leave the count of running ones.
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(CurlHttpClientTest, ReplySizeIsBounded) {
    CurlHttpOptions options;
    // The limit is inclusive: a reply of exactly 300000 bytes arrives whole, and one byte more
    // ends in an error.
    options.maxReplyBytes = 300'000;
    CurlHttpClient client(options);

    auto fits = client.PostForm(server_.Url("/big/300000"), {});
    ASSERT_TRUE(PollUntilDone(client, *fits));
    EXPECT_EQ(fits->Error(), "");
    EXPECT_EQ(fits->BytesReceived(), 300'000u);
    EXPECT_EQ(fits->Text(), std::string(300'000, 'b'));

    auto tooLarge = client.PostForm(server_.Url("/big/300001"), {});
    ASSERT_TRUE(PollUntilDone(client, *tooLarge));
    EXPECT_THAT(tooLarge->Error(), HasSubstr("reply larger than 300000 bytes"));
}

TEST_F(CurlHttpClientTest, PostsInFlightTogetherEachGetTheirOwnReply) {
    CurlHttpClient client;
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 5; ++i) {
        // Each post asks for its own number back, so replies handed to the wrong request would
        // show up as a wrong text.
        requests.push_back(client.PostForm(server_.Url("/say"), {{"say", std::to_string(i)}}));
    }
    // Requests count as in flight from PostForm on, before the first Poll.
    EXPECT_EQ(client.InFlight(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Polling for one request moves the others too, so later ones may already be done when
        // their turn comes.
        ASSERT_TRUE(PollUntilDone(client, *requests[i]));
        EXPECT_EQ(requests[i]->Error(), "");
        EXPECT_EQ(requests[i]->Text(), std::to_string(i));
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(CurlHttpClientTest, ADroppedRequestIsAbandonedAndTheClientCarriesOn) {
    CurlHttpClient client;
    auto slow = client.PostForm(server_.Url("/slow"), {});
    client.Poll();
    // Drops the only reference the test holds. One more Poll must be enough for the client to let
    // go of the transfer, although the server has not answered.
    slow.reset();
    client.Poll();
    EXPECT_EQ(client.InFlight(), 0u);

    // The same client is used again, to show that the abandoned transfer left it working.
    auto next = client.PostForm(server_.Url("/say"), {{"say", "still here"}});
    ASSERT_TRUE(PollUntilDone(client, *next));
    EXPECT_EQ(next->Text(), "still here");
}

TEST_F(CurlHttpClientTest, RequestsOutliveTheirClientAndEndCancelled) {
    // Declared outside the block so that it is still held when the client is destroyed at the
    // closing brace. The client must finish the request as it goes, since nobody can poll for it
    // afterwards.
    std::shared_ptr<HttpRequest> request;
    {
        CurlHttpClient client;
        request = client.PostForm(server_.Url("/slow"), {});
        client.Poll();
    }
    EXPECT_TRUE(request->Done());
    EXPECT_THAT(request->Error(), StartsWith("cancelled"));
}

TEST(CurlHttpClientAddressTest, AddressesThatAreNotHttpFailWithoutReadingAnything) {
    CurlHttpClient client;
    // The failure may be reported by PostForm or by a later Poll, and PollUntilDone accepts both.
    // The empty text shows that no content of the file was handed over.
    for (const std::string url :
         {"file:///etc/hostname", "ftp://127.0.0.1/x", "not an address", ""}) {
        SCOPED_TRACE(url);
        auto request = client.PostForm(url, {{"a", "1"}});
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_NE(request->Error(), "");
        EXPECT_EQ(request->Text(), "");
    }
}

TEST(FakeHttpClientTest, QueuedRepliesAnswerInOrderAfterTheirPolls) {
    FakeHttpClient client;
    // The second argument is the number of polls before the reply is due. Replies are matched to
    // posts in queue order, but with delays of 2, 1 and 0 the third post finishes first and the
    // first one last.
    client.QueueReply(FakeHttpReply::Ok("first", 2));
    client.QueueReply(FakeHttpReply::Fail("down", 1));
    client.QueueReply(FakeHttpReply::Ok("at once", 0));

    auto first = client.PostForm("http://a/1", {});
    auto second = client.PostForm("http://a/2", {});
    auto third = client.PostForm("http://a/3", {});
    EXPECT_FALSE(first->Done());
    EXPECT_FALSE(second->Done());
    // A delay of 0 completes the request inside PostForm, without a poll.
    EXPECT_TRUE(third->Done());
    EXPECT_EQ(third->Text(), "at once");

    client.Poll();
    EXPECT_FALSE(first->Done());
    ASSERT_TRUE(second->Done());
    EXPECT_EQ(second->Error(), "down");
    EXPECT_EQ(second->BytesReceived(), 0u);

    client.Poll();
    ASSERT_TRUE(first->Done());
    EXPECT_EQ(first->Error(), "");
    EXPECT_EQ(first->Text(), "first");
    EXPECT_EQ(first->BytesReceived(), 5u);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(FakeHttpClientTest, ResponderAnswersWhenTheQueueIsEmpty) {
    FakeHttpClient client;
    client.SetResponder([](const std::string& url, const std::vector<FormField>& fields) {
        return FakeHttpReply::Ok(url + " " + (fields.empty() ? "" : fields[0].value));
    });
    client.QueueReply(FakeHttpReply::Ok("queued"));

    // The queued reply is used up first, even though a responder is set; only the next post
    // reaches the responder.
    auto queued = client.PostForm("http://a/x", {{"n", "1"}});
    auto answered = client.PostForm("http://a/y", {{"n", "2"}});
    client.Poll();
    EXPECT_EQ(queued->Text(), "queued");
    EXPECT_EQ(answered->Text(), "http://a/y 2");
}

TEST(FakeHttpClientTest, UnscriptedPostFailsInsteadOfWaitingForEver) {
    FakeHttpClient client;
    auto request = client.PostForm("http://a/nothing", {});
    client.Poll();
    ASSERT_TRUE(request->Done());
    EXPECT_THAT(request->Error(), HasSubstr("no reply scripted"));
}

TEST(FakeHttpClientTest, RecordsEveryPostWithItsFieldsInOrder) {
    FakeHttpClient client;
    client.SetResponder(
        [](const std::string&, const std::vector<FormField>&) { return FakeHttpReply::Ok("0"); });
    // The returned request is dropped and Poll is not called: a post is recorded as soon as it is
    // made.
    client.PostForm("http://a/login", {{"user", "u1"}, {"nick", "Bass Pro"}, {"user", "again"}});
    client.PostForm("http://a/status", {});

    const auto& posts = client.Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].url, "http://a/login");
    std::vector<std::string> names;
    for (const FormField& field : posts[0].fields) names.push_back(field.name);
    EXPECT_THAT(names, ElementsAre("user", "nick", "user"));
    // With a repeated name the lookup gives the first value, "u1" and not "again". A name that was
    // not sent gives nullopt, which differs from an empty value.
    EXPECT_EQ(posts[0].Field("user"), "u1");
    EXPECT_EQ(posts[0].Field("nick"), "Bass Pro");
    EXPECT_EQ(posts[0].Field("missing"), std::nullopt);
    EXPECT_TRUE(posts[1].fields.empty());
}

}  // namespace
}  // namespace engine
