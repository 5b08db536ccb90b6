// Turning the view, choosing the aiming touch, finding the target fish and the cast's fish roll.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "engine/random.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "fishing/aim_control.h"
#include "fishing/aiming_prompts.h"
#include "fishing/cast_fish_roll.h"
#include "fishing/lake_definition.h"
#include "fishing/lure_flight.h"
#include "tests/fishing/fishing_game.h"

namespace {

using FishType = SessionRecord::FISH_TYPE;

// The step is dragX / full-speed drag * full speed * sensitivity, cut at the full speed and then
// at the room left before the limit. Each row passes its own starting offset, so no row depends on
// the one before it.
TEST(AimTurn, StepFollowsTheDragAndStopsAtTheLimits) {
    struct Case {
        // Offset and expected step are in degrees, the drag is in pixels; positive means right for
        // all three.
        float offset;
        float dragX;
        float sensitivity;
        float expected;
    };
    const Case cases[] = {
        {0.0f, 200.0f, 1.0f, 30.0f},    // full speed at the full-speed drag
        {0.0f, 500.0f, 1.0f, 30.0f},    // never faster than full speed
        {0.0f, 100.0f, 1.0f, 15.0f},    // half the drag, half the speed
        {0.0f, -100.0f, 1.0f, -15.0f},  // left
        {0.0f, 100.0f, 2.0f, 30.0f},    // the player's sensitivity scales the step
        {0.0f, 1.0f, 1.0f, 0.0f},       // exactly one pixel turns nothing
        {0.0f, 0.5f, 1.0f, -0.075f},    // below one pixel counts as a turn left
        {40.0f, 200.0f, 1.0f, 5.0f},    // only what is left before the limit
        {45.0f, 200.0f, 1.0f, 0.0f},    // at the limit
        {-44.0f, -200.0f, 1.0f, -1.0f},
        {-45.0f, 200.0f, 1.0f, 30.0f},  // away from a limit turns freely
    };
    for (const Case& c : cases) {
        // The fields in order are the drag that gives full speed, the full speed, the sensitivity
        // and the limit on either side. With 100 pixels at sensitivity 2 the step is 100 / 200 *
        // 30 * 2 = 30; from offset 40 a full step of 30 is cut to 45 - 40 = 5.
        const AimTurnSettings settings{200.0f, 30.0f, c.sensitivity, 45.0f};
        EXPECT_NEAR(AimTurnStep(c.offset, c.dragX, settings), c.expected, 1e-4f)
            << "offset " << c.offset << " drag " << c.dragX;
    }
}

// The y axis runs up from the bottom edge, and the top bar begins at 70 % of the height: on a 500
// pixel screen y = 349 starts a drag and y = 350 does not. The left and bottom edges count as
// water, while points off the screen are refused.
TEST(AimTurn, ADragStartsAnywhereOnTheWaterBelowTheTopBarButNotOnAControl) {
    const glm::vec2 screen(1000.0f, 500.0f);
    struct Case {
        glm::vec2 at;
        bool onAControl;
        bool starts;
    };
    const Case cases[] = {
        {{301.0f, 100.0f}, false, true},  {{100.0f, 100.0f}, false, true},
        {{0.0f, 100.0f}, false, true},    {{500.0f, 349.0f}, false, true},
        {{500.0f, 350.0f}, false, false}, {{999.0f, 0.0f}, false, true},
        {{500.0f, 100.0f}, true, false},  {{1001.0f, 100.0f}, false, false},
        {{500.0f, -1.0f}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TouchStartsAimDrag(c.at, screen, c.onAControl), c.starts)
            << c.at.x << "," << c.at.y << (c.onAControl ? " on a control" : "");
    }
    // A screen with no size has no water, so a point that is fine on a real screen is refused
    // here.
    EXPECT_FALSE(TouchStartsAimDrag({500.0f, 100.0f}, {0.0f, 0.0f}, false));
}

// The result is an index into the list of touches, not a finger id, and -1 when the list is empty.
// The larger x wins whichever finger comes first in the list.
TEST(AimTurn, TheRightmostOfTwoFingersAims) {
    EXPECT_EQ(ChooseAimTouch({}), -1);
    EXPECT_EQ(ChooseAimTouch({{400.0f, 10.0f}}), 0);
    EXPECT_EQ(ChooseAimTouch({{400.0f, 10.0f}, {600.0f, 10.0f}}), 1);
    EXPECT_EQ(ChooseAimTouch({{400.0f, 10.0f}, {200.0f, 10.0f}}), 0);
}

TEST(TargetFish, NearestFishIsTheTargetOnlyWithinHalfTheFirstRodStep) {
    // The radius is half the gap between the first two ranges: (30 - 20) / 2 = 5. The third range
    // plays no part.
    const std::vector<float> ranges{20.0f, 30.0f, 40.0f};  // radius 5
    const glm::vec3 rod(0.0f, 0.0f, 20.0f);
    // Height does not count: fish swim below the rod target.
    TargetSearch near = FindNearestFish({{10.0f, 0.0f, 20.0f}, {0.0f, -8.0f, 24.9f}}, rod, ranges);
    // Fish 0 is 10 away. Fish 1 is 4.9 away along z; with its 8 of depth counted it would be about
    // 9.4 away and out of range, so this row fails if height creeps into the distance.
    EXPECT_EQ(near.nearest, 1);
    EXPECT_NEAR(near.distance, 4.9f, 1e-4f);
    EXPECT_TRUE(near.inRange);

    TargetSearch edge = FindNearestFish({{5.0f, 0.0f, 20.0f}}, rod, ranges);
    // A fish at exactly the radius is out of range because the comparison is strict. It is still
    // reported as the nearest, so callers must look at inRange and not just at the index.
    EXPECT_EQ(edge.nearest, 0);
    EXPECT_FALSE(edge.inRange);

    TargetSearch none = FindNearestFish({}, rod, ranges);
    // With no fish the index is -1 and must not be used to look up a fish. The distance stays at
    // the largest float, which keeps it above whatever radius it is compared with.
    EXPECT_EQ(none.nearest, -1);
    EXPECT_FALSE(none.inRange);
    EXPECT_EQ(none.distance, std::numeric_limits<float>::max());

    // A scene with a single rod power has no target radius.
    EXPECT_FALSE(FindNearestFish({rod}, rod, {20.0f}).inRange);
}

// The angle is measured at the pivot, in degrees and without a sign. How far away each point lies
// does not matter: 10 and 5 ahead on the same line give 0.
TEST(TargetFish, AngleBetweenTheRodTargetAndAFish) {
    const glm::vec3 pivot(0.0f);
    EXPECT_NEAR(AngleBetweenAims(pivot, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 5.0f}), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleBetweenAims(pivot, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}), 45.0f, 1e-3f);
    // Either side of the forward line.
    EXPECT_NEAR(AngleBetweenAims(pivot, {1.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 1.0f}), 90.0f, 1e-3f);
}

