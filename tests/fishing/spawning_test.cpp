// Fish spots: the spawn queue and sequence, the weight and kind rolls, respawns and the spot actor.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "fishing/fish_spot_rolls.h"
#include "fishing/fish_spot_script.h"
#include "tests/core/game_scene.h"

namespace {

constexpr std::size_t kCaughtFirstFish = 8;

// ---------------------------------------------------------------------------------------------
// The rolls, with a seeded generator.

FishRollInputs Inputs(int min, int max) {
    FishRollInputs in;
    in.range = {min, max};
    in.rowMaxOunces = 80;
    in.curLevel = 5;
    in.epicChancePercent = 10;
    return in;
}

template <class Fn>
void ForSeeds(int count, Fn&& fn) {
    for (int seed = 1; seed <= count; ++seed) {
        engine::Random random(static_cast<std::uint64_t>(seed));
        fn(random);
    }
}

TEST(SpotRolls, SizeRangeFollowsTheTutorialAndTheFirstLevels) {
    struct Case {
        bool caught;
        int level;
        FishSizeRange expected;
    };
    const Case cases[] = {
        {false, 0, {32, 32}},  // before the first catch every fish is the tutorial fish
        {false, 7, {32, 32}}, {true, 0, {33, 44}},  // the lightest quarter of 33..80
        {true, 1, {33, 44}},  {true, 2, {33, 80}},
    };
    for (const Case& c : cases) {
        const FishSizeRange r = SpotSizeRange(c.caught, c.level, 33, 80, 32);
        EXPECT_EQ(r.min, c.expected.min) << c.caught << " " << c.level;
        EXPECT_EQ(r.max, c.expected.max) << c.caught << " " << c.level;
    }
}

TEST(SpotRolls, OrdinaryFishStayInTheLowerHalfAndEmptyRangesGiveTheMinimum) {
    // No bonus, so a roll below 80 makes an ordinary fish: most of the draws.
    const std::tuple<int, int> ranges[] = {{33, 80}, {32, 32}, {40, 41}};
    for (auto [min, max] : ranges) {
        int ordinary = 0;
        ForSeeds(300, [&, min = min, max = max](engine::Random& random) {
            FishRollInputs in = Inputs(min, max);
            in.curLevel = 1;  // no giants: every fish weighs within the range
            const FishRoll fish = RollFish(in, random);
            ASSERT_FALSE(fish.giant);
            if (max - min <= 1) {
                EXPECT_EQ(fish.weight, min);  // empty draws give the low end
                ++ordinary;
                return;
            }
            if (fish.weight >= min + (max - min) * 81 / 100) return;  // a big fish
            ++ordinary;
            EXPECT_GE(fish.weight, min);
            EXPECT_LT(fish.weight, (min + max) / 2);
        });
        EXPECT_GT(ordinary, 150) << min << ".." << max;
    }
}

TEST(SpotRolls, GiantAndEpicRules) {
    struct Case {
        const char* what;
        int level;
        bool frenzy, forceGiant, forceEpic;
        int epicChance, epicMinLevel;
        bool anyGiant, allGiant, anyEpic, allEpic;
    };
    const Case cases[] = {
        {"the first two levels never see a giant", 1, false, false, false, 100, 0, false, false,
         false, false},
        {"a frenzy makes every fish a giant", 0, true, false, false, 0, 0, true, true, false,
         false},
        {"a chance of 0 never makes an epic", 5, true, false, false, 0, 0, true, true, false,
         false},
        {"a chance of 100 makes every giant epic", 5, true, false, false, 100, 0, true, true, true,
         true},
        {"below the epic level no epic", 5, true, false, false, 100, 6, true, true, false, false},
        {"forced giant is never epic", 5, false, true, false, 100, 0, true, true, false, false},
        {"forced epic always is", 0, false, false, true, 0, 99, true, true, true, true},
    };
    for (const Case& c : cases) {
        bool anyGiant = false, allGiant = true, anyEpic = false, allEpic = true;
        ForSeeds(200, [&](engine::Random& random) {
            FishRollInputs in = Inputs(33, 80);
            in.curLevel = c.level;
            in.frenzy = c.frenzy;
            in.forceGiant = c.forceGiant;
            in.forceEpic = c.forceEpic;
            in.epicChancePercent = c.epicChance;
            in.epicFishMinLevel = c.epicMinLevel;
            const FishRoll fish = RollFish(in, random);
            EXPECT_FALSE(fish.epic && !fish.giant) << c.what;
            anyGiant |= fish.giant;
            allGiant &= fish.giant;
            anyEpic |= fish.epic;
            allEpic &= fish.epic;
        });
        EXPECT_EQ(anyGiant, c.anyGiant) << c.what;
        EXPECT_EQ(allGiant, c.allGiant) << c.what;
        EXPECT_EQ(anyEpic, c.anyEpic) << c.what;
        EXPECT_EQ(allEpic, c.allEpic) << c.what;
    }
}

TEST(SpotRolls, SonarAndTheBoostedSpotMakeBigFishCommoner) {
    auto bigFish = [](int sonar, bool boosted) {
        int big = 0;
        ForSeeds(1000, [&](engine::Random& random) {
            FishRollInputs in = Inputs(33, 80);
            in.curLevel = 1;  // no giants: a big fish is only heavier
            in.sonarLevel = sonar;
            in.boostedSpot = boosted;
            if (RollFish(in, random).weight >= 33 + (80 - 33) * 81 / 100) ++big;
        });
        return big;
    };
    const int plain = bigFish(0, false);
    EXPECT_NEAR(plain, 200, 60);  // 21 of 101 rolls
    EXPECT_NEAR(bigFish(5, false), 450, 70);
    EXPECT_NEAR(bigFish(0, true), 300, 70);
    // A sonar level outside the table gives no bonus.
    EXPECT_NEAR(bigFish(9, false), plain, 60);
}

TEST(SpotRolls, GiantWeightsFollowTheLakeBands) {
    // Lake 0: a plain giant is 6.5..8 lb against the 5 lb row, scaled to the range's top.
    ForSeeds(200, [](engine::Random& random) {
        FishRollInputs in = Inputs(33, 80);
        in.frenzy = true;
        in.epicChancePercent = 0;
        const FishRoll fish = RollFish(in, random);
        ASSERT_TRUE(fish.giant);
        EXPECT_GE(fish.weight, static_cast<int>(6.5f / 5.0f * 80.0f) - 1);
        EXPECT_LE(fish.weight, static_cast<int>(8.0f / 5.0f * 80.0f));
    });
    // An epic one adds 2 lb.
    ForSeeds(200, [](engine::Random& random) {
        FishRollInputs in = Inputs(33, 80);
        in.forceEpic = true;
        const FishRoll fish = RollFish(in, random);
        EXPECT_GE(fish.weight, static_cast<int>(8.5f / 5.0f * 80.0f) - 1);
        EXPECT_LE(fish.weight, static_cast<int>(10.0f / 5.0f * 80.0f));
    });
    // On the upper lakes the band sits just above the lake's heaviest fish: lake 5's row tops
    // out at 352 oz (22 lb), and an epic adds 3 or 3.05 lb there.
    ForSeeds(200, [](engine::Random& random) {
        FishRollInputs in = Inputs(257, 352);
        in.lake = 5;
        in.rowMaxOunces = 352;
        in.forceEpic = true;
        const FishRoll fish = RollFish(in, random);
        EXPECT_GE(fish.weight, static_cast<int>(26.0f / 22.0f * 352.0f) - 1);
        EXPECT_LE(fish.weight, static_cast<int>(27.051f / 22.0f * 352.0f));
    });
    // A row without weights cannot scale: the fish takes the top of the range.
    engine::Random random(3);
    FishRollInputs in = Inputs(33, 80);
    in.forceGiant = true;
    in.rowMaxOunces = 0;
    EXPECT_EQ(RollFish(in, random).weight, 80);
}

TEST(SpotRolls, SplashDistanceIndexStaysInsideTheRodRanges) {
    struct Case {
        int weight;
        FishSizeRange range;
        std::size_t count;
        int low, high;  // the indices that may come out, both included
    };
    const Case cases[] = {
        {80, {33, 80}, 5, 3, 4},                           // heavy: the two farthest
        {60, {33, 80}, 5, 1, 4},                           // middling: the four farthest
        {33, {33, 80}, 5, 0, 4}, {80, {33, 80}, 1, 0, 0},  // fewer ranges than the band leaves out
        {60, {33, 80}, 3, 0, 2}, {80, {33, 80}, 0, 0, 0},  // no ranges at all
        {32, {32, 32}, 3, 0, 2},  // one weight: the fraction counts as light
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        ForSeeds(100, [&](engine::Random& random) {
            seen.insert(SplashDistanceIndex(c.weight, c.range, c.count, random));
        });
        EXPECT_EQ(*seen.begin(), c.low) << c.weight << " of " << c.count;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.weight << " of " << c.count;
    }
}

// ---------------------------------------------------------------------------------------------
// The game manager's queue, sequence and upkeep, and the spot actor.

constexpr const char* kSpotTemplate = "Test/Spot";
constexpr const char* kMarkerTemplate = "Test/Marker";
constexpr const char* kExtraMarkerTemplate = "Test/ExtraMarker";
constexpr float kSplashSeconds = 10.0f;

void RegisterSpotTemplates(engine::World& world, bool withExtraMarker) {
    world.resources().RegisterTemplate(kMarkerTemplate, [](engine::SceneObject&) {});
    world.resources().RegisterTemplate(kExtraMarkerTemplate, [](engine::SceneObject&) {});
    world.resources().RegisterTemplate(kSpotTemplate, [withExtraMarker](engine::SceneObject& root) {
        engine::World& w = root.world();
        root.transform().SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
        for (const char* name :
             {FishSpotScript::kSmallSplashName, FishSpotScript::kMediumSplashName,
              FishSpotScript::kLargeSplashName, FishSpotScript::kTutorialSplashName}) {
            auto splash = w.CreateObject(name, &root)->AddComponent<engine::ParticleSystem>();
            splash->SetPlayOnAwake(false);
            splash->SetLoop(false);
            splash->SetDuration(kSplashSeconds);
        }
        w.CreateObject(FishSpotScript::kSplashRingName, &root)->AddComponent<engine::Renderer>();
        w.CreateObject(FishSpotScript::kSizeDisplayName, &root);
        auto spot = root.AddComponent<FishSpotScript>();
        spot->markerTemplate = kMarkerTemplate;
        if (withExtraMarker) spot->extraMarkerTemplate = kExtraMarkerTemplate;
    });
}

class SpotGame : public core_test::OpenedGame {
  public:
    explicit SpotGame(bool caughtFirstFish = true, bool withExtraMarker = false) {
        RegisterSpotTemplates(world, withExtraMarker);
        manager->fishTemplate = kSpotTemplate;
        manager->fishParent = world.CreateObject("Boat");
        manager->rodRanges = {10.0f, 20.0f, 30.0f};
        GameManagerScript::profile->tutorialDone[kCaughtFirstFish] = caughtFirstFish;
    }

