// The fight meter: its set-up for a fish, the marker's moves, the ramp, winning and losing.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "fishing/fight_meter.h"
#include "tests/fishing/fishing_game.h"

namespace {

// A row whose random factors are all exactly 1, so the speeds are known.
FishingDifficulty Row(int letGoSpeed = 50) {
    FishingDifficulty row;
    row.reelSpeedSmall = row.reelSpeedLarge = 100;
    row.letGoSpeedSmall = row.letGoSpeedLarge = letGoSpeed;
    row.safeBarSmall = row.safeBarLarge = 100;
    row.fightTimeSmall = row.fightTimeLarge = 10.0f;
    return row;
}

// A meter begun on construction, with a seeded random source and a clock at 0. Only RunToEnd moves
// that clock; a test that calls Step itself passes its own times.
struct Fight {
    explicit Fight(FightSetupInputs inputs = {}, FishingDifficulty row = Row()) {
        meter.Begin(inputs, row, HookSetTuning{}, 0.0f, random);
    }
    // Frames of 0.02 s until the fight is decided (or a minute has passed).
    FightOutcome RunToEnd(bool holdFromStart) {
        if (holdFromStart) meter.Press(now, random);
        for (int frame = 0; frame < 3000; ++frame) {
            now += 0.02f;
            const FightOutcome outcome = meter.Step(now, 0.02f);
            if (outcome != FightOutcome::Running) return outcome;
        }
        return FightOutcome::Running;
    }
    engine::Random random{4};
    FightMeter meter;
    float now = 0.0f;
};

TEST(FightSetup, SpeedsBarAndTimeForTheFish) {
    struct Case {
        int perfects;
        int level;
        float bar;
        float delay;
    };
    // Each perfect widens the bar of 100 by 5, so two give 110, and the start delay halves between
    // level 3 and level 4.
    for (const Case c :
         {Case{0, 0, 100.0f, 1.0f}, Case{1, 3, 105.0f, 1.0f}, Case{2, 4, 110.0f, 0.5f}}) {
        FightSetupInputs inputs;
        inputs.perfectCount = c.perfects;
        inputs.level = c.level;
        Fight fight(inputs);
        EXPECT_FLOAT_EQ(fight.meter.reelBaseSpeed, 100.0f);
        EXPECT_FLOAT_EQ(fight.meter.letGoBaseSpeed, 50.0f);
        EXPECT_FLOAT_EQ(fight.meter.letGoSpeed, 50.0f);
        EXPECT_FLOAT_EQ(fight.meter.fightDuration, 10.0f);
        EXPECT_FLOAT_EQ(fight.meter.safeBarWidth, c.bar) << c.perfects;
        EXPECT_FLOAT_EQ(fight.meter.phaseStartDelay, c.delay) << c.level;
        EXPECT_FLOAT_EQ(fight.meter.marker, 1.5f);
    }
    // The server's percentages are truncated per value before they blend.
    FightSetupInputs scaled;
    // 100 · 0.555 is 55.5 and loses its fraction, so the expected speed is 55.
    scaled.reelPercent = 0.555f;
    scaled.safeBarPercent = 0.5f;
    Fight fight(scaled);
    EXPECT_FLOAT_EQ(fight.meter.reelBaseSpeed, 55.0f);
    EXPECT_FLOAT_EQ(fight.meter.safeBarWidth, 50.0f);
}

TEST(FightRun, NeverTouchingLosesAtTheLeftBoundUnlessTheDriftStaysInsideHalfTheBar) {
    Fight drifting;
    // The marker starts at 1.5 and drifts left at 50 a second, so about 1.05 s after the delay it
    // has covered the 52.5 units to the bound. The bound is half the bar plus 1, and a losing
    // marker is put exactly on it.
    EXPECT_EQ(drifting.RunToEnd(false), FightOutcome::Lost);
    EXPECT_FLOAT_EQ(drifting.meter.marker, -51.0f);

    // 4 units a second for 10 seconds stays within the 50 of half the bar.
    Fight gentle({}, Row(4));
    // From 1.5 a drift of 40 units ends near -38.5, well inside the left bound.
    EXPECT_EQ(gentle.RunToEnd(false), FightOutcome::Won);
    EXPECT_GT(gentle.now, 11.0f);
}

TEST(FightRun, HoldingFromTheStartLosesAtTheRightBound) {
    Fight fight;
    EXPECT_EQ(fight.RunToEnd(true), FightOutcome::Lost);
    EXPECT_FLOAT_EQ(fight.meter.marker, 51.0f);
}

TEST(FightRun, TheBoundItselfIsStillInside) {
    Fight fight;
    // Zero frame time keeps the marker where the test puts it, so Step only judges the position.
    // Exactly 51 on either side passes; 51.01 loses and is pulled back to 51.
    fight.meter.marker = 51.0f;
    EXPECT_EQ(fight.meter.Step(0.5f, 0.0f), FightOutcome::Running);  // still in the start delay
    fight.meter.marker = -51.0f;
    EXPECT_EQ(fight.meter.Step(2.0f, 0.0f), FightOutcome::Running);
    fight.meter.marker = 51.01f;
    EXPECT_EQ(fight.meter.Step(2.0f, 0.0f), FightOutcome::Lost);
    EXPECT_FLOAT_EQ(fight.meter.marker, 51.0f);
}

TEST(FightRun, WonOnlyOnceTheFightTimeHasPassedAfterTheDelay) {
    // With no drift only the clock decides. At 11.0 exactly 10 s have passed since the delay,
    // which is not yet more than the fight time.
    Fight fight({}, Row(0));
    EXPECT_EQ(fight.meter.Step(11.0f, 0.0f), FightOutcome::Running);
    EXPECT_EQ(fight.meter.Step(11.01f, 0.0f), FightOutcome::Won);
}

TEST(FightRun, ALongFrameMovesTheMarkerAsOneThirtiethOfASecond) {
    Fight fight;
    // Counted in full, this frame would carry the marker 50 units to -48.5; capped at a thirtieth
    // of a second it moves 1.667 and lands near -0.167.
    fight.meter.Step(2.0f, 1.0f);
    EXPECT_NEAR(fight.meter.marker, 1.5f - 50.0f / 30.0f, 1e-4f);
}

TEST(FightRun, SpeedsRampDownBelowLevelFive) {
    struct Case {
        int level;
        int totalBassCount;
        float now;  // the fight counts from 1 s (the delay) and lasts 10 s
        float ramp;
    };
    // By the end of the fight the ramp is down to 0.7 for a player with no bass and to 0.3 for one
    // with three. Half way, the latter stands at 1 - 0.7 · 0.5 = 0.65. At level 5 it stays 1.
    const Case cases[] = {
        {5, 0, 11.0f, 1.0f}, {0, 0, 1.0f, 1.0f},  {0, 0, 11.0f, 0.7f},
        {0, 3, 11.0f, 0.3f}, {4, 3, 6.0f, 0.65f},
    };
    for (const Case& c : cases) {
        FightSetupInputs inputs;
        inputs.level = c.level;
        inputs.totalBassCount = c.totalBassCount;
        Fight fight(inputs);
        // Level 4 begins with a delay of 0.5 s; setting it to 1 s makes a given time mean the same
        // share of the fight in each row.
        if (c.level >= 4) fight.meter.phaseStartDelay = 1.0f;
        EXPECT_NEAR(fight.meter.Ramp(c.now), c.ramp, 1e-5f) << c.level << " at " << c.now;
    }
    // A press late in the fight reels at the ramped speed.
    FightSetupInputs beginner;
    Fight fight(beginner);
    fight.meter.Press(11.0f, fight.random);
    EXPECT_NEAR(fight.meter.reelSpeed, 70.0f, 1e-3f);
    fight.meter.Release(11.0f, fight.random);
    EXPECT_NEAR(fight.meter.letGoSpeed, 35.0f, 1e-3f);
    EXPECT_FALSE(fight.meter.holding);
}

TEST(FightRun, AMeterNeverBegunHasNothingToPlay) {
    FightMeter meter;
    EXPECT_FALSE(meter.begun());
    EXPECT_EQ(meter.Step(0.0f, 0.02f), FightOutcome::Won);
}

}  // namespace