TEST(CastFishRoll, SpeciesByRollAndTheLakesSpecies) {
    // A default lake holds all five optional species, which the rows using `all` rely on.
    // Largemouth and spotted have no flag here and are what remains when no other species takes
    // the roll.
    LakeDefinition all;
    LakeDefinition none;
    none.hasSmallmouth = none.hasRedeye = none.hasShoal = none.hasPeacock = none.hasStriped = false;
    LakeDefinition redeyeOnly = none;
    redeyeOnly.hasRedeye = true;
    LakeDefinition shoalOnly = none;
    shoalOnly.hasShoal = true;
    struct Case {
        bool largemouthSide;
        const LakeDefinition* lake;
        int roll;
        FishType expected;
    };
    // On the largemouth side the bands stack from 0: striped below 10, peacock below 30,
    // smallmouth below 40, largemouth from 40 up. On the other side shoal takes rolls below 30 and
    // redeye those below 60. If the lake has just one of these two, its band is 0 to 49 and
    // spotted starts at 50. The rows sit on both sides of these borders, so an off-by-one in a
    // band shows up.
    const Case cases[] = {
        {true, &all, 0, FishType::FISH_TYPE_STRIPED_BASS},
        {true, &all, 9, FishType::FISH_TYPE_STRIPED_BASS},
        {true, &all, 10, FishType::FISH_TYPE_PEACOCK_BASS},
        {true, &all, 29, FishType::FISH_TYPE_PEACOCK_BASS},
        {true, &all, 39, FishType::FISH_TYPE_SMALLMOUTH_BASS},
        {true, &all, 40, FishType::FISH_TYPE_LARGEMOUTH_BASS},
        {true, &none, 0, FishType::FISH_TYPE_LARGEMOUTH_BASS},
        {false, &all, 29, FishType::FISH_TYPE_SHOAL_BASS},
        {false, &all, 30, FishType::FISH_TYPE_REDEYE_BASS},
        {false, &all, 59, FishType::FISH_TYPE_REDEYE_BASS},
        {false, &all, 60, FishType::FISH_TYPE_SPOTTED_BASS},
        {false, &redeyeOnly, 49, FishType::FISH_TYPE_REDEYE_BASS},
        {false, &redeyeOnly, 50, FishType::FISH_TYPE_SPOTTED_BASS},
        {false, &shoalOnly, 49, FishType::FISH_TYPE_SHOAL_BASS},
        {false, &none, 0, FishType::FISH_TYPE_SPOTTED_BASS},
    };
    // The table holds pointers to the lakes declared above it, so those lakes must outlive this
    // loop.
    for (const Case& c : cases) {
        EXPECT_EQ(SpeciesForRoll(c.largemouthSide, *c.lake, c.roll), c.expected)
            << "largemouth side " << c.largemouthSide << " roll " << c.roll;
    }
}