    SessionRecord& session() { return *GameManagerScript::session; }
    PlayerProfile& profile() { return *GameManagerScript::profile; }
    std::size_t live() const { return manager->liveFish.size(); }
    // Steps until the lake holds `count` spots; false if it never does within a minute.
    bool StepUntilSpots(std::size_t count) {
        for (int i = 0; i < 240 && live() < count; ++i) Frames(1);
        return live() >= count;
    }
    FishSpotScript& spot(std::size_t i) { return *manager->liveFish.at(i); }
};

TEST(FishSpawning, QueuedTimesAreNowOrAFewSecondsLater) {
    SpotGame game;
    game.session().serverTimeNow = 1000;
    game.manager->fishSpawnTimes.clear();
    game.manager->QueueFishSpawn(true);
    EXPECT_EQ(game.manager->fishSpawnTimes.back(), 1000);
    std::set<std::int64_t> delays;
    for (int i = 0; i < 200; ++i) {
        game.manager->QueueFishSpawn(false);
        delays.insert(game.manager->fishSpawnTimes.back() - 1000);
    }
    EXPECT_EQ(delays, (std::set<std::int64_t>{2, 3, 4, 5, 6}));
}

TEST(FishSpawning, FirstLoggedInFrameFillsTheLakeOneSpotAPass) {
    SpotGame game;
    game.Frames(1);
    EXPECT_EQ(game.manager->fishSpawnTimes.size(), 2u);
    EXPECT_EQ(game.live(), 0u);
    // Due only once the clock is strictly past the queued second; then one spot a pass (1 s).
    game.Frames(4);
    EXPECT_EQ(game.live(), 0u);
    game.Frames(4);
    EXPECT_EQ(game.live(), 1u);
    game.Frames(4);
    EXPECT_EQ(game.live(), 2u);
    EXPECT_TRUE(game.manager->fishSpawnTimes.empty());
    for (std::size_t i = 0; i < game.live(); ++i) {
        EXPECT_TRUE(game.spot(i).gameObject().IsChildOf(*game.manager->fishParent));
    }
}

TEST(FishSpawning, NoSpotDuringABonusRoundAHookSetOrAFight) {
    const std::tuple<const char*, GAME_STATE, bool> cases[] = {
        {"bonus round", GAME_STATE_FISHING_RUN, true},
        {"set hook", GAME_STATE_SET_HOOK_INIT, false},
        {"fight", GAME_STATE_FIGHT_FISH_RUN, false},
    };
    for (auto [what, state, bonus] : cases) {
        SpotGame game;
        game.Frames(1);
        GameManagerScript::gameState = state;
        if (bonus) {
            game.session().currentBonusRound = SessionRecord::BONUS_ROUND_TYPE::TYPE_BIG_SPIN;
        }
        game.Frames(20);
        EXPECT_EQ(game.live(), 0u) << what;
        EXPECT_EQ(game.manager->fishSpawnTimes.size(), 2u) << what;
        // Afterwards the overdue spots come, one a pass.
        GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
        game.session().currentBonusRound = SessionRecord::BONUS_ROUND_TYPE::TYPE_NONE;
        game.Frames(4);
        EXPECT_EQ(game.live(), 1u) << what;
    }
}

TEST(FishSpawning, TheTutorialFishIsSmallCloseAndAtTheChosenRod) {
    // The chosen rod power is read from outside: a bad one is bounded to the rod ranges.
    const std::tuple<int, float> cases[] = {{1, 20.0f}, {7, 30.0f}, {-2, 10.0f}};
    for (auto [power, distance] : cases) {
        SpotGame game(false);
        game.manager->rodPowerIndex = power;
        game.manager->tutorialFishAllowed = true;
        game.Frames(1);
        game.manager->UpkeepFishPopulation();
        ASSERT_EQ(game.manager->fishSpawnTimes.size(), 1u);
        ASSERT_TRUE(game.StepUntilSpots(1));
        ASSERT_EQ(game.live(), 1u);
        FishSpotScript& fish = game.spot(0);
        EXPECT_EQ(fish.GetSizeInOunces(), 32);
        EXPECT_FALSE(fish.IsGiant());
        EXPECT_EQ(fish.activeSplash.get(), fish.tutorialSplash.get());
        // 10 degrees off the camera's yaw of 0, toward 0: at -10 degrees, template height kept.
        const glm::vec3 p = fish.transform().localPosition();
        EXPECT_NEAR(std::hypot(p.x, p.z), distance, 1e-3) << power;
        EXPECT_NEAR(std::atan2(p.x, p.z) * 180.0f / 3.14159265f, -10.0f, 1e-2);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        // Only one tutorial spot at a time.
        game.manager->UpkeepFishPopulation();
        EXPECT_TRUE(game.manager->fishSpawnTimes.empty());
    }
}

TEST(FishSpawning, TheTutorialWaitsUntilItMayShowAFish) {
    SpotGame game(false);
    game.Frames(1);
    game.manager->fishSpawnTimes.clear();
    game.manager->UpkeepFishPopulation();
    EXPECT_TRUE(game.manager->fishSpawnTimes.empty());
    game.manager->tutorialFishAllowed = true;
    game.manager->UpkeepFishPopulation();
    EXPECT_EQ(game.manager->fishSpawnTimes.size(), 1u);
}

TEST(FishSpawning, FishCountAndTheAttractantBound) {
    struct Case {
        int attractant;
        bool frenzy;
        int count;
        int storedAfter;
    };
    const Case cases[] = {
        {0, false, 2, 0}, {-3, false, 2, -3}, {3, false, 5, 3}, {9, false, 7, 5}, {1, true, 7, 1},
    };
    for (const Case& c : cases) {
        SpotGame game;
        game.Frames(1);
        game.profile().attractantLevel = c.attractant;
        game.session().fishFrenzyEndTime = c.frenzy ? game.session().serverTimeNow + 300 : 0;
        game.manager->RespawnFish(true);
        EXPECT_EQ(game.manager->fishSpawnTimes.size(), static_cast<std::size_t>(c.count))
            << c.attractant;
        EXPECT_EQ(game.profile().attractantLevel, c.storedAfter);
    }
}

TEST(FishSpawning, RespawnAfterTheFirstCatchReplacesTheTutorialFish) {
    SpotGame game(false);
    game.manager->tutorialFishAllowed = true;
    game.Frames(1);
    game.manager->UpkeepFishPopulation();
    ASSERT_TRUE(game.StepUntilSpots(1));
    ASSERT_EQ(game.live(), 1u);
    engine::Handle<engine::SceneObject> tutorialSpot = game.spot(0).gameObject().handle();

    // The first fish is landed: the lake is cleared and filled from the lake's own range.
    game.profile().tutorialDone[kCaughtFirstFish] = true;
    game.profile().curLevel = 3;
    game.manager->RespawnFish(true);
    EXPECT_EQ(game.live(), 0u);
    EXPECT_EQ(game.manager->fishSpawnTimes.size(), 2u);
    ASSERT_TRUE(game.StepUntilSpots(2));
    // The tutorial spot rests, or has come back as an ordinary fish (checked below).
    EXPECT_TRUE(!tutorialSpot->activeSelf() ||
                tutorialSpot->GetComponent<FishSpotScript>()->activeSplash.get() !=
                    tutorialSpot->GetComponent<FishSpotScript>()->tutorialSplash.get());
    ASSERT_EQ(game.live(), 2u);
    for (std::size_t i = 0; i < game.live(); ++i) {
        FishSpotScript& fish = game.spot(i);
        EXPECT_NE(fish.activeSplash.get(), fish.tutorialSplash.get());
        const glm::vec3 p = fish.transform().localPosition();
        EXPECT_LE(std::abs(std::atan2(p.x, p.z) * 180.0f / 3.14159265f),
                  game.manager->maxAimYaw + 1e-3f);
        if (!fish.IsGiant()) {
            EXPECT_GE(fish.GetSizeInOunces(), 33);
            EXPECT_LE(fish.GetSizeInOunces(), 80);
        }
    }
}

TEST(FishSpawning, ABadSavedLakeFishesTheFirstLake) {
    SpotGame game;
    game.profile().currentLake = 42;
    game.profile().curLevel = 1;  // no giants, so every weight stays in the range
    ASSERT_TRUE(game.StepUntilSpots(2));
    ASSERT_EQ(game.live(), 2u);
    for (std::size_t i = 0; i < game.live(); ++i) {
        EXPECT_GE(game.spot(i).GetSizeInOunces(), 33);
        EXPECT_LE(game.spot(i).GetSizeInOunces(), 80);
    }
}

TEST(FishSpawning, DeadSpotsGoExceptUnderACastInTheAir) {
    SpotGame game;
    ASSERT_TRUE(game.StepUntilSpots(2));
    ASSERT_EQ(game.live(), 2u);
    // Under a strike the HUD keeps still, so only the calls below tend the lake.
    GameManagerScript::gameState = GAME_STATE_STRIKE_RUN;
    game.Frames(static_cast<int>(kSplashSeconds / core_test::GameScene::kFrame) + 8);
    ASSERT_TRUE(game.spot(0).IsTimeToDie());

    game.session().castInProgress = true;
    GameManagerScript::gameState = GAME_STATE_CAST_RUN;
    game.manager->UpkeepFishPopulation();
    EXPECT_EQ(game.live(), 2u);

    game.session().castInProgress = false;
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    const std::size_t queuedBefore = game.manager->fishSpawnTimes.size();
    game.manager->UpkeepFishPopulation();
    EXPECT_EQ(game.live(), 0u);
    // The lake is topped up at once: level 0 spawns are immediate.
    EXPECT_EQ(game.manager->fishSpawnTimes.size(), queuedBefore + 2);
}

TEST(FishSpawning, ASpotWhoseFishIsGoneRestsAndComesBackAsANewOneWould) {
    SpotGame game(true, true);
    game.manager->mainCamera = game.world.CreateObject("Camera");
    ASSERT_TRUE(game.StepUntilSpots(2));
    const std::size_t objects = game.world.objectCount();
    FishSpotScript& first = game.spot(0);
    const engine::Handle<engine::SceneObject> firstSpot = first.gameObject().handle();
    game.manager->targetFish = first.handle();
    // Both fish run their course; the aimed one's splash was kept going, its ring hidden.
    GameManagerScript::gameState = GAME_STATE_STRIKE_RUN;
    game.Frames(static_cast<int>(kSplashSeconds / core_test::GameScene::kFrame) + 8);
    first.splashRing->SetActive(false);
    GameManagerScript::gameState = GAME_STATE_FISHING_RUN;
    game.manager->UpkeepFishPopulation();
    EXPECT_EQ(game.live(), 0u);
    EXPECT_FALSE(game.manager->targetFish);  // no longer aimed at, as if it were gone
    EXPECT_FALSE(firstSpot->activeSelf());

    // The lake fills again from the resting spots: nothing new is made, nothing is freed.
    ASSERT_TRUE(game.StepUntilSpots(2));
    EXPECT_EQ(game.world.objectCount(), objects);
    for (std::size_t i = 0; i < game.live(); ++i) {
        SCOPED_TRACE(i);
        FishSpotScript& fish = game.spot(i);
        EXPECT_TRUE(fish.gameObject().activeSelf());
        EXPECT_FALSE(fish.IsTimeToDie());
        EXPECT_FALSE(fish.IsShowingSize());
        EXPECT_FLOAT_EQ(fish.transform().localPosition().y, 0.5f);  // the template's height
        EXPECT_EQ(fish.transform().localScale(), glm::vec3(1.5f));
        EXPECT_FALSE(fish.splashRingRenderer->enabled());
        ASSERT_TRUE(fish.activeSplash);
        EXPECT_TRUE(fish.activeSplash->emissionEnabled());
        for (auto* other :
             {&fish.smallSplash, &fish.mediumSplash, &fish.largeSplash, &fish.tutorialSplash}) {
            EXPECT_EQ((*other)->gameObject().activeSelf(), other->get() == fish.activeSplash.get());
        }
        // One marker of each kind, placed for this fish: above it, square to the world.
        ASSERT_TRUE(fish.targetMarker && fish.extraMarker);
        EXPECT_TRUE(fish.targetMarker->IsChildOf(fish.gameObject()));
        EXPECT_FALSE(fish.targetMarker->activeSelf());
        EXPECT_NEAR(fish.targetMarker->transform().position().y - fish.transform().position().y,
                    0.3f, 1e-4);
        EXPECT_NEAR(fish.extraMarker->transform().position().y - fish.transform().position().y,
                    0.75f, 1e-4);
        // Aimed at, it shows its ring and extra marker again, as a new spot does.
        game.manager->targetFish = fish.handle();
        game.manager->UpkeepFishPopulation();
        game.Frames(1);
        EXPECT_TRUE(fish.splashRing->activeSelf());
        EXPECT_TRUE(fish.extraMarker->activeSelf());
        EXPECT_TRUE(fish.targetMarker->activeSelf());
    }
}

TEST(FishSpot, TheTargetedSpotShowsItsPartsAndTheOthersHideThem) {
    SpotGame game;
    ASSERT_TRUE(game.StepUntilSpots(2));
    ASSERT_EQ(game.live(), 2u);
    FishSpotScript& aimed = game.spot(0);
    FishSpotScript& other = game.spot(1);
    game.manager->targetFish = aimed.handle();
    game.manager->UpkeepFishPopulation();
    game.Frames(1);
    EXPECT_TRUE(aimed.targetMarker->activeSelf());
    EXPECT_TRUE(aimed.splashRingRenderer->enabled());
    EXPECT_TRUE(aimed.sizeDisplay->activeSelf());
    EXPECT_FALSE(other.targetMarker->activeSelf());
    EXPECT_FALSE(other.splashRingRenderer->enabled());
    EXPECT_TRUE(aimed.targetMarker->IsChildOf(aimed.gameObject()));
    EXPECT_NEAR(aimed.targetMarker->transform().position().y - aimed.transform().position().y, 0.3f,
                1e-4);
}

TEST(FishSpot, TheRingOfASpotWithAnExtraMarkerComesBackAndPulses) {
    SpotGame game(true, true);
    ASSERT_TRUE(game.StepUntilSpots(1));
    ASSERT_EQ(game.live(), 1u);
    FishSpotScript& fish = game.spot(0);
    ASSERT_TRUE(fish.extraMarker);

    game.Frames(1);  // untargeted: the extra marker and the whole ring are hidden
    EXPECT_FALSE(fish.extraMarker->activeSelf());
    EXPECT_FALSE(fish.splashRing->activeSelf());

    // Aimed at, the HUD's upkeep shows its size and with it the ring.
    game.manager->targetFish = fish.handle();
    game.Frames(1);
    EXPECT_TRUE(fish.extraMarker->activeSelf());
    EXPECT_TRUE(fish.splashRing->activeSelf());
    EXPECT_TRUE(fish.splashRingRenderer->enabled());
    std::set<float> scales;
    for (int i = 0; i < 8; ++i) {
        game.world.Step(0.1);
        scales.insert(fish.splashRing->transform().localScale().x);
    }
    EXPECT_GT(scales.size(), 3u);
    EXPECT_GT(*scales.rbegin(), 1.0f);  // it reached the large half of the pulse
}

TEST(FishSpot, TheSplashAndTheSoundTellTheFishsWeight) {
    struct Case {
        int size, min, max;
        bool tutorial;
        const char* splash;
        float pitch;  // from 1
    };
    const Case cases[] = {
        {33, 33, 80, false, FishSpotScript::kSmallSplashName, 1.5f},
        {60, 33, 80, false, FishSpotScript::kMediumSplashName, 1.5f - 27.0f / 47.0f},
        {80, 33, 80, false, FishSpotScript::kLargeSplashName, 1.0f - 0.5f},
        {32, 32, 32, false, FishSpotScript::kMediumSplashName, 1.0f},  // one weight: the middle
        {32, 32, 32, true, FishSpotScript::kTutorialSplashName, 1.0f},
        {200, 33, 80, false, FishSpotScript::kLargeSplashName, 0.5f},  // beyond the range
    };
    for (const Case& c : cases) {
        SpotGame game;
        auto spotObject = game.world.Instantiate(kSpotTemplate);
        auto sound = spotObject->AddComponent<engine::AudioSource>();
        sound->SetClip(engine::MakeAudioClip("spot", 2.0f));
        FishSpotScript& fish = *spotObject->GetComponent<FishSpotScript>();
        fish.spotSound = sound;
        fish.SetFishInfo(true, c.size, c.min, c.max, c.tutorial, false, false);
        EXPECT_EQ(fish.activeSplash->gameObject().name(), c.splash) << c.size;
        EXPECT_NEAR(sound->pitch(), c.pitch, 1e-4) << c.size;
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_FLOAT_EQ(fish.deathTime, game.world.time().time() + kSplashSeconds);
        for (auto* other : {&fish.smallSplash, &fish.mediumSplash, &fish.largeSplash}) {
            EXPECT_EQ((*other)->gameObject().activeSelf(), other->get() == fish.activeSplash.get());
        }
    }
    // With the sound effects off the spot is silent.
    SpotGame game;
    game.profile().soundEffectsOption = 0;
    auto spotObject = game.world.Instantiate(kSpotTemplate);
    auto sound = spotObject->AddComponent<engine::AudioSource>();
    sound->SetClip(engine::MakeAudioClip("spot", 2.0f));
    FishSpotScript& fish = *spotObject->GetComponent<FishSpotScript>();
    fish.spotSound = sound;
    fish.SetFishInfo(true, 40, 33, 80, false, false, false);
    EXPECT_FALSE(sound->isPlaying());
}

TEST(FishSpot, TheMarkerFacesTheCameraAcrossTheWater) {
    struct Case {
        glm::vec3 spot;
        float yaw;
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 4.0f}, 36.8699f},
        {{-3.0f, 0.0f, 4.0f}, 360.0f - 36.8699f},
        {{0.0f, 0.0f, 9.0f}, 0.0f},
        {{0.0f, 2.0f, 0.0f}, 0.0f},  // right above the camera: no direction, no turn
    };
    for (const Case& c : cases) {
        SpotGame game;
        game.manager->mainCamera = game.world.CreateObject("Camera");
        auto spotObject = game.world.Instantiate(kSpotTemplate);
        spotObject->transform().SetPosition(c.spot);
        FishSpotScript& fish = *spotObject->GetComponent<FishSpotScript>();
        fish.SetFishInfo(false, 40, 33, 80, false, false, false);
        ASSERT_TRUE(fish.targetMarker);
        EXPECT_NEAR(fish.targetMarker->transform().eulerAngles().y, c.yaw, 1e-2) << c.spot.x;
        EXPECT_FALSE(fish.targetMarker->activeSelf());
    }
}

