// The hook-set meter: lure factors, the per-fish tuning, the zones, the taps and the bar's speed.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "fishing/hook_set_meter.h"
#include "tests/fishing/fishing_game.h"

namespace {

TEST(HookSetTuning, LureFactorsByLevelWithOutOfTableLevelsReadAsTheFirst) {
    struct Case {
        int level;
        LureFactors expected;
    };
    // Levels 0 and below give neutral factors, while 10 and 1000 drop back to the values of level
    // 1, not those of level 9. At level 5 down and time differ, 0.15 against 0.25, so mixing them
    // up would show.
    const Case cases[] = {
        {-3, {1.0f, 0.0f, 0.0f}},    {0, {1.0f, 0.0f, 0.0f}},       {1, {1.03f, 0.03f, 0.03f}},
        {2, {1.06f, 0.06f, 0.06f}},  {5, {1.15f, 0.15f, 0.25f}},    {9, {1.26f, 0.26f, 0.36f}},
        {10, {1.03f, 0.03f, 0.03f}}, {1000, {1.03f, 0.03f, 0.03f}},
    };
    for (const Case& c : cases) {
        const LureFactors f = LureFactorsFor(c.level);
        EXPECT_FLOAT_EQ(f.up, c.expected.up) << c.level;
        EXPECT_FLOAT_EQ(f.down, c.expected.down) << c.level;
        EXPECT_FLOAT_EQ(f.time, c.expected.time) << c.level;
    }
}

FishingDifficulty Row() {
    FishingDifficulty row;
    row.hookBarSpeedSmall = 1.0f;
    row.hookBarSpeedLarge = 3.0f;
    row.hookZoneSmall = 40;
    row.hookZoneLarge = 80;
    return row;
}

TEST(HookSetTuning, TalentsLureEaseAndSettingsEachScaleTheirMultipliers) {
    engine::Random random(1);
    HookSetTuningInputs plain;
    plain.sizeFraction = 0.5f;
    const HookSetTuning base = ComputeHookSetTuning(plain, Row(), random);
    EXPECT_FLOAT_EQ(base.hookZoneScale, 1.0f);
    EXPECT_FLOAT_EQ(base.hookBarSpeedScale, 2.0f);  // halfway between the row's bar speeds
    EXPECT_FLOAT_EQ(base.fightBarScale, 1.0f);
    EXPECT_FLOAT_EQ(base.fightSpeedScale, 1.0f);
    EXPECT_FLOAT_EQ(base.fightTimeScale, 1.0f);
    EXPECT_GE(base.hookBarAccelTime, 0.3f);
    EXPECT_LE(base.hookBarAccelTime, 0.75f);

    HookSetTuningInputs trained = plain;
    trained.hooksetSpecialist = 10;
    trained.masterAngler = 20;
    trained.expertReeler = 25;
    trained.lightningReflexes = 50;
    trained.lureLevel = 2;
    trained.zonePercent = 50;
    trained.barSpeedPercent = 200;
    const HookSetTuning t = ComputeHookSetTuning(trained, Row(), random);
    EXPECT_NEAR(t.hookZoneScale, 1.1f * 1.06f * 0.5f, 1e-5f);
    // Lightning reflexes of 50 halve the speed, the row doubles it, the level 2 lure takes off
    // 0.06 and the 200 percent setting doubles it again: 0.5 * 2 * 0.94 * 2 = 1.88. The fight
    // values that follow leave both percent settings out.
    EXPECT_NEAR(t.hookBarSpeedScale, 0.5f * 2.0f * 0.94f * 2.0f, 1e-5f);
    EXPECT_NEAR(t.fightBarScale, 1.2f * 1.06f, 1e-5f);
    EXPECT_NEAR(t.fightSpeedScale, 0.5f * 0.94f, 1e-5f);
    EXPECT_NEAR(t.fightTimeScale, 0.75f * 0.94f, 1e-5f);

    // The game gets easier with the levels while the switch is on; capped at level 60.
    HookSetTuningInputs veteran = plain;
    veteran.easierOverTime = true;
    veteran.level = 90;
    const HookSetTuning v = ComputeHookSetTuning(veteran, Row(), random);
    EXPECT_NEAR(v.hookZoneScale, 1.4f, 1e-5f);
    EXPECT_NEAR(v.hookBarSpeedScale, 0.85f * 2.0f, 1e-5f);
    EXPECT_NEAR(v.fightBarScale, 1.2f, 1e-5f);
    EXPECT_NEAR(v.fightSpeedScale, 0.9f, 1e-5f);
}

TEST(HookSetZones, FirstZoneWidthAppliesTheZonePercentAgain) {
    EXPECT_FLOAT_EQ(FirstZoneWidth(1.0f, Row(), 0.0f, 100), 40.0f);
    EXPECT_FLOAT_EQ(FirstZoneWidth(1.0f, Row(), 1.0f, 100), 80.0f);
    // Halfway between 40 and 80 is 60; the scale of 0.5 makes it 30 and the 50 percent setting 15.
    // The tuning's zone scale already holds that percentage, so a setting of 50 leaves a quarter
    // of the width.
    EXPECT_FLOAT_EQ(FirstZoneWidth(0.5f, Row(), 0.5f, 50), 15.0f);
}

TEST(HookSetZones, LayoutPutsEachPerfectMarkerInsideTheMiddleOfItsZone) {
    engine::Random random(9);
    for (int i = 0; i < 50; ++i) {
        const HookSetLayout layout = LayoutHookZones(50.5f, 300.0f, 40.0f, random);
        // The left edge keeps the half pixel of 50.5, but the second zone works from the whole 50:
        // 0.7 * 50 = 35, not 35.35.
        EXPECT_FLOAT_EQ(layout.first.left, 249.5f);
        EXPECT_FLOAT_EQ(layout.first.right, 300.0f);
        EXPECT_GE(layout.first.perfect, 300.0f - 45.0f);
        EXPECT_LE(layout.first.perfect, 300.0f - 5.0f);
        EXPECT_FLOAT_EQ(layout.second.left, 40.0f);
        EXPECT_FLOAT_EQ(layout.second.right, 75.0f);  // 70 % of the whole first width
        EXPECT_GE(layout.second.perfect, 43.0f);
        EXPECT_LE(layout.second.perfect, 71.0f);
    }
}

TEST(HookSetTaps, ZoneBoundsAndThePerfectWindowAreStrict) {
    // A hit needs the bar strictly between 99 and 151, one beyond each edge, and a perfect
    // strictly between 117 and 123. With perfects disallowed, the centre still counts as a hit.
    const HookZone zone{100.0f, 150.0f, 120.0f};
    struct Case {
        float bar;
        bool perfectsAllowed;
        HookTap expected;
    };
    const Case cases[] = {
        {99.0f, true, HookTap::Miss},  // left edge - 1
        {99.5f, true, HookTap::Hit},      {150.9f, true, HookTap::Hit},
        {151.0f, true, HookTap::Miss},  // right edge + 1
        {117.0f, true, HookTap::Hit},   // exactly the perfect half width away
        {117.5f, true, HookTap::Perfect}, {122.9f, true, HookTap::Perfect},
        {120.0f, false, HookTap::Hit},  // before the first fish no perfect is possible
        {0.0f, true, HookTap::Miss},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgeHookTap(c.bar, zone, 3.0f, c.perfectsAllowed), c.expected) << c.bar;
    }
}