// Lake i weighs from 10 + 10i to 20 + 10i, so each lake spans 10 and starts where the one before
// it ends. The round numbers let the expected fractions be worked out by hand. Species flags keep
// their defaults, so tests that need plain lakes clear them on their own copy.
LakeCatalog PlainLakes() {
    LakeCatalog lakes{};
    for (int i = 0; i < LakeDefinition::MAX_NUM_LAKES; ++i) {
        lakes[static_cast<std::size_t>(i)].minWeight = 10 + i * 10;
        lakes[static_cast<std::size_t>(i)].maxWeight = 20 + i * 10;
    }
    return lakes;
}

TEST(CastFishRoll, SizeFractionsPlaceTheFishInItsLakeAndInAllLakes) {
    const LakeCatalog lakes = PlainLakes();  // 10..110 over all lakes; lake 2 is 30..40
    engine::Random random(7);
    // The values are the weight, two lake indices, a flag that is false for the very first fish,
    // and the bass caught so far.
    CastFishContext context{38, 2, 2, true, 0};
    const CastFishRoll heavy = RollCastFish(context, lakes, random);
    // Over all lakes the fraction is (38 - 10) / 100 = 0.28; within lake 2 it is (38 - 30) / 10 =
    // 0.8.
    EXPECT_NEAR(heavy.fractionAll, 0.28f, 1e-5f);
    EXPECT_NEAR(heavy.fractionLake, 0.8f, 1e-5f);

    context.ounces = 25;  // lighter than the lake's lightest
    // (25 - 30) / 10 = -0.5 is passed on as it is: the lower end is not clamped, so code that uses
    // the fraction has to accept negative values.
    EXPECT_NEAR(RollCastFish(context, lakes, random).fractionLake, -0.5f, 1e-5f);
    context.ounces = 60;  // heavier than its heaviest
    // (60 - 30) / 10 would be 3, but the upper end is clamped to 1.
    EXPECT_FLOAT_EQ(RollCastFish(context, lakes, random).fractionLake, 1.0f);

    // The very first fish is small and spotted-kind whatever it weighs.
    const CastFishRoll first = RollCastFish({60, 2, 2, false, 0}, lakes, random);
    // By weight, 60 would give 0.5 over all lakes and a clamped 1 in its own. The fixed 0.2 and 0
    // show that the first fish ignores its weight.
    EXPECT_FLOAT_EQ(first.fractionAll, 0.2f);
    EXPECT_FLOAT_EQ(first.fractionLake, 0.0f);
    // The default lakes also hold shoal and redeye, so the roll may give one of those instead of
    // spotted; the check rules out just largemouth.
    EXPECT_NE(first.type, FishType::FISH_TYPE_LARGEMOUTH_BASS);
}

// Comparing the whole set checks two things at once: no cleared species slips through, and both
// remaining ones do turn up.
TEST(CastFishRoll, ALakeWithoutOtherSpeciesGivesOnlyLargemouthOrSpotted) {
    LakeCatalog lakes = PlainLakes();
    for (LakeDefinition& lake : lakes) {
        lake.hasSmallmouth = lake.hasRedeye = lake.hasShoal = lake.hasPeacock = lake.hasStriped =
            false;
    }
    engine::Random random(3);
    std::set<FishType> seen;
    for (int i = 0; i < 200; ++i) {
        // 10 + i % 11 walks through the weights 10 to 20, the full range of lake 0, so light and
        // heavy fish both occur. Each weight is rolled at least 18 times in the 200 casts.
        seen.insert(RollCastFish({10 + i % 11, 0, 0, true, 0}, lakes, random).type);
    }
    EXPECT_EQ(seen, (std::set<FishType>{FishType::FISH_TYPE_LARGEMOUTH_BASS,
                                        FishType::FISH_TYPE_SPOTTED_BASS}));
}

