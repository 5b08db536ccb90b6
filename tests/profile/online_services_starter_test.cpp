// The online services start with the scene under the game's environment name, once; a service
// that throws while starting leaves the game running without it.
#include "profile/online_services_starter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/fake_analytics.h"
#include "engine/world.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Counts the call before throwing, so a test can tell an exception that was caught from a start
// that was never tried.
struct ThrowingAnalytics : engine::FakeAnalytics {
    bool Initialise(const std::string&, std::function<void(bool)>) override {
        ++attempts;
        throw std::runtime_error("no network");
    }
    int attempts = 0;
};

TEST(OnlineServicesStarter, StartsTheAnalyticsOnceUnderProductionAndTheyComeUpOnALaterTick) {
    auto analytics = std::make_shared<engine::FakeAnalytics>();
    engine::World world;
    auto object = world.CreateObject("Services");
    object->AddComponent<OnlineServicesStarter>(analytics);
    EXPECT_TRUE(analytics->environments.empty()) << "nothing starts before the scene does";
    world.Step(kFrame);
    // The second step shows that the start isn't repeated: the list compared below must still hold
    // one entry.
    world.Step(kFrame);
    ASSERT_EQ(analytics->environments, std::vector<std::string>{"production"});
    EXPECT_EQ(analytics->State(), engine::AnalyticsState::Starting);
    // Stepping the world doesn't advance the fake service. It stays in Starting until its own Tick
    // runs, so the starter can't rely on it being ready after the first frame.
    analytics->Tick(kFrame);
    EXPECT_EQ(analytics->State(), engine::AnalyticsState::Ready);
}

TEST(OnlineServicesStarter, AServiceThatFailsOrThrowsOrIsMissingLeavesTheSceneRunning) {
    {
        auto analytics = std::make_shared<engine::FakeAnalytics>();
        // Here the start is accepted and fails only on the later tick, unlike the next block,
        // where the call itself throws.
        analytics->startSucceeds = false;
        engine::World world;
        world.CreateObject("Services")->AddComponent<OnlineServicesStarter>(analytics);
        world.Step(kFrame);
        analytics->Tick(kFrame);
        EXPECT_EQ(analytics->State(), engine::AnalyticsState::Failed);
        world.Step(kFrame);
    }
    {
        auto analytics = std::make_shared<ThrowingAnalytics>();
        engine::World world;
        world.CreateObject("Services")->AddComponent<OnlineServicesStarter>(analytics);
        EXPECT_NO_THROW(world.Step(kFrame));
        EXPECT_EQ(analytics->attempts, 1);
        // The scene must survive the frame after the throw as well, not only the one in which it
        // happened.
        EXPECT_NO_THROW(world.Step(kFrame));
    }
    {
        engine::World world;
        // A null service is a supported argument, and the first step must cope with it.
        world.CreateObject("Services")->AddComponent<OnlineServicesStarter>(nullptr);
        EXPECT_NO_THROW(world.Step(kFrame));
    }
}

}  // namespace
