/*
 * Checks how the hooked fish swims during a fight: which waypoint comes next, how long a leg
 * lasts, how the fish turns, when a leg becomes a jump, and what the line and cameras do
 * meanwhile. Most tests set the manager's fields, start the swim and then run frames, each of
 * which steps the world and after it the manager's swim. The end of one leg chooses the next, so
 * settings that affect the choice must be in place before that leg ends. Random draws come from a
 * seeded world, which makes the runs repeatable.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <set>

#include "fish_fight_scene.h"
#include "fishing/facing_rotation.h"
#include "fishing/fish_way_point.h"
#include "fishing/jump_chance.h"
#include "fishing/rotate_over_time_record.h"

namespace {

using fish_test::FightScene;
using fish_test::FishType;
using fish_test::IsOn;
using fish_test::Obj;

float AngleBetween(glm::quat a, glm::quat b) {
    // The dot product of two unit quaternions is the cosine of half the angle, hence the doubling.
    // The absolute value is needed because q and -q are the same rotation, and the cap at 1
    // because a dot rounded just above it would make acos return NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// ---- Waypoints ----

TEST(FishWaypoints, FreeSwimRepeatMovesOnAndWrapsBeforeTheLastEntry) {
    // With 8 waypoints the free-swim spots are 4, 5 and 6: the first four have fixed roles and the
    // last entry is not reached by moving on. A draw of 6 while at 6 would become 7, so it goes
    // back to 4.
    const struct {
        int draw, current, count, expected;
    } cases[] = {
        {5, 4, 8, 5},   // no repeat: the draw stands
        {5, 5, 8, 6},   // a repeat moves on by one
        {6, 6, 8, 4},   // moving on would reach the last entry: back to the first free one
        {4, 4, 6, 4},   // six entries leave one free index, picked again and again
        {4, 3, 10, 4},  // coming from the jump spot counts as no repeat
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManagerScript::NextFreeSwimIndex(c.draw, c.current, c.count), c.expected)
            << "draw " << c.draw << " current " << c.current << " count " << c.count;
    }
}

TEST(FishWaypoints, RandomPicksAreFreeSwimSpotsOtherThanTheLastAndNeverTheCurrentOne) {
    FightScene scene(8);
    scene.manager->SaveWaypoints();
    std::set<int> seen;
    int previous = 4;
    // The manager's current index is the memory that the next draw is compared with.
    // GetNextFishWaypoint updates it and returns the position, so both are read back and must
    // agree.
    scene.manager->currentFishWaypoint = previous;
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 target = scene.manager->GetNextFishWaypoint(FISH_WAY_POINT_TYPE_RANDOM);
        const int index = scene.manager->currentFishWaypoint;
        EXPECT_NE(index, previous);
        EXPECT_GE(index, MAX_NUM_FISH_WAY_POINT_TYPES);
        EXPECT_LT(index, 7);
        EXPECT_EQ(target, FightScene::WaypointPosition(index));
        seen.insert(index);
        previous = index;
    }
    // 300 picks among three spots are plenty to meet each of them, so a spot missing here means
    // that the draw cannot reach it.
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(FishWaypoints, CopiesFollowTheMarkersWithoutBeingMadeTwice) {
    FightScene scene(6);
    scene.manager->SaveWaypoints();
    ASSERT_EQ(scene.manager->fishWaypoints.size(), 6u);
    // Keeping the handle of one copy lets the second save be told apart: the same object must have
    // moved. The child count then shows that no second set was made.
    const Obj firstCopy = scene.manager->fishWaypoints[2];
    EXPECT_EQ(firstCopy->parent().get(), scene.parent.get());

    // The landscape moved the markers: the same copies go with them.
    scene.markerRoot->transform().SetPosition({0.0f, 0.0f, 3.0f});
    scene.manager->SaveWaypoints();
    EXPECT_EQ(scene.manager->fishWaypoints[2].get(), firstCopy.get());
    EXPECT_EQ(firstCopy->transform().position(),
              FightScene::WaypointPosition(2) + glm::vec3(0, 0, 3));
    EXPECT_EQ(scene.parent->childCount(), 6u);
}

// A scene with fewer waypoints than the fight asks for: a missing target keeps the fish where it
// is, and the fight goes on.
TEST(FishWaypoints, MissingWaypointsKeepTheFishWhereItIs) {
    // Each column needs one index to exist: the start spot is 0, the miss spot 2 and the first
    // free-swim spot 4. So two waypoints give only a start, and five are the fewest that give a
    // free-swim target.
    const struct {
        int count;
        bool hasStart, hasMiss, hasFreeSwim;
    } cases[] = {
        {0, false, false, false},
        {2, true, false, false},
        {4, true, true, false},
        {5, true, true, true},
    };
    for (const auto& c : cases) {
        FightScene scene(c.count);
        scene.AddJumpingFish();
        scene.AddJumpCamera("Jump A");
        scene.manager->fishJumpChance = 100;
        const glm::vec3 start = scene.fish->transform().position();
        scene.StartFight();
        EXPECT_EQ(scene.manager->swimTo, c.hasStart ? FightScene::WaypointPosition(0) : start);
        // 700 frames of 0.05 s are 35 s, which runs past the scene's fight time of 30 s.
        for (int i = 0; i < 700; ++i) scene.Frame();  // the whole fight, catch spot and all

        // Read after the run, because the fallback target is where the fish is at the time of
        // asking and not where it began.
        const glm::vec3 here = scene.fish->transform().position();
        EXPECT_EQ(scene.manager->GetNextFishWaypoint(FISH_WAY_POINT_MISS),
                  c.hasMiss ? FightScene::WaypointPosition(2) : here)
            << c.count << " waypoints";
        EXPECT_EQ(scene.manager->GetNextFishWaypoint(FISH_WAY_POINT_TYPE_RANDOM),
                  c.hasFreeSwim ? FightScene::WaypointPosition(4) : here)
            << c.count << " waypoints";
    }
}

// ---- Legs ----

TEST(FishSwim, EveryFightStartsTowardTheStartSpotFacingIt) {
    FightScene scene;
    scene.manager->fightJumpCount = 1;  // left over from the fight before
    scene.StartFight();
    EXPECT_EQ(scene.manager->fightJumpCount, 0);
    EXPECT_EQ(scene.manager->currentFishWaypoint, FISH_WAY_POINT_START);
    EXPECT_EQ(scene.manager->swimTo, FightScene::WaypointPosition(0));
    EXPECT_FALSE(scene.manager->headingToCatchSpot);
    // The fish at (0, -5, 0) and the start spot at (10, -5, 0): it faces +x.
    EXPECT_NEAR(glm::length(scene.fish->transform().forward() - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(FishSwim, LegsLastBetweenTheShortestAndLongestSwim) {
    FightScene scene;
    scene.manager->swimDurationMin = 0.5f;
    scene.manager->swimDurationMax = 0.9f;
    // A jump leg lasts twice the longest swim, 1.8 s here, and would break the upper limit checked
    // below.
    scene.Profile().welcomeTutorialShown = false;  // free-swim legs only
    // The 2 s leg to the catch spot must stay out of the measurement too. Forty legs of at most
    // 0.9 s, plus up to a frame each, end long before 1000 s.
    scene.manager->fightDuration = 1000.0f;
    scene.StartFight();
    float shortest = 10.0f, longest = 0.0f;
    for (int leg = 0; leg < 40; ++leg) {
        const float duration = scene.manager->swimDuration;
        EXPECT_GE(duration, 0.5f);
        EXPECT_LE(duration, 0.9f);
        shortest = std::min(shortest, duration);
        longest = std::max(longest, duration);
        const float began = scene.manager->swimStartTime;
        scene.FinishLeg();
        // The next leg begins on the first frame at or after the end of this one.
        EXPECT_GE(scene.manager->swimStartTime - began, duration - 1e-4f);
        EXPECT_LT(scene.manager->swimStartTime - began, duration + FightScene::kFrame + 1e-4f);
    }
    // The limits alone would also hold for a fixed duration; these two checks show that the draws
    // spread over the range from 0.5 to 0.9.
    EXPECT_LT(shortest, 0.6f);
    EXPECT_GT(longest, 0.8f);
}

TEST(FishSwim, TheFishMovesAlongTheLegAndStartsTheNextWhereItArrived) {
    FightScene scene;
    scene.StartFight();
    // The duration was drawn at random when the fight started, so it is replaced by a known one.
    // Ten frames are then 0.5 s, half of the way from x = 0 to x = 10.
    scene.manager->swimDuration = 1.0f;
    for (int i = 0; i < 10; ++i) scene.Frame(0.05);  // half way
    EXPECT_NEAR(scene.fish->transform().position().x, 5.0f, 1e-3f);
    for (int i = 0; i < 10; ++i) scene.Frame(0.05);
    // The new leg starts from the exact waypoint, so small errors from the last frame of a leg do
    // not add up over the fight.
    EXPECT_EQ(scene.manager->swimFrom, FightScene::WaypointPosition(0));
    EXPECT_GE(scene.manager->currentFishWaypoint, MAX_NUM_FISH_WAY_POINT_TYPES);
    EXPECT_TRUE(scene.manager->fishTurnSequence.active);
}

TEST(FishSwim, TheCatchSpotLegTakesOverTwoSecondsBeforeTheEndAndIsTheLast) {
    FightScene scene;
    scene.manager->fightDuration = 5.0f;
    scene.StartFight();
    // Five seconds less two is 3, and the change comes on the first frame later than that. The
    // flag is checked before each frame, so the loop leaves right after the frame that made the
    // change, even if another leg was still under way.
    while (scene.Now() - scene.manager->phaseStartTime <= 3.0f) {
        EXPECT_FALSE(scene.manager->headingToCatchSpot);
        scene.Frame();
    }
    EXPECT_TRUE(scene.manager->headingToCatchSpot);
    EXPECT_EQ(scene.manager->currentFishWaypoint, FISH_WAY_POINT_CAUGHT);
    EXPECT_EQ(scene.manager->swimDuration, 2.0f);
    // Another 5 s go by, well past the end of the 2 s leg, and the fish still rests on the catch
    // spot without choosing a new target.
    for (int i = 0; i < 100; ++i) scene.Frame();
    EXPECT_EQ(scene.manager->currentFishWaypoint, FISH_WAY_POINT_CAUGHT);
    EXPECT_EQ(scene.fish->transform().position(), FightScene::WaypointPosition(1));
}

TEST(FishSwim, LegEndsBuzzOnlyAtTheFullVibrationLevelAndNeverAfterAJumpLeg) {
    for (int level : {0, 1, 2}) {
        FightScene scene;
        scene.Profile().vibrationOption = level;
        scene.StartFight();
        scene.FinishLeg();
        // Two legs have ended by now, the one to the start spot and one free-swim leg, so the full
        // level gives two buzzes and the lower levels none.
        scene.FinishLeg();
        EXPECT_EQ(scene.phone.vibrator->calls.size(), level == 2 ? 2u : 0u) << "level " << level;
    }

    FightScene scene;
    scene.Profile().vibrationOption = 2;
    scene.manager->fishJumpChance = 100;
    scene.manager->debugVariables.fishJumpPercentageMax = 100;
    scene.StartFight();
    scene.FinishLeg();
    scene.FinishLeg();
    ASSERT_EQ(scene.manager->currentFishWaypoint, FISH_WAY_POINT_JUMP);
    scene.FinishLeg();  // the jump leg ends quietly
    EXPECT_EQ(scene.phone.vibrator->calls.size(), 2u);
}

// ---- The turn ----

TEST(FishTurn, TurnsSmoothlyAndEndsOnItsTargetRotation) {
    engine::World world;
    Obj fish = world.CreateObject("Fish");
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = FacingRotation({1, 0, 0});
    RotateOverTimeRecord turn;
    int completions = 0;
    // The turn starts at 1.0 and takes 0.4 s. At 1.2 it is half done, so 45 of its 90 degrees are
    // behind it.
    turn.Begin(
        fish, [&](engine::SceneObject&) { ++completions; }, 1.0f, 0.4f, from, to, 1.0f);
    EXPECT_NEAR(AngleBetween(fish->transform().rotation(), from), 0.0f, 1e-3f);
    turn.Advance(1.2f);
    EXPECT_NEAR(AngleBetween(fish->transform().rotation(), from), 45.0f, 1e-2f);
    EXPECT_EQ(completions, 0);
    turn.Advance(1.43f);  // the last frame lands past the end
    EXPECT_NEAR(AngleBetween(fish->transform().rotation(), to), 0.0f, 1e-3f);
    EXPECT_FALSE(turn.active);
    EXPECT_EQ(completions, 1);
    // Advancing a finished turn does nothing, so the callback is not run again.
    turn.Advance(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST(FishTurn, ATurnWithoutLengthOrDirectionIsOverAtOnce) {
    engine::World world;
    Obj fish = world.CreateObject("Fish");
    RotateOverTimeRecord turn;
    // Two equal points give no direction, and the facing rotation for that is the identity and not
    // a NaN. With zero length the turn ends inside Begin, so the missing callback has to be
    // accepted as well.
    turn.Begin(fish, nullptr, 0.0f, 0.0f, glm::quat(1, 0, 0, 0),
               FacingRotation(FacingDirection({1, 2, 3}, {1, 2, 3})), 0.0f);
    EXPECT_FALSE(turn.active);
    EXPECT_EQ(fish->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST(FishTurn, TheFishEndsEveryLegTurnedTowardItsTarget) {
    FightScene scene;
    scene.StartFight();
    scene.FinishLeg();
    // Twenty frames are 1 s, enough for the turn begun at the start of the leg to be finished
    // before the heading is compared.
    for (int i = 0; i < 20; ++i) scene.Frame();
    const glm::vec3 heading = FacingDirection(scene.manager->swimFrom, scene.manager->swimTo);
    EXPECT_NEAR(glm::length(scene.fish->transform().forward() - heading), 0.0f, 1e-4f);
}

// ---- Jump legs ----

// Ends the first leg (to the start spot), then the second, and tells what the third became.
int ThirdLegTarget(FightScene& scene) {
    scene.StartFight();
    scene.FinishLeg();
    scene.FinishLeg();
    return scene.manager->currentFishWaypoint;
}

TEST(FishJumpLeg, ChosenOnlyWhenEveryConditionAllows) {
    // The first row allows a jump and each later row changes one thing that forbids it. The last
    // one shortens the fight to 7 s: a jump leg is twice as long as the longest swim and has to
    // fit before the end.
    const struct {
        const char* what;
        bool tutorialShown;
        int chance;
        FishType type;
        float fightDuration;
        bool jumps;
    } cases[] = {
        {"sure chance", true, 100, FishType::FISH_TYPE_LARGEMOUTH_BASS, 60.0f, true},
        {"no chance", true, 0, FishType::FISH_TYPE_LARGEMOUTH_BASS, 60.0f, false},
        {"before the first landed fish", false, 100, FishType::FISH_TYPE_LARGEMOUTH_BASS, 60.0f,
         false},
        {"striped bass", true, 100, FishType::FISH_TYPE_STRIPED_BASS, 60.0f, false},
        {"too near the end of the fight", true, 100, FishType::FISH_TYPE_LARGEMOUTH_BASS, 7.0f,
         false},
    };
    for (const auto& c : cases) {
        FightScene scene;
        scene.Profile().welcomeTutorialShown = c.tutorialShown;
        scene.manager->currentFishType = c.type;
        scene.manager->fightDuration = c.fightDuration;
        scene.manager->debugVariables.fishJumpPercentageMax = 100;
        scene.manager->fishJumpChance = c.chance;
        // The start leg never ends in a jump: the chance is set again before the second ends.
        scene.StartFight();
        scene.FinishLeg();
        scene.manager->fishJumpChance = c.chance;
        scene.FinishLeg();
        EXPECT_EQ(scene.manager->currentFishWaypoint == FISH_WAY_POINT_JUMP, c.jumps) << c.what;
        if (c.jumps) {
            EXPECT_EQ(scene.manager->swimDuration, 2.0f * scene.manager->swimDurationMax);
        }
    }
}

TEST(FishJumpLeg, ChanceGrowsByFiveALegUpToTheDebugCeiling) {
    // At the end of a free leg without a jump the chance grows by 5 and is then held between 0 and
    // the ceiling. From 40 that is 45, cut to 25; from -20 it is -15, raised to 0, and the next
    // leg gives 5.
    const struct {
        int start, ceiling;
        std::vector<int> afterLegs;
    } cases[] = {
        // The leg to the start spot can never jump, so it leaves the chance alone.
        {10, 25, {10, 15, 20, 25, 25}},
        {40, 25, {40, 25, 25}},  // a high starting chance is cut at the first quiet free leg
        {-20, 25, {-20, 0, 5}},  // never below nothing
        {10, 12, {10, 12, 12}},  // the debug ceiling rules
    };
    for (const auto& c : cases) {
        FightScene scene;
        scene.Profile().welcomeTutorialShown = false;  // no jump interrupts the count
        scene.manager->debugVariables.fishJumpPercentageMax = c.ceiling;
        scene.manager->fishJumpChance = c.start;
        scene.StartFight();
        for (int expected : c.afterLegs) {
            scene.FinishLeg();
            EXPECT_EQ(scene.manager->fishJumpChance, expected) << "from " << c.start;
        }
    }
}

TEST(FishJumpLeg, TheSecondAndThirdFishOfAPlayerAlwaysLeap) {
    // The count is of bass already landed, so 1 stands for the second fish and 2 for the third.
    // Both start at 100, but for the third fish the base is already back at 10.
    const struct {
        int totalBassCount;
        int base, start;
    } primed[] = {{0, 10, 10}, {1, 100, 100}, {2, 10, 100}, {3, 10, 10}, {40, 10, 10}};
    for (const auto& c : primed) {
        const JumpChance chance = PrimedJumpChance(c.totalBassCount);
        EXPECT_EQ(chance.base, c.base) << c.totalBassCount;
        EXPECT_EQ(chance.start, c.start) << c.totalBassCount;
    }
    // Primed for the player's second fish, the fight's first free leg is a leap, with the
    // scene's own ceiling: the start leg does not spend the sure chance.
    FightScene scene;
    scene.Profile().welcomeTutorialShown = true;
    scene.manager->fightDuration = 60.0f;
    scene.manager->fishJumpChance = PrimedJumpChance(1).start;
    scene.StartFight();
    scene.FinishLeg();
    // A leg's target is chosen when the leg before it ends. The start leg may not lead into a
    // jump, so the second leg is a free one and the jump becomes the third.
    EXPECT_NE(scene.manager->currentFishWaypoint, FISH_WAY_POINT_JUMP);
    scene.FinishLeg();
    EXPECT_EQ(scene.manager->currentFishWaypoint, FISH_WAY_POINT_JUMP);
}

TEST(FishJumpLeg, JumpCamerasGetTheModelOfTheFishAndWaitSwitchedOff) {
    const struct {
        FishType type;
        const char* model;
    } cases[] = {
        {FishType::FISH_TYPE_LARGEMOUTH_BASS, "Fish Bass 1 1"},
        {FishType::FISH_TYPE_PEACOCK_BASS, "PeacockBass"},
        {FishType::FISH_TYPE_SMALLMOUTH_BASS, "Fish Bass 1 1"},
    };
    for (const auto& c : cases) {
        FightScene scene;
        scene.AddJumpingFish();
        Obj camera = scene.AddJumpCamera("JumpCamera");
        // Switched on by hand first, so that finding it off later proves that choosing the jump
        // leg did it. The camera gets its model at the same moment, before the leap itself starts.
        camera->SetActive(true);
        scene.manager->currentFishType = c.type;
        scene.manager->fishJumpChance = 100;
        scene.manager->debugVariables.fishJumpPercentageMax = 100;
        ASSERT_EQ(ThirdLegTarget(scene), FISH_WAY_POINT_JUMP);
        EXPECT_EQ(camera->GetComponent<JumpCameraScript>()->jumpingModel->name(), c.model);
        EXPECT_FALSE(IsOn(camera));
    }
}

TEST(FishJump, StartsOnceLateInTheJumpLegUnderAJumpCameraFromTheList) {
    FightScene scene;
    scene.AddJumpingFish();
    Obj cameras[] = {scene.AddJumpCamera("Jump A"), scene.AddJumpCamera("Jump B")};
    scene.manager->fishJumpChance = 100;
    scene.manager->debugVariables.fishJumpPercentageMax = 100;
    ASSERT_EQ(ThirdLegTarget(scene), FISH_WAY_POINT_JUMP);
    scene.world.Step(FightScene::kFrame);  // the jumping fish hides itself as the scene starts

    const float legStart = scene.manager->swimStartTime;
    const float legLength = scene.manager->swimDuration;
    // The leap waits until more than 0.7 of the jump leg has passed. The count is checked before
    // each frame, so the loop ends right after the frame that launched it.
    while (scene.Now() - legStart <= 0.7f * legLength) {
        EXPECT_EQ(scene.manager->fightJumpCount, 0);
        scene.Frame();
    }
    EXPECT_EQ(scene.manager->fightJumpCount, 1);
    EXPECT_TRUE(scene.jumpObject->activeSelf());
    const Obj active = scene.manager->activeJumpCamera;
    ASSERT_TRUE(active);
    EXPECT_TRUE(active.get() == cameras[0].get() || active.get() == cameras[1].get());
    EXPECT_TRUE(IsOn(active));
    EXPECT_FALSE(IsOn(scene.manager->underwaterCamera));
    EXPECT_FALSE(IsOn(scene.manager->mainCamera));

    // One jump a fight: no later leg jumps again.
    for (int i = 0; i < 5; ++i) {
        // Five more legs follow, and the count of one jump must keep each of them from becoming
        // another.
        scene.FinishLeg();
        EXPECT_NE(scene.manager->currentFishWaypoint, FISH_WAY_POINT_JUMP);
    }
    EXPECT_EQ(scene.manager->fightJumpCount, 1);
}

TEST(FishJump, BothJumpCamerasGetPicked) {
    std::set<std::string> picked;
    for (int round = 0; round < 20; ++round) {
        FightScene scene;
        // Each round gets its own seed in place of the scene's usual one. With the same seed every
        // round would draw the same camera, and the set would hold one name.
        scene.world.random().InitState(static_cast<std::uint64_t>(round));
        scene.AddJumpingFish();
        scene.AddJumpCamera("Jump A");
        scene.AddJumpCamera("Jump B");
        scene.manager->StartFishJump();
        picked.insert(scene.manager->activeJumpCamera->name());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"Jump A", "Jump B"}));
}

TEST(FishJump, WithoutJumpCamerasTheViewStaysAndNothingBreaks) {
    FightScene scene;
    scene.AddJumpingFish();
    scene.manager->StartFishJump();
    EXPECT_FALSE(scene.manager->activeJumpCamera);
    EXPECT_TRUE(IsOn(scene.manager->underwaterCamera));
    // Completion has to cope with a jump that never took a camera: there is none to switch off,
    // and the underwater view is still on.
    scene.manager->FishJumpComplete();
    EXPECT_TRUE(IsOn(scene.manager->underwaterCamera));

    // A jump camera slot the scene left empty is no camera either.
    scene.manager->jumpCameras.push_back(Obj{});
    scene.manager->StartFishJump();
    EXPECT_FALSE(scene.manager->activeJumpCamera);
    EXPECT_TRUE(IsOn(scene.manager->underwaterCamera));
}

TEST(FishJump, WithoutAJumpingFishTheUnderwaterViewStays) {
    // Nothing would ever end such a jump, so it must not take the view away.
    FightScene scene;
    Obj camera = scene.AddJumpCamera("Jump A");
    scene.manager->StartFishJump();
    EXPECT_FALSE(scene.manager->activeJumpCamera);
    EXPECT_FALSE(IsOn(camera));
    EXPECT_TRUE(IsOn(scene.manager->underwaterCamera));
}

TEST(FishJump, CompletionReturnsUnderwaterOnlyWhileTheFightStillRuns) {
    for (GAME_STATE state : {GAME_STATE_FIGHT_FISH_RUN, GAME_STATE_FIGHT_FISH_CLEANUP}) {
        FightScene scene;
        scene.AddJumpingFish();
        Obj camera = scene.AddJumpCamera("Jump A");
        Obj rain = scene.world.CreateObject("Rain");
        scene.manager->rainEffect = rain;
        scene.manager->rainEffectLocalPosition = {0.0f, 4.0f, 1.0f};
        scene.manager->StartFishJump();
        // The rain moves with the view: it hangs under the jump camera during the leap and goes
        // back under the main camera afterwards, at its stored local position, whichever state the
        // fight is in.
        EXPECT_EQ(rain->parent().get(), camera.get());

        // The state changes after the jump has started, as when the fight is decided in mid-leap.
        // In CLEANUP the jump camera stays on, because the underwater view belongs to the running
        // fight. The next scene's constructor sets the shared state back.
        GameManagerScript::gameState = state;
        scene.manager->FishJumpComplete();
        EXPECT_EQ(rain->parent().get(), scene.manager->mainCamera.get());
        EXPECT_EQ(rain->transform().localPosition(), glm::vec3(0.0f, 4.0f, 1.0f));
        const bool backUnderwater = state == GAME_STATE_FIGHT_FISH_RUN;
        EXPECT_EQ(IsOn(scene.manager->underwaterCamera), backUnderwater);
        EXPECT_EQ(IsOn(camera), !backUnderwater);
    }
}

// ---- The line and the camera ----

TEST(FishingLine, RunsFromBesideTheCameraToTheFishAndFromTheRodTipDuringAJump) {
    FightScene scene;
    scene.AddJumpingFish();
    auto line = scene.world.CreateObject("Line")->AddComponent<engine::LineRenderer>();
    scene.manager->fishingLine = line;
    Obj rodTip = scene.world.CreateObject("RodTip");
    rodTip->transform().SetPosition({3.0f, 3.0f, 3.0f});
    scene.manager->jumpViewRodTip = rodTip;
    scene.StartFight();
    scene.Frame();
    ASSERT_EQ(line->positionCount(), 2u);
    // The camera is at (0, 0, -20) and has not turned yet, so half a unit to its left is x = -0.5.
    EXPECT_EQ(line->GetPosition(0), glm::vec3(-0.5f, 0.0f, -20.0f));
    EXPECT_EQ(line->GetPosition(1), scene.fish->transform().position());

    scene.AddJumpCamera("Jump A");
    scene.manager->StartFishJump();
    // The line is laid again on each frame, so the change to the rod tip and the jumping model's
    // line point shows only after one.
    scene.Frame();
    EXPECT_EQ(line->GetPosition(0), glm::vec3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(line->GetPosition(1), scene.bassLine->transform().position());
}

TEST(UnderwaterCamera, FollowsTheFishOnlyAwayFromTheStartAndCatchSpots) {
    FightScene scene;
    scene.StartFight();
    const glm::quat still = scene.manager->underwaterCamera->transform().rotation();
    for (int i = 0; i < 5; ++i) scene.Frame();
    EXPECT_EQ(scene.manager->underwaterCamera->transform().rotation(), still);

    scene.FinishLeg();  // now on a free-swim leg
    // The camera is given 2 s to catch up with the fish. A dot product above 0.99 means that it
    // looks within about 8 degrees of it.
    for (int i = 0; i < 40; ++i) scene.Frame();
    const glm::vec3 toFish =
        glm::normalize(scene.fish->transform().position() -
                       scene.manager->underwaterCamera->transform().position());
    EXPECT_GT(glm::dot(scene.manager->underwaterCamera->transform().forward(), toFish), 0.99f);
}

// ---- An escaped fish ----

TEST(EscapedFish, ACopySwimsToTheEscapeSpotAndGoesWhileTheFishRestsAgain) {
    FightScene scene;
    Obj rest = scene.world.CreateObject("FishRest");
    rest->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    scene.manager->fishRestMarker = rest;
    scene.StartFight();
    for (int i = 0; i < 5; ++i) scene.Frame();
    // Taken before the call, since that moves the real fish to its resting place at once and
    // leaves the copy to start from here.
    const glm::vec3 escapedAt = scene.fish->transform().position();

    scene.manager->SwimAwayEscapedFish();
    EXPECT_EQ(scene.fish->transform().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The copy keeps the fish's name, so it is looked up below the waypoint parent, where the
    // original does not live.
    Obj copy = scene.parent->Find("UnderwaterFish");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), escapedAt);
    EXPECT_NEAR(glm::length(copy->transform().forward() -
                            FacingDirection(escapedAt, FightScene::WaypointPosition(2))),
                0.0f, 1e-5f);

    // Only the world is stepped, so the copy swims without the manager's fight steps. Fifty frames
    // are 2.5 s, half of a 5 s swim.
    scene.world.StepFrames(50, 0.05);  // half way
    ASSERT_TRUE(copy);
    EXPECT_NEAR(glm::distance(copy->transform().position(),
                              (escapedAt + FightScene::WaypointPosition(2)) * 0.5f),
                0.0f, 0.5f);
    // That makes 5.5 s in all. The copy has been destroyed on arrival, which turns the handle to
    // it false.
    scene.world.StepFrames(60, 0.05);
    EXPECT_FALSE(copy);
}

}  // namespace
