// Runs one request of a kind through a fresh server component against scripted replies, for the
// tests of the request kinds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_manager_script.h"
#include "engine/fake_http_client.h"
#include "server_world.h"

namespace test_support {

// A fresh game-manager state with a profile of user id "u-1", which the requests read.
class RequestKindTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameManagerScript::ResetStatics();
        GameManagerScript::profile = std::make_shared<PlayerProfile>();
        GameManagerScript::profile->userID = "u-1";
    }
    void TearDown() override { GameManagerScript::ResetStatics(); }
};

struct RequestOutcome {
    TicketStatus status = TicketStatus::TICKET_STATUS_IN_QUEUE;
    std::vector<engine::FakeHttpPost> posts;
    int callbacks = 0;
    // Whether the ticket read TICKET_STATUS_SENT at some frame while the request ran.
    bool markedSent = false;
};

// Queues `messageId` with `retries` on a production server with a session key, one reply per post
// from `replies`, and runs it for 30 s of game time (1 s between attempts). `prepare` sets the
// component up before the request is queued; `inspect` reads it afterwards.
inline RequestOutcome RunRequest(FishingMessageId messageId,
                                 const std::vector<std::string>& replies, int retries,
                                 const std::function<void(ServerScript&)>& prepare,
                                 const std::function<void(ServerScript&)>& inspect = {}) {
    ServerWorld w;
    w.server->SetSessionKey("0123456789abcdef");
    w.server->ServerSetServerMode(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    w.server->retryDelay = 1.0f;
    for (const auto& r : replies) w.http.QueueReply(engine::FakeHttpReply::Ok(r));
    if (prepare) prepare(*w.server);
    RequestOutcome outcome;
    const auto id =
        w.server->ServerQueueRequest(messageId, TicketRetryType::TICKET_RETRY_TYPE_RETRY_X_TIMES,
                                     retries, [&outcome](RequestTicket& ticket) {
                                         ++outcome.callbacks;
                                         outcome.status = ticket.status;
                                     });
    for (double t = 0.0; t < 30.0; t += ServerWorld::kFrame) {
        w.RunFor(ServerWorld::kFrame);
        if (w.server->ServerGetTicketStatus(id) == TicketStatus::TICKET_STATUS_SENT) {
            outcome.markedSent = true;
        }
    }
    EXPECT_EQ(w.server->ServerGetTicketStatus(id), outcome.status);
    EXPECT_FALSE(w.server->requestInFlight);
    outcome.posts = w.http.Posts();
    if (inspect) inspect(*w.server);
    return outcome;
}

}  // namespace test_support