// A count of 5 gives no albino and a count of 6 does: six bass already caught make the next one
// the seventh. The third case has a high count but a light fish, so the species alone must keep
// albinos out.
TEST(CastFishRoll, AlbinosOnlyFromTheSeventhFishOnAndOnlyLargemouth) {
    LakeCatalog lakes = PlainLakes();
    // With the optional species gone, the weight alone settles the species: 19 is at 0.9 of lake 0
    // and gives largemouth, 11 is at 0.1 and gives spotted.
    for (LakeDefinition& lake : lakes) {
        lake.hasSmallmouth = lake.hasRedeye = lake.hasShoal = lake.hasPeacock = lake.hasStriped =
            false;
    }
    struct Case {
        int ounces;  // 19: largemouth side of lake 0, 11: spotted side
        int totalBassCount;
        bool albinosSeen;
    };
    for (const Case c : {Case{19, 5, false}, Case{19, 6, true}, Case{11, 50, false}}) {
        // Each case starts from the same seed, so reordering or adding cases does not change the
        // rolls of the others.
        engine::Random random(11);
        int albinos = 0;
        for (int i = 0; i < 3000; ++i) {
            // The flag adds 0 or 1. At one in fifty, 3000 casts give about 60, so an empty result
            // is practically impossible and the bound of 150 leaves ample room.
            albinos += RollCastFish({c.ounces, 0, 0, true, c.totalBassCount}, lakes, random).albino;
        }
        EXPECT_EQ(albinos > 0, c.albinosSeen) << "count " << c.totalBassCount;
        if (c.albinosSeen) {
            EXPECT_LT(albinos, 150);  // about one in fifty
        }
    }
}

TEST(CastFishRoll, ABadLakeIndexReadsAsTheFirstLake) {
    const LakeCatalog lakes = PlainLakes();
    engine::Random random(5);
    // One index is too high and the other negative, so both ends of the range check are used. The
    // expected fraction is that of lake 0: (15 - 10) / 10 = 0.5.
    const CastFishRoll roll = RollCastFish({15, 99, -4, true, 0}, lakes, random);
    EXPECT_NEAR(roll.fractionLake, 0.5f, 1e-5f);
}

TEST(LureFlight, LaunchFollowsTheViewAndGravityBendsTheFlight) {
    // The arguments are speed, upward angle and heading, both angles in degrees. Upward speed is
    // 10 * sin 30 = 5 and forward speed 10 * cos 30 = 8.66. Heading 0 points along +z and heading
    // 90 along +x.
    const glm::vec3 ahead = LaunchVelocity(10.0f, 30.0f, 0.0f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 5.0f, 1e-4f);
    EXPECT_NEAR(ahead.z, 8.6603f, 1e-3f);
    const glm::vec3 right = LaunchVelocity(10.0f, 30.0f, 90.0f);
    EXPECT_NEAR(right.x, 8.6603f, 1e-3f);
    EXPECT_NEAR(right.z, 0.0f, 1e-4f);

    LureFlight flight{{0.0f, 2.0f, 0.0f}, ahead, 0.0f};
    float highest = flight.position.y;
    int frames = 0;
    // The frame cap keeps the test from hanging if gravity ever stops bringing the lure down; the
    // check on frames below then fails instead.
    while (flight.position.y > 0.0f && frames < 1000) {
        flight.Step(0.02f);
        highest = std::max(highest, flight.position.y);
        ++frames;
    }
    EXPECT_LT(frames, 1000);
    EXPECT_GT(highest, 2.0f);
    // At the launch's forward speed of 8.66, passing 10 takes about 58 steps of 0.02, so a lure
    // that drops too early fails here.
    EXPECT_GT(flight.position.z, 10.0f);
}

}  // namespace

