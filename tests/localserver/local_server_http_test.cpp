#include <gtest/gtest.h>
#include <httplib.h>

#include "local_server_test_support.h"

namespace {

using namespace test_support;

httplib::Params AsParams(const Form& form) {
    return {form.begin(), form.end()};
}

TEST(LocalServerHttp, AnswersOnAFreeLoopbackPort) {
    localserver::LocalServer server;
    const auto port = server.Start(0);
    ASSERT_TRUE(port.has_value());
    EXPECT_GT(*port, 0);
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(server.BaseAddress(), "http://127.0.0.1:" + std::to_string(*port) + "/");

    httplib::Client client("127.0.0.1", *port);
    const auto form = SignedForm(protocol::ServerStatusLayout(), StatusValues(""),
                                 protocol::RevealFullSigningSalt(nullptr));
    const auto answer = client.Post(Target(protocol::ServerStatusLayout()), AsParams(form));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(protocol::SplitReply(answer->body).size(), 8u);

    const auto refused = client.Post("/live/nothing", AsParams(form));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, localserver::kRefusedUnknown);

    server.Stop();
    EXPECT_FALSE(server.Running());
    EXPECT_FALSE(client.Post(Target(protocol::ServerStatusLayout()), AsParams(form)));
}

TEST(LocalServerHttp, TakenPortIsAnErrorAndStopIsSafeTwice) {
    localserver::LocalServer first;
    const auto port = first.Start(0);
    ASSERT_TRUE(port.has_value());
    localserver::LocalServer second;
    EXPECT_FALSE(second.Start(*port).has_value());
    second.Stop();
    first.Stop();
    first.Stop();
    EXPECT_TRUE(first.Start(0).has_value()) << "a stopped server starts again";
}

}  // namespace