TEST(HookSetBar, SpeedRampsFromAQuarterToFullAndHalvesForBeginnersOnTheWayBack) {
    struct Case {
        float elapsed;
        bool slowDown;
        float expected;
    };
    // With a ramp of 0.5 the speed starts at 25 and gains 75 on the way, so 0.25 gives 25 + 75 / 2
    // = 62.5. The halving shows only at full speed: mid-ramp the value is the same with and
    // without it.
    const Case cases[] = {
        {-1.0f, false, 25.0f}, {0.0f, false, 25.0f}, {0.25f, false, 62.5f}, {0.5f, false, 100.0f},
        {3.0f, false, 100.0f}, {3.0f, true, 50.0f},  {0.25f, true, 62.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(HookBarSpeed(c.elapsed, 0.5f, 100.0f, c.slowDown), c.expected) << c.elapsed;
    }
    EXPECT_FLOAT_EQ(HookBarSpeed(0.0f, 0.0f, 100.0f, false), 100.0f);
}

TEST(HookSetTaps, PerfectAnglerRoll) {
    struct Case {
        int value;
        int roll;
        bool wins;
    };
    // A talent of 10 wins up to a roll of 11, one above its value, yet a talent of 0 loses even on
    // a roll of 0.
    for (const Case c : {Case{0, 0, false}, Case{10, 0, true}, Case{10, 11, true},
                         Case{10, 12, false}, Case{99, 99, true}}) {
        EXPECT_EQ(TalentRollWins(c.value, c.roll), c.wins) << c.value << " vs " << c.roll;
    }
}

}  // namespace