namespace {

using fishing_test::FishingGame;

TEST(Cast, WithAFishOnTheRodTargetItsFishIsRolledAndTheStrikeFollows) {
    FishingGame g;
    g.Frames(1);
    g.FishOnTarget(true);
    // Read before the press, so the later comparison shows that the whole cast, up to the strike,
    // spends exactly one.
    const std::int64_t casts = FishingGame::Profile().GetCastsRemaining();
    g.manager->ButtonPressedCast();
    EXPECT_EQ(GameManagerScript::gameState, GAME_STATE_FISHING_CLEANUP);
    // Whether the cast has a target is settled at the press itself, before further frames run; the
    // strike state is reached over the frames that follow.
    EXPECT_TRUE(g.manager->castHadTarget);
    EXPECT_EQ(g.manager->GetCurrentFishSize(), 20);
    EXPECT_TRUE(g.RunUntil(GAME_STATE_STRIKE_RUN));
    EXPECT_EQ(FishingGame::Profile().GetCastsRemaining(), casts - 1);
    EXPECT_TRUE(g.Traced("cast target=1"));
    EXPECT_TRUE(g.Traced("strike "));
}

// A cast with no fish in range is still accepted. It is marked as having no target at the press,
// and the miss with its reason comes some frames later.
TEST(Cast, WithNoFishInRangeTheCastMisses) {
    FishingGame g;
    g.Frames(1);
    g.FishOnTarget(false);
    g.manager->ButtonPressedCast();
    EXPECT_FALSE(g.manager->castHadTarget);
    EXPECT_TRUE(g.RunUntil(GAME_STATE_CAST_MISSED_RUN));
    EXPECT_TRUE(g.Traced("cast target=0"));
    EXPECT_TRUE(g.Traced("missed reason=cast"));
    EXPECT_EQ(GameManagerScript::missReason, REASON_CAST);
}

TEST(Cast, WithoutCastsOrOutsideTheIdleStateNothingIsCast) {
    for (const bool noCasts : {true, false}) {
        FishingGame g;
        // A fish is in place in both passes, so a missing target cannot be what holds the cast
        // back.
        g.FishOnTarget(true);
        g.Frames(1);
        if (noCasts) {
            FishingGame::Profile().SetCastsRemaining(0);
        } else {
            GameManagerScript::gameState = GAME_STATE_FIGHT_FISH_RUN;
        }
        // Taken after the setup above, since the second pass changes the state itself. A refused
        // press must leave the state, the session flag and the trace as they were.
        const GAME_STATE before = GameManagerScript::gameState;
        g.manager->ButtonPressedCast();
        EXPECT_EQ(GameManagerScript::gameState, before) << noCasts;
        EXPECT_FALSE(GameManagerScript::session->castInProgress);
        EXPECT_FALSE(g.Traced("cast target"));
    }
}

TEST(Cast, RodButtonCyclesThePowersAndMovesTheRodTarget) {
    FishingGame g;
    std::vector<int> seen;
    std::vector<float> distances;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(g.manager->rodPowerIndex);
        // The target moves during a frame, not at the press, so a frame has to run before its
        // position is read.
        g.Frames(1);
        // The length is the distance from the world origin, which equals the rod range because the
        // scene casts from there.
        distances.push_back(glm::length(g.rodTarget->transform().position()));
        g.manager->ButtonPressedRod();
    }
    // The index is read before each press, so the fourth value is the one after three presses and
    // shows the wrap from 2 back to 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_FLOAT_EQ(distances[0], g.manager->rodRanges[0]);
    EXPECT_FLOAT_EQ(distances[2], g.manager->rodRanges[2]);
    // A rod power left from a longer list still places the target.
    g.manager->rodPowerIndex = 7;
    // With three ranges the index wraps: 7 % 3 = 1, so the target lands at the second range.
    g.Frames(1);
    EXPECT_FLOAT_EQ(glm::length(g.rodTarget->transform().position()), g.manager->rodRanges[1]);
}

}  // namespace

