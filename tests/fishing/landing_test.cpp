// The landing's sums and chances: what a fish pays, rain, Fish Frenzy and Albino Treasure.
#include <gtest/gtest.h>

#include <limits>

#include "engine/random.h"
#include "fishing/landing_rolls.h"
#include "tests/fishing/fishing_game.h"

namespace {

// Checks the payout sums and the chance rolls twice: first as plain functions fed with hand-made
// inputs, then through the manager of a running FishingGame. The function tests seed their own
// engine::Random, so their draws are repeatable. The manager tests write the session, profile and
// manager fields that the landing reads, step frames, and then read the profile, the manager and
// the trace. Land jumps straight to the cleanup state of the fight, while the longer tests cast
// and pass through the hook set as well. Session and profile are static, so values are written
// after the game's first frame and just before they are needed.
TEST(CatchPayout, KnownFishWithEachBonus) {
    struct Case {
        const char* what;
        CatchPayoutInputs in;
        int experience;
        int coins;
    };
    // 20 oz at 3 experience and 5 coins an ounce: 60 experience and 100 coins before bonuses.
    const CatchPayoutInputs plain{20, 3, 5, 0, 0, 0, 0, 0};
    // 6 % of 60 experience is 3.6 and the table expects 63, so the fraction of a point is dropped,
    // not rounded up.
    CatchPayoutInputs lure = plain;
    lure.lureLevel = 2;  // +6 %
    CatchPayoutInputs talents = plain;
    talents.wiseFisherman = 10;
    talents.richFisherman = 20;
    // A perfect stage pays coins only: one adds 5 % of the 100 base coins and leaves the 60
    // experience alone.
    CatchPayoutInputs onePerfect = plain;
    onePerfect.perfectCount = 1;
    // The percentages are summed on the base: 15 for the double perfect and 10 for the streak give
    // 125 coins. Compounding them would give 126.5.
    CatchPayoutInputs doublePerfect = plain;
    doublePerfect.perfectCount = 2;
    doublePerfect.streakPercent = 10;
    CatchPayoutInputs oddLure = plain;
    oddLure.lureLevel = 57;  // past the table: pays as the first upgrade, +3 %
    // The last two rows hold the limits. With both rates at 0 the percentages have nothing to work
    // on, and 500 oz at 2000000000 an ounce is far beyond an int, so the pay stops at the largest
    // int instead of wrapping round.
    const Case cases[] = {
        {"plain", plain, 60, 100},
        {"lure", lure, 63, 106},
        {"talents", talents, 66, 120},
        {"one perfect", onePerfect, 60, 105},
        {"double perfect and streak", doublePerfect, 60, 125},
        {"lure past the table", oddLure, 61, 103},
        {"no settings", CatchPayoutInputs{20, 0, 0, 3, 10, 10, 2, 0}, 0, 0},
        {"absurd settings", CatchPayoutInputs{500, 2000000000, 2000000000, 0, 0, 0, 0, 0},
         std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        const CatchPayout pay = ComputeCatchPayout(c.in);
        EXPECT_EQ(pay.experience, c.experience) << c.what;
        EXPECT_EQ(pay.coins, c.coins) << c.what;
    }
}

TEST(Rain, ARunningRainCountsDownAndItsLastCatchRestartsTheCount) {
    engine::Random random(1);
    // Two rainy catches are left, and 30 catches are on the count since the last rain. That count
    // stands still while it rains and goes to 0 on the catch that uses up the rain.
    RainState rain{2, 30};
    // The first value is the one-in-N chance and the second the player's level. The chance here is
    // sure, so the 0 left after the second call also shows that the catch ending a rain does not
    // begin another.
    const RainRules rules{1, 10, 20};
    AdvanceRain(rain, rules, random);
    EXPECT_EQ(rain.catchesLeft, 1);
    EXPECT_EQ(rain.catchesSinceRain, 30);
    AdvanceRain(rain, rules, random);
    EXPECT_EQ(rain.catchesLeft, 0);
    EXPECT_EQ(rain.catchesSinceRain, 0);
}

TEST(Rain, StartsOnlyFromLevelThreeAndTwentyCatchesAfterTheLastOne) {
    struct Case {
        const char* what;
        RainRules rules;
        int catchesSinceRain;
        bool starts;
    };
    // Each refused row fails on one condition alone. The two rows with an unusable chance have
    // level 10 and 99 catches, so nothing but the chance can hold the rain back.
    const Case cases[] = {
        {"sure chance", {1, 3, 20}, 20, true},
        {"level 2", {1, 2, 20}, 20, false},
        {"19 catches", {1, 3, 20}, 19, false},
        {"no rain chance set", {0, 10, 20}, 99, false},
        {"a bad rain chance", {-5, 10, 20}, 99, false},
    };
    for (const Case& c : cases) {
        // A new generator with the same seed for every row keeps a row's result independent of the
        // rows before it.
        engine::Random random(2);
        RainState rain{0, c.catchesSinceRain};
        AdvanceRain(rain, c.rules, random);
        EXPECT_EQ(rain.catchesLeft > 0, c.starts) << c.what;
        if (c.starts) {
            // A rain that starts lasts from 5 to 9 catches, both ends included.
            EXPECT_GE(rain.catchesLeft, 5) << c.what;
            EXPECT_LE(rain.catchesLeft, 9) << c.what;
        }
    }
}

TEST(Rain, OneChanceInTheSettingPerCatch) {
    engine::Random random(3);
    int rains = 0;
    for (int i = 0; i < 4000; ++i) {
        // The state is rebuilt on each pass, so every call is a fresh roll for a start and never a
        // countdown of an earlier rain.
        RainState rain{0, 20};
        AdvanceRain(rain, RainRules{4, 5, 20}, random);
        rains += rain.catchesLeft > 0 ? 1 : 0;
    }
    // One in 4 of 4000 rolls is 1000 rains on average, with a standard deviation of about 27. The
    // bounds lie 150 away, so only a wrong chance should cross them.
    EXPECT_GT(rains, 850);
    EXPECT_LT(rains, 1150);
}

TEST(TalentRolls, FishFrenzyNeedsTheTalentAndAlbinoTreasureAnAlbinoAtTheTopLake) {
    engine::Random random(4);
    EXPECT_FALSE(RollFishFrenzy(0, 80, random));
    EXPECT_TRUE(RollFishFrenzy(1, 80, random));  // every draw of [0, 80) is below 80
    EXPECT_FALSE(RollFishFrenzy(1, 0, random));

    // The first two calls each take away one condition and keep the number at 100. The third keeps
    // both conditions and sets the number to 0, which must refuse as well.
    EXPECT_FALSE(RollAlbinoTreasure(false, true, 100, random));
    EXPECT_FALSE(RollAlbinoTreasure(true, false, 100, random));
    EXPECT_FALSE(RollAlbinoTreasure(true, true, 0, random));
    EXPECT_TRUE(RollAlbinoTreasure(true, true, 99, random));
}

}  // namespace

namespace {

using fishing_test::FishingGame;

// Plays only the end of an attempt. The fish weighs 20 oz, so at these rates a landing without
// bonuses pays 60 experience and 100 coins.
void Land(FishingGame& g, bool caught) {
    g.Frames(1);
    GameManagerScript::session->experiencePerOunce = 3;
    GameManagerScript::session->coinsPerOunce = 5;
    // Cleared here so that a pending upload seen afterwards can only come from this landing.
    GameManagerScript::session->statsUploadPending = false;
    g.manager->currentFishSize = 20;
    g.manager->currentFishType = SessionRecord::FISH_TYPE::FISH_TYPE_SMALLMOUTH_BASS;
    g.manager->phaseSucceeded = caught;
    // Writing the state by hand skips the cast, the hook set and the fight. The fields above must
    // be set first, because the next frame already runs the cleanup.
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_CLEANUP;
    g.Frames(1);
}

TEST(LandingThroughTheManager, ALandedFishIsCountedPaidAndUploaded) {
    FishingGame g;
    // This award is the one orb that the profile and the trace line both show below.
    g.manager->perfectAnglerAward = true;
    // Starts above 0, so the 0 expected after the landing proves a reset.
    g.manager->consecutiveMisses = 2;
    const int orbs = FishingGame::Profile().GetOrbs();
    const int sinceLevelUp = FishingGame::Profile().catchesSinceLevelUp;
    Land(g, true);
    EXPECT_EQ(FishingGame::Profile().GetOrbs(), orbs + 1);
    EXPECT_EQ(FishingGame::Profile().catchesSinceLevelUp, sinceLevelUp + 1);
    EXPECT_EQ(g.manager->fishCaughtThisSession, 1);
    EXPECT_EQ(g.manager->consecutiveMisses, 0);
    EXPECT_EQ(g.manager->lastCatchPayout.coins, 100);
    EXPECT_EQ(g.manager->lastCatchPayout.experience, 60);
    EXPECT_TRUE(GameManagerScript::session->statsUploadPending);
    EXPECT_TRUE(
        g.Traced("landed species=FISH_TYPE_SMALLMOUTH_BASS weight_oz=20 coins=100 xp=60 orbs=1"));
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_INIT);
}

TEST(LandingThroughTheManager, ALostFishIsAMissAndPaysNothing) {
    FishingGame g;
    // The award is set although the fish is lost, so the unchanged orbs show that it is paid out
    // only with a landing.
    g.manager->perfectAnglerAward = true;
    const int orbs = FishingGame::Profile().GetOrbs();
    Land(g, false);
    EXPECT_EQ(FishingGame::Profile().GetOrbs(), orbs);
    EXPECT_EQ(g.manager->fishCaughtThisSession, 0);
    EXPECT_EQ(g.manager->consecutiveMisses, 1);
    EXPECT_TRUE(g.Traced("missed reason=fight"));
    EXPECT_FALSE(g.Traced("landed "));
}

TEST(LandingThroughTheManager, NoRainWithoutARainChanceFromTheServer) {
    FishingGame g;
    FishingGame::Profile().curLevel = 10;
    for (int i = 0; i < 30; ++i) {
        // Set again before every landing, so the wait since the last rain is always long enough
        // and only the chance is left to stop a rain.
        g.manager->catchesSinceRain = 50;
        Land(g, true);
        ASSERT_EQ(g.manager->rainCatchesLeft, 0) << i;
    }
}

TEST(LandingThroughTheManager, ABadLakeAndLureFromTheProfileStillPlayAWholeAttempt) {
    FishingGame g;
    g.Frames(1);
    // Lake 57 and lure 99 match no real entry. The positive hook zone scale and fight duration
    // below show that the attempt still gets usable numbers from them.
    FishingGame::Profile().currentLake = 57;
    FishingGame::Profile().lureLevel = 99;
    FishingGame::Profile().fishSizeChoice = CHOOSE_FISH_TYPE_HIGHEST_LAKE;
    FishingGame::Profile().lakeUnlocked.fill(1);
    g.FishOnTarget(true);
    g.manager->ButtonPressedCast();
    ASSERT_TRUE(g.RunUntil(GAME_STATE_SET_HOOK_RUN));
    EXPECT_GT(g.manager->hookSetTuning.hookZoneScale, 0.0f);
    // Goes on to the fight without tapping, since this test is about the tuning and not about the
    // hook set.
    GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_INIT;
    ASSERT_TRUE(g.RunUntil(GAME_STATE_FIGHT_FISH_RUN));
    EXPECT_GT(g.manager->fightMeter.fightDuration, 0.0f);
}

}  // namespace

