/*
 * Checks how the chosen server type sets the base address and the path prefix. The three
 * development types share one address and differ from production, and an override replaces either
 * address until it is removed. The mode is shared between server components.
 */
#include <gtest/gtest.h>

#include "server/protocol/protocol_tables.h"
#include "server/server_script.h"
#include "server_world.h"

namespace {

using enum ServerType;

class ServerTypeTest : public ::testing::Test {
  protected:
    test_support::ServerWorld w;
    ServerScript& server = *w.server;
};

TEST_F(ServerTypeTest, BeforeAModeIsChosen) {
    EXPECT_EQ(server.ServerGetServerMode(), SERVER_TYPE_LOCAL_IP_ADDRESS);
    EXPECT_EQ(server.baseAddress, protocol::DefaultAddress());
    EXPECT_TRUE(server.tablesReady);
}

TEST_F(ServerTypeTest, OnlyProductionHasItsOwnAddress) {
    for (const auto type :
         {SERVER_TYPE_LOCALHOST, SERVER_TYPE_LOCAL_IP_ADDRESS, SERVER_TYPE_DEV_SERVER}) {
        server.ServerSetServerMode(type);
        EXPECT_EQ(server.baseAddress, protocol::DevelopmentAddress());
        // The type's number indexes the prefix table, so the table order has to follow the enum.
        EXPECT_EQ(server.PathFor(protocol::path::kServerStatus),
                  server.serverTypePrefixes[static_cast<int>(type)] + "bc/v0.72/status");
    }
    server.ServerSetServerMode(SERVER_TYPE_PRODUCTION_SERVER);
    EXPECT_EQ(server.baseAddress, protocol::ProductionAddress());
    EXPECT_EQ(server.PathFor(protocol::path::kServerStatus), "live/bc/v0.72/status");
}

TEST_F(ServerTypeTest, TheModeIsSharedAndTheOverrideWinsForEveryType) {
    server.ServerSetServerMode(SERVER_TYPE_DEV_SERVER);
    const auto other = w.world.CreateObject("Another")->AddComponent<ServerScript>();
    EXPECT_EQ(other->ServerGetServerMode(), SERVER_TYPE_DEV_SERVER);

    server.SetBaseAddressOverride("http://127.0.0.1:4321/");
    // Changing the mode sets the address again, and the override still wins; without it
    // production's address would appear here.
    server.ServerSetServerMode(SERVER_TYPE_PRODUCTION_SERVER);
    EXPECT_EQ(server.baseAddress, "http://127.0.0.1:4321/");
    server.SetBaseAddressOverride("");
    EXPECT_EQ(server.baseAddress, protocol::ProductionAddress());
}

TEST_F(ServerTypeTest, AModeOutsideTheTableAddsNoPrefix) {
    // 9 lies past the prefix table; the path is then built without a prefix.
    server.ServerSetServerMode(static_cast<ServerType>(9));
    EXPECT_EQ(server.PathFor(protocol::path::kGameSettings), "bc/v0.72/settings");
    EXPECT_EQ(server.PathFor(99), "");
}

}  // namespace