namespace {

// A finger pressed at `from` and slid by `by` in one frame, on a 1000 × 500 screen.
float YawAfterSlide(FishingGame& g, glm::vec2 from, glm::vec2 by) {
    g.world.SetScreenSize(1000, 500);
    g.manager->aimTurnSpeed = 30.0f;
    // Cleared so that the returned offset comes from this slide alone, even when a test calls the
    // helper several times on one game.
    g.manager->aimYawOffset = 0.0f;
    g.world.touchFeed().Press(0, from);
    // The press needs a frame of its own: the start point decides whether a drag begins, and the
    // movement is measured from it in the next frame.
    g.Frames(1);
    g.world.touchFeed().Move(0, from + by);
    g.Frames(1);
    // Lifting the finger ends the slide, which is when it is traced, and frees finger 0 for the
    // next call.
    g.world.touchFeed().Release(0);
    g.Frames(1);
    return g.manager->aimYawOffset;
}

TEST(AimWithTouch, SlidesTurnTheViewOnlyWhenTheyStartInTheAimingArea) {
    struct Case {
        const char* what;
        glm::vec2 from;
        glm::vec2 by;
        float yaw;
    };
    // With a turn speed of 30 a sideways slide of 200 pixels in a frame gives 30 degrees and 100
    // gives 15. The top bar row starts at y = 400, above the border at 350. In the last row the 10
    // pixels sideways would turn the view 1.5 degrees if the larger upward movement did not make
    // it a swipe.
    const Case cases[] = {
        {"right at full speed", {500.0f, 100.0f}, {200.0f, 0.0f}, 30.0f},
        {"left at half speed", {500.0f, 100.0f}, {-100.0f, 0.0f}, -15.0f},
        // A long slide from one side of the water to the other starts near the left edge.
        {"from the left of the water", {150.0f, 100.0f}, {200.0f, 0.0f}, 30.0f},
        {"from the left edge", {2.0f, 100.0f}, {200.0f, 0.0f}, 30.0f},
        {"from the top bar", {500.0f, 400.0f}, {200.0f, 0.0f}, 0.0f},
        {"from a button over the water", {850.0f, 100.0f}, {-200.0f, 0.0f}, 0.0f},
        {"upward: a swipe, no turn", {500.0f, 100.0f}, {10.0f, 100.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        FishingGame g;
        g.canvas->AddComponent<engine::Canvas>();
        // A button low on the right, 100 pixels square around (850, 100) of the 1000 × 500 screen.
        auto button = g.world.CreateObject("RodButton", g.canvas.get());
        auto rect = button->AddComponent<engine::RectTransform>();
        // Both anchors sit in the lower left corner, so the position below is in screen pixels
        // from there. The button covers x 800 to 900 and y 50 to 150, clear of the other rows'
        // start points.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetSizeDelta({100.0f, 100.0f});
        rect->SetAnchoredPosition({850.0f, 100.0f});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        g.Frames(1);
        EXPECT_NEAR(YawAfterSlide(g, c.from, c.by), c.yaw, 1e-4f) << c.what;
    }
}

// Trace lines of one event.
std::size_t LinesOf(const std::string& trace, const std::string& event) {
    std::istringstream lines(trace);
    std::size_t n = 0;
    // rfind with position 0 matches at the start of the line alone, and the added space keeps a
    // longer event name with the same beginning from counting.
    for (std::string line; std::getline(lines, line);) n += line.rfind(event + " ", 0) == 0;
    return n;
}

TEST(AimWithTouch, AFinishedSlideTracesWhereTheViewFacesOnce) {
    FishingGame g;
    g.Frames(1);
    g.world.SetScreenSize(1000, 500);
    g.manager->aimTurnSpeed = 30.0f;
    g.manager->aimYawOffset = 0.0f;
    // Two frames of a slide right at half speed: one line when the finger lifts.
    g.world.touchFeed().Press(0, {500.0f, 100.0f});
    g.Frames(1);
    for (int i = 1; i <= 2; ++i) {
        // The finger goes to 600 and then 700, so each frame moves it 100 pixels and turns 15
        // degrees, 30 in total. Measured from the press point, the second frame would add 30 and
        // the offset would end at 45.
        g.world.touchFeed().Move(0, {500.0f + 100.0f * static_cast<float>(i), 100.0f});
        g.Frames(1);
    }
    EXPECT_EQ(LinesOf(g.trace.str(), "aim"), 0u) << "traced before the slide ended";
    g.world.touchFeed().Release(0);
    g.Frames(1);
    EXPECT_EQ(LinesOf(g.trace.str(), "aim"), 1u) << g.trace.str();
    // The line break in the searched text pins the offset as the last field of the line.
    EXPECT_TRUE(g.Traced(" offset=30.0\n")) << g.trace.str();
    // This scene has no camera to turn; the heading is then the spot's own direction.
    const float heading =
        g.manager->mainCamera ? g.manager->mainCamera->transform().eulerAngles().y : 0.0f;
    char expected[64];
    // The trailing space closes the number, so a heading with further digits does not match by its
    // beginning.
    std::snprintf(expected, sizeof expected, "aim heading=%.1f ", static_cast<double>(heading));
    EXPECT_TRUE(g.Traced(expected)) << g.trace.str();

    // A tap and a slide from the top bar turn nothing and say nothing.
    g.Tap();
    g.Frames(1);
    YawAfterSlide(g, {500.0f, 450.0f}, {200.0f, 0.0f});
    // The count is still 1 because the line from the first slide remains in the trace; neither the
    // tap nor the slide from y = 450 added another.
    EXPECT_EQ(LinesOf(g.trace.str(), "aim"), 1u) << g.trace.str();
}

TEST(AimWithTouch, AnUpwardSwipeCasts) {
    FishingGame g;
    MarkTutorialStepDone(FishingGame::Profile(), FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_HOW_TO_CAST);
    g.Frames(1);
    g.FishOnTarget(true);
    // Called for its touches, the returned offset being of no interest. The slide goes straight up
    // from a point on the water, and its three frames are enough for the cast to start.
    YawAfterSlide(g, {500.0f, 100.0f}, {0.0f, 100.0f});
    EXPECT_TRUE(g.Traced("cast target=1"));
    // The cast moves on through several states by itself, so the check is that the idle state was
    // left, not which state was reached.
    EXPECT_NE(GameManagerScript::gameState, GAME_STATE_FISHING_RUN);
}

}  // namespace

namespace {

TEST(AimingPrompts, FirstMatchingStepOfTheTutorialWins) {
    struct Case {
        const char* what;
        int stepsDone;  // steps 1.. this many are done
        bool caughtFirst;
        FirstRunState record;
        bool fishTargeted;
        float angle;
        int totalBassCount;
        int caughtThisSession;
        AimingPrompt expected;
    };
    // The wait after a slide ends somewhere between 2.5 and 3 seconds: a slide at 7.0 opens the
    // page at time 10, one at 7.5 does not yet.
    FirstRunState slid;
    slid.slideTimeSet = true;
    slid.slideTime = 7.0f;  // now is 10
    FirstRunState slidLately = slid;
    slidLately.slideTime = 7.5f;
    // Four presses open the next page and three do not.
    FirstRunState pressedOften;
    pressedOften.rodPresses = 4;
    FirstRunState pressedEnough;
    pressedEnough.rodPresses = 3;
    // At time 10 these two records have had the fish in view for 0.5 and 1.1 seconds, on either
    // side of the time needed before the casting page opens.
    FirstRunState watching;
    watching.fishInViewSet = true;
    watching.fishInViewTime = 9.5f;
    FirstRunState watchedLong;
    watchedLong.fishInViewSet = true;
    watchedLong.fishInViewTime = 8.9f;
    // Several conditions can hold at once, so the order of the checks decides. With no fish
    // targeted, the angle picks the hint: 9 and 30 degrees ask for a sideways slide, 2 degrees
    // counts as straight ahead. The last two rows differ just in the fish caught this session.
    const Case cases[] = {
        {"slid 3 s ago", 0, false, slid, false, 0, 0, 0, AimingPrompt::OpenRodButtonPage},
        {"slid 2.5 s ago: the new player's reminders", 0, false, slidLately, false, 0, 0, 0,
         AimingPrompt::ShowPressPrompt},
        {"rod pressed 4 times", 1, false, pressedOften, false, 0, 0, 0,
         AimingPrompt::OpenRodPressedPage},
        {"rod pressed 3 times", 1, false, pressedEnough, false, 9.0f, 0, 0,
         AimingPrompt::ShowSidewaysHint},
        {"after the rod pages", 2, false, {}, false, 0, 0, 0, AimingPrompt::OpenFindAFishPage},
        {"a fish comes into view", 3, false, {}, true, 0, 0, 0, AimingPrompt::FishCameIntoView},
        {"looked at for half a second", 3, false, watching, true, 0, 0, 0, AimingPrompt::WatchFish},
        {"looked at for over a second", 3, false, watchedLong, true, 0, 0, 0,
         AimingPrompt::OpenHowToCastPage},
        {"no fish, one far off", 3, false, {}, false, 30.0f, 0, 0, AimingPrompt::ShowSidewaysHint},
        {"no fish, one straight ahead",
         3,
         false,
         {},
         false,
         2.0f,
         0,
         0,
         AimingPrompt::ShowPressPrompt},
        {"before the first fish, on one",
         4,
         false,
         {},
         true,
         0,
         0,
         0,
         AimingPrompt::ShowUpwardHint},
        {"a new player's fifth fish is still shown",
         8,
         true,
         {},
         false,
         9.0f,
         4,
         3,
         AimingPrompt::HideHint},
        {"nothing caught this session", 8, true, {}, true, 0, 40, 0, AimingPrompt::ShowUpwardHint},
        {"a practised player", 8, true, {}, true, 0, 40, 2, AimingPrompt::None},
    };
    for (const Case& c : cases) {
        AimingPromptFacts facts;
        facts.now = 10.0f;
        // The count becomes flags in tutorial order, so no row can have a later step done while an
        // earlier one is open. A count of 8 sets all four; the first catch has its own field.
        facts.rodButtonPreDone = c.stepsDone >= 1;
        facts.rodButtonPostDone = c.stepsDone >= 2;
        facts.findAFishDone = c.stepsDone >= 3;
        facts.howToCastDone = c.stepsDone >= 4;
        facts.caughtFirstFishDone = c.caughtFirst;
        facts.fishTargeted = c.fishTargeted;
        facts.angleToNearestFish = c.angle;
        facts.nearestFishFound = true;
        facts.totalBassCount = c.totalBassCount;
        facts.fishCaughtThisSession = c.caughtThisSession;
        // NextAimingPrompt writes to the record, so each row works on a copy and the shared
        // records above stay as set up.
        FirstRunState record = c.record;
        EXPECT_EQ(NextAimingPrompt(facts, record), c.expected) << c.what;
    }
}

TEST(AimingPrompts, LosingTheFishRestartsItsTimeInView) {
    AimingPromptFacts facts;
    facts.rodButtonPreDone = facts.rodButtonPostDone = facts.findAFishDone = true;
    facts.fishTargeted = true;
    FirstRunState record;
    facts.now = 1.0f;
    EXPECT_EQ(NextAimingPrompt(facts, record), AimingPrompt::FishCameIntoView);
    facts.fishTargeted = false;
    facts.now = 1.5f;
    // The returned prompt does not matter here; the call is made because it clears the time in
    // view.
    NextAimingPrompt(facts, record);
    EXPECT_FALSE(record.fishInViewSet);
    facts.fishTargeted = true;
    facts.now = 2.2f;
    EXPECT_EQ(NextAimingPrompt(facts, record), AimingPrompt::FishCameIntoView);
    facts.now = 3.0f;
    EXPECT_EQ(NextAimingPrompt(facts, record), AimingPrompt::WatchFish);
    facts.now = 3.3f;
    EXPECT_EQ(NextAimingPrompt(facts, record), AimingPrompt::OpenHowToCastPage);
    EXPECT_FALSE(PromptPlacesCastingRig(AimingPrompt::OpenFindAFishPage));
    EXPECT_TRUE(PromptPlacesCastingRig(AimingPrompt::OpenHowToCastPage));
}

TEST(AimingPrompts, ANewPlayersSlideOpensTheRodButtonPage) {
    FishingGame g;
    // The steps are cleared so the test starts as a new player, whatever the profile held before.
    FishingGame::Profile().tutorialDone.fill(false);
    // Past the welcome page, which comes before everything else.
    MarkTutorialStepDone(FishingGame::Profile(), FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_WELCOME);
    g.Frames(1);
    YawAfterSlide(g, {500.0f, 100.0f}, {100.0f, 0.0f});
    EXPECT_TRUE(g.manager->firstRunState.slideTimeSet);
    // The page does not open with the slide itself but after a wait, which these frames let pass.
    g.Frames(12);
    // This must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(g.openings.empty());
    EXPECT_EQ(g.openings.back().param, TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE);
    // Opening the page is enough to mark its step as done.
    EXPECT_TRUE(TutorialStepDone(FishingGame::Profile(),
                                 FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE));
    // Until the rod button is pressed enough, a new drag does not start.
    EXPECT_NEAR(YawAfterSlide(g, {500.0f, 100.0f}, {100.0f, 0.0f}), 0.0f, 1e-5f);
}

}  // namespace