namespace {

TEST(LandingThroughTheManager, AWholeAttemptFromTheCastToTheLanding) {
    FishingGame g;
    g.Frames(1);
    GameManagerScript::session->experiencePerOunce = 2;
    GameManagerScript::session->coinsPerOunce = 1;
    g.FishOnTarget(true);
    g.manager->ButtonPressedCast();
    ASSERT_TRUE(g.RunUntil(GAME_STATE_SET_HOOK_RUN));
    GameManagerScript& m = *g.manager;
    // The layout is fixed by hand so that the taps do not depend on a drawn one. The bar widths
    // set below, 130 and 50, lie inside 100 to 150 and 40 to 75, and the trace must then report a
    // hook with no perfect stage.
    m.hookSetLayout.first = {100.0f, 150.0f, 120.0f};
    m.hookSetLayout.second = {40.0f, 75.0f, 60.0f};
    m.phaseStartTime = -100.0f;
    m.hookBarWidth = 130.0f;
    g.Tap();
    // This frame lets the game take the first tap before the bar width is changed for the second.
    g.Frames(1);
    m.hookBarWidth = 50.0f;
    g.Tap();
    ASSERT_TRUE(g.RunUntil(GAME_STATE_FIGHT_FISH_RUN));
    // A fish that never pulls: the fight is won when its time runs out.
    m.fightMeter.letGoSpeed = 0.0f;
    ASSERT_TRUE(g.RunUntil(GAME_STATE_FISHING_INIT, 400));
    // These are fragments of trace lines, one for each step of the attempt. The last follows from
    // 20 oz at 1 coin and 2 experience an ounce.
    for (const char* line : {"cast target=1", "strike ", "hookset result=hooked perfects=0",
                             "fight result=won", "weight_oz=20 coins=20 xp=40"}) {
        EXPECT_TRUE(g.Traced(line)) << line << "\n" << g.trace.str();
    }
    EXPECT_EQ(m.fishCaughtThisSession, 1);
}

}  // namespace