TEST(FishSpot, OnlyTheAimedSpotKeepsSplashingToTheEnd) {
    SpotGame game;
    ASSERT_TRUE(game.StepUntilSpots(2));
    FishSpotScript& aimed = game.spot(0);
    FishSpotScript& other = game.spot(1);
    game.manager->targetFish = aimed.handle();
    // Past both spots' fade-out point (4.5 s into a 10 s splash), before either splash is over.
    game.Frames(22);
    EXPECT_TRUE(aimed.activeSplash->isPlaying());
    EXPECT_TRUE(aimed.activeSplash->emissionEnabled());
    EXPECT_FALSE(other.activeSplash->emissionEnabled());  // past its fade-out point already
    // Once the cast has missed, the aimed spot fades out too.
    GameManagerScript::gameState = GAME_STATE_CAST_MISSED_INIT;
    game.Frames(1);
    EXPECT_FALSE(aimed.activeSplash->emissionEnabled());
}

TEST(FishSpot, APartMissingFromTheTemplateIsSkipped) {
    SpotGame game;
    game.world.resources().RegisterTemplate(
        "Test/Bare", [](engine::SceneObject& root) { root.AddComponent<FishSpotScript>(); });
    game.manager->fishTemplate = "Test/Bare";
    game.manager->rodRanges.clear();  // no rod ranges either: the spot lies at the boat
    // Under a strike the HUD keeps still and leaves the spent spots in the lake to look at.
    GameManagerScript::gameState = GAME_STATE_STRIKE_RUN;
    ASSERT_TRUE(game.StepUntilSpots(2));
    FishSpotScript& fish = game.spot(0);
    EXPECT_FALSE(fish.activeSplash);
    fish.ShowFishSize(true);
    game.Frames(2);
    EXPECT_TRUE(fish.IsTimeToDie());  // nothing to play: it has run its course
}

}  // namespace