namespace {

using fishing_test::FishingGame;

void StartFight(FishingGame& g) {
    g.Frames(1);
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_INIT;
    g.Frames(1);
}

TEST(FightThroughTheManager, EveryFightStartsWithNoJumps) {
    FishingGame g;
    g.manager->fightJumpCount = 3;
    StartFight(g);
    EXPECT_EQ(g.manager->fightJumpCount, 0);
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FIGHT_FISH_RUN);
    EXPECT_EQ(GameManagerScript::missReason, REASON_FIGHT_FISH);
    EXPECT_TRUE(g.manager->fightMeter.begun());
}

TEST(FightThroughTheManager, WonWhenTheTimeRunsOutAndLostWhenTheMarkerLeaves) {
    struct Case {
        bool hold;
        bool won;
        const char* traced;
    };
    for (const Case c :
         {Case{false, true, "fight result=won"}, Case{true, false, "fight result=lost"}}) {
        FishingGame g;
        StartFight(g);
        FightMeter& meter = g.manager->fightMeter;
        meter.letGoSpeed = 0.0f;
        if (c.hold) {
            g.world.touchFeed().Press(0, {500.0f, 100.0f});
            g.Frames(1);
            // Press works out reelSpeed itself, so the test's value has to come after the frame
            // that takes the touch, or it would be overwritten.
            meter.reelSpeed = 1e5f;
        }
        EXPECT_TRUE(g.RunUntil(GAME_STATE_FIGHT_FISH_CLEANUP, 400)) << c.traced;
        EXPECT_EQ(g.manager->phaseSucceeded, c.won) << c.traced;
        EXPECT_TRUE(g.Traced(c.traced));
    }
}

}  // namespace

namespace {

TEST(ReelHint, TellsTheBeginnerWhenToLetGoAndWhenToHold) {
    struct Case {
        bool holding;
        float marker;  // the bar is 100 wide: 27.5 right, 22.5 left
        const char* text;
    };
    // A hint appears only when the player's present action makes things worse: holding drives the
    // marker right, so being far left while holding needs no words. The limits themselves stay
    // quiet.
    const Case cases[] = {
        {true, 27.6f, "LET GO!"},      {true, 27.5f, ""},   {true, -40.0f, ""},
        {false, -22.6f, "HOLD REEL!"}, {false, -22.5f, ""}, {false, 40.0f, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(ReelHintText(c.holding, c.marker, 100.0f), c.text) << c.marker;
    }
}

}  // namespace
