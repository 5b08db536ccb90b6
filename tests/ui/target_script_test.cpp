#include "ui/target_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/target_time_world.h"
#include "ui/target_time_points.h"

namespace {

using ui_test::TargetTimeWorld;

constexpr int C = TARGET_TYPE_COIN;
constexpr int G = TARGET_TYPE_GEM;
constexpr int X = TARGET_TYPE_X;

struct KindCase {
    std::vector<int> allowed;
    int draw;
    int expected;
};

TEST(TargetKind, TheDrawPicksTheKindByTheAllowedKinds) {
    const KindCase cases[] = {
        // Three kinds with the default thresholds (gem 10, X above 80).
        {{C, G, X}, 0, G},
        {{C, G, X}, 10, G},
        {{C, G, X}, 11, C},
        {{C, G, X}, 80, C},
        {{C, G, X}, 81, X},
        {{C, G, X}, 100, X},
        // Coin and gem only: X never comes; two coins count the same.
        {{C, G}, 10, G},
        {{C, G}, 11, C},
        {{C, G}, 100, C},
        {{C, C}, 3, G},
        // A pair with an X: the second entry up to 50, else the first.
        {{C, X}, 50, X},
        {{C, X}, 51, C},
        {{X, G}, 0, G},
        // One kind is always that kind.
        {{X}, 0, X},
        {{G}, 100, G},
        // No rule: the kind stays as it was.
        {{}, 5, C},
        {{C, G, X, C}, 5, C},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(DrawTargetKind(c.allowed, c.draw, 10, 80, C), c.expected)
            << "draw " << c.draw << " of " << c.allowed.size() << " kinds";
    }
}

TEST(TargetKind, ACoinFaceIsWorthTheLakeValue) {
    const int expected[] = {50, 75, 100, 100, 200, 200};
    for (int lake = 0; lake < 6; ++lake) {
        EXPECT_EQ(TargetTimeLakePoints(lake), expected[lake]) << lake;
    }
}

// A target in the Target Time range, opened and past its countdown.
struct TargetFixture : ::testing::Test {
    void SetUp() override {
        w.OpenAndPlay();
        ASSERT_FALSE(w.targetTime->targets.empty());
        target = w.targetTime->targets.front();
    }
    TargetTimeWorld w;
    engine::Handle<TargetScript> target;
};

TEST_F(TargetFixture, TheKindSetsPointsAndDirection) {
    target->allowedKinds = {X};
    target->Reset(1.0f, 5.0f);
    EXPECT_EQ(target->kind, X);
    EXPECT_EQ(target->moveDirection, TargetScript::MOVE_DOWN);
    EXPECT_EQ(target->points, 50);
    // A gem keeps the way the target moved; a coin always starts upwards.
    target->allowedKinds = {G};
    target->Reset(1.0f, 5.0f);
    EXPECT_EQ(target->moveDirection, TargetScript::MOVE_DOWN);
    EXPECT_EQ(target->points, 1);
    target->allowedKinds = {C};
    target->Reset(1.0f, 5.0f);
    EXPECT_EQ(target->moveDirection, TargetScript::MOVE_UP);
    EXPECT_EQ(target->points, 50);
}

TEST_F(TargetFixture, AHitIsTakenOnlyWhileOpenAndOnce) {
    target->allowedKinds = {X};
    target->Reset(0.2f, 5.0f);
    int kind = -1;
    int points = 0;
    w.Frames(2);
    EXPECT_FALSE(target->TargetHit(kind, points));  // still shut
    EXPECT_EQ(kind, -1);
    ASSERT_TRUE(w.FramesUntil([&] { return target->state == TargetScript::STATE_OPEN; }));
    EXPECT_TRUE(target->TargetHit(kind, points));
    EXPECT_EQ(kind, X);
    EXPECT_EQ(points, -100);  // twice the first lake's value
    EXPECT_FALSE(target->TargetHit(kind, points));
}

TEST_F(TargetFixture, AHitTargetStartsItsNextRoundAsIfItHadStayedOpen) {
    target->allowedKinds = {C};
    target->Reset(0.0f, 5.0f);
    ASSERT_TRUE(w.FramesUntil([&] { return target->state == TargetScript::STATE_OPEN; }));
    const int rounds = target->GetNumberOfRounds();
    w.Frames(60);  // one second open
    int kind = 0;
    int points = 0;
    ASSERT_TRUE(target->TargetHit(kind, points));
    EXPECT_EQ(points, 50);
    // 4.5 s after the hit (5 s open, then half a second) and not a frame before.
    w.Frames(268);
    EXPECT_EQ(target->state, TargetScript::STATE_HIT_WAITING_FOR_IDLE);
    w.Frames(4);
    EXPECT_NE(target->state, TargetScript::STATE_HIT_WAITING_FOR_IDLE);
    w.Frames(1);
    EXPECT_EQ(target->GetNumberOfRounds(), rounds + 1);
}

TEST_F(TargetFixture, AStoppedTargetHidesItsFaceAndTakesNoHit) {
    ASSERT_TRUE(w.FramesUntil([&] { return target->state == TargetScript::STATE_OPEN; }));
    target->BonusRoundCompleteStopTarget();
    w.Frames(1);
    EXPECT_FALSE(target->faceObject->activeSelf());
    int kind = 0;
    int points = 0;
    EXPECT_FALSE(target->TargetHit(kind, points));
}

}  // namespace