namespace {

using fishing_test::FishingGame;

// A hook set on a meter laid out by hand: first zone 100..150 (perfect at 120), second zone
// 40..75 (perfect at 60). Each tap lands at the bar width given.
struct TwoTaps {
    const char* what;
    bool firstFishCaught;
    float firstTap;
    float secondTap;  // below 0: no second tap
    int perfects;
    bool hooked;
    // Checked for hooked rows too, which also expect REASON_SET_HOOK_LEFT, so this value alone
    // does not mean the fish was lost; phaseSucceeded tells that.
    MISS_FISH_REASON reason;
};

void PlayHookSet(FishingGame& g, const TwoTaps& c) {
    if (!c.firstFishCaught) {
        // The fixture has marked the tutorial steps done, so they are cleared first and only the
        // pages already read are put back. Doing it the other way round would wipe those marks.
        FishingGame::Profile().tutorialDone.fill(false);
        // The lesson pages before and over the meter have been read.
        for (const auto step : {FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_WELCOME,
                                FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_SET_HOOK_METER_1,
                                FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_SET_HOOK_METER_2,
                                FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_FIGHT_FISH_METER}) {
            MarkTutorialStepDone(FishingGame::Profile(), step);
        }
    }
    GameManagerScript::gameState = GAME_STATE_SET_HOOK_INIT;
    g.Frames(1);
    // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
    ASSERT_EQ(GameManagerScript::gameState, GAME_STATE_SET_HOOK_RUN);
    GameManagerScript& m = *g.manager;
    m.hookSetLayout.first = {100.0f, 150.0f, 120.0f};
    m.hookSetLayout.second = {40.0f, 75.0f, 60.0f};
    // A start far in the past puts the bar beyond its ramp, whatever acceleration time was drawn.
    m.phaseStartTime = -100.0f;
    m.hookBarWidth = c.firstTap;
    g.Tap();
    if (c.secondTap >= 0.0f) {
        // Tap leaves its release waiting without a frame, so this one also lets the release arrive
        // before the second press.
        g.Frames(1);  // the bar runs back
        m.hookBarWidth = c.secondTap;
        g.Tap();
    }
}

TEST(HookSetRun, TapsInTheZonesHookTheFishAndPerfectsCount) {
    // In the third row 121 is within 3 of the marker at 120 and counts as perfect, but 80 lies
    // past 75 + 1 and misses. The perfect already earned stays counted although the fish is lost.
    const TwoTaps cases[] = {
        {"double perfect", true, 120.0f, 60.0f, 2, true, REASON_SET_HOOK_LEFT},
        {"plain hits", true, 140.0f, 70.0f, 0, true, REASON_SET_HOOK_LEFT},
        {"perfect then a miss", true, 121.0f, 80.0f, 1, false, REASON_SET_HOOK_LEFT},
        {"early first tap", true, 99.0f, -1.0f, 0, false, REASON_SET_HOOK_RIGHT},
        {"no perfects before the first fish", false, 120.0f, 60.0f, 0, true, REASON_SET_HOOK_LEFT},
    };
    for (const TwoTaps& c : cases) {
        FishingGame g;
        g.Frames(1);
        PlayHookSet(g, c);
        EXPECT_EQ(g.manager->perfectCount, c.perfects) << c.what;
        EXPECT_EQ(g.manager->phaseSucceeded, c.hooked) << c.what;
        EXPECT_EQ(GameManagerScript::missReason, c.reason) << c.what;
        EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_SET_HOOK_CLEANUP) << c.what;
        // The results are read while the state is still CLEANUP; this frame runs it, which writes
        // the trace line and moves a hooked fish on to the fight.
        g.Frames(1);
        EXPECT_TRUE(g.Traced(std::string("hookset result=") + (c.hooked ? "hooked" : "missed")))
            << c.what;
        if (c.hooked) {
            EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FIGHT_FISH_INIT) << c.what;
        }
    }
}

TEST(HookSetRun, ABarThatRunsOutWithoutATapMisses) {
    for (const int stage : {0, 1}) {
        FishingGame g;
        g.Frames(1);
        GameManagerScript::gameState = GAME_STATE_SET_HOOK_INIT;
        g.Frames(1);
        GameManagerScript& m = *g.manager;
        m.phaseStartTime = -100.0f;
        if (stage == 1) {
            // Setting the phase by hand skips the first tap: the bar is now on its way back, one
            // unit from running out at 0.
            m.setHookMeterPhase = 1;
            m.hookBarWidth = 1.0f;
        } else {
            // Half a unit short of the right end, so the bar runs out within the two frames below.
            m.hookBarWidth = m.hookMeterWidth - 0.5f;
        }
        g.Frames(2);
        EXPECT_FALSE(m.phaseSucceeded) << stage;
        EXPECT_EQ(GameManagerScript::missReason,
                  stage == 1 ? REASON_SET_HOOK_LEFT : REASON_SET_HOOK_RIGHT);
        // The last step may carry the bar past its end, so the width has to be held within the
        // meter.
        EXPECT_GE(m.hookBarWidth, 0.0f);
        EXPECT_LE(m.hookBarWidth, m.hookMeterWidth);
        // After two frames the machine may have left CLEANUP as well, so the check is only that
        // the run is over.
        EXPECT_NE(GameManagerScript::gameState, GAME_STATE_SET_HOOK_RUN);
    }
}

}  // namespace
